// One proposed level: a random board the solver proves, whose pieces all matter, that no single
// battery wins, with three stars on the charges' way: general stars for the level's first file,
// red and blue stars on the same board for its second.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "editor/LevelWriter.h"
#include "tools/levelgen/BoardMaker.h"
#include "tools/solver/Solver.h"

namespace lk::levelgen {

struct Limits {
  int minTaps = 6, maxTaps = 20;
  solver::SolveOptions solve;
};

struct Proposal {
  LevelDescription general, coloured;  ///< with their hints
  int generalTaps = 0, colouredTaps = 0;
  size_t boards = 0;     ///< boards the solver explored for the general variant
  std::string pieces;    ///< what the board is made of
  std::string used;      ///< what its solution does
};

/// A level built on a random board of the recipe, or nothing when this board does not make one.
std::optional<Proposal> Propose(const BoardRecipe& recipe, const Limits& limits, std::mt19937& rng);

}  // namespace lk::levelgen
