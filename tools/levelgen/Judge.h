// Whether a proposed board is a level worth shipping: it loads, the solver finds its shortest
// solution within the recipe's length, no single battery wins it, the piece it is about matters,
// and how good a puzzle it is (a score that prefers solutions that switch batteries often, walk
// away from the bulb on purpose and need a large search to prove).
#pragma once

#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "board/LevelWriter.h"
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

}  // namespace lk::levelgen
