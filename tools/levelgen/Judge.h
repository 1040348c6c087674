// Whether a proposed board is a level worth shipping: it loads, the solver finds its shortest
// solution within the recipe's length, no single battery wins it, the piece it is about matters,
// and how good a puzzle it is (a score that prefers solutions that switch batteries often, walk
// away from the bulb on purpose and need a large search to prove). All of that is judged on the
// way a player plays; the hints, the shortest win in hint mode too, must then fit the recipe.
#pragma once

#include <string>
#include <vector>

#include "board/LevelFile.h"
#include "board/LevelWriter.h"
#include "solver/Solver.h"
#include "tools/levelgen/Plan.h"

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
  /// The hints' own search, both ways at once, over a starred board: kept small so that the
  /// level checker proves them quickly.
  size_t maxHintStates = 1'000'000;
};

struct Verdict {
  bool accepted = false;
  std::string why;            ///< why a board is refused
  solver::SolveResult solve;  ///< a player's shortest win
  double score = 0;
  /// An accepted board's hints: the shortest win both as tapped and in hint mode, where lone
  /// charges push nothing (the player's own win when hint mode wins with it too).
  solver::SolveResult hints;
  std::string hintsWhy;  ///< why the hints do not fit the recipe ("" when they do)
};

Verdict JudgeBoard(const Recipe& recipe, const LevelDescription& level, const JudgeLimits& limits);

}  // namespace lk::levelgen
