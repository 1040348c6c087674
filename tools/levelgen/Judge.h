// Whether a proposed board is a level worth shipping: it loads, the solver finds its shortest
// solution within the recipe's length, no single battery wins it, the piece it is about matters,
// and how good a puzzle it is (a score that prefers solutions that switch batteries often, walk
// away from the bulb on purpose and need a large search to prove).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "editor/LevelWriter.h"
#include "tools/levelgen/Plan.h"
#include "tools/solver/Solver.h"

namespace lk::levelgen {

/// A board description read back the way the game and the checker read it.
struct CompiledBoard {
  LevelFile file;
  solver::LevelModel model;
  std::string error;  ///< empty when it loads and the solver's model covers it
};

CompiledBoard Compile(const LevelDescription& level, const std::string& name);

/// One tap of a solution as the model plays it: where each charge stood before and after, and
/// whether it made a plain one-cell move (a cell a star may lie on).
struct Step {
  int slot = 0;
  std::array<int, 2> before{}, after{};
  std::array<bool, 2> plainMove{};
  uint32_t events = 0;
};

std::vector<Step> Trajectory(const solver::LevelModel& model, const std::vector<int>& taps);

struct JudgeLimits {
  size_t maxStates = 600'000;  ///< a board whose search grows beyond this is no phone puzzle
};

struct Verdict {
  bool accepted = false;
  std::string why;  ///< why a board is refused
  solver::SolveResult solve;
  double score = 0;
};

Verdict JudgeBoard(const Recipe& recipe, const LevelDescription& level, const JudgeLimits& limits);

/// One battery, tapped again and again, wins the level with every star.
bool OneBatteryWins(const solver::LevelModel& model);

}  // namespace lk::levelgen
