// The stars of a chosen board: three on cells its shortest solution passes, both as a player taps
// it and in hint mode, so that a player who finds that solution or buys it collects them on the way. The general
// variant (_1) gets general stars; the coloured variant (_2) gets red stars where the red charge passes, blue stars
// where the blue one passes, and one on a cell both pass.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "board/LevelWriter.h"
#include "engine/core/Random.h"
#include "tools/levelgen/Judge.h"

namespace lk::levelgen {

struct StarredLevel {
  LevelDescription level;  ///< the board with its stars and its hints
  solver::SolveResult solve;
};

/// Three star cells for `variant` (1 or 2) on the way `taps` takes across the bare board, as
/// row, column and colour; empty when the way passes too few free cells.
std::vector<std::array<int, 3>> PlaceStars(const LevelDescription& board, const std::vector<int>& taps, int variant,
                                           eng::Random& random);

/// Places the stars of `variant` (1 or 2) along `taps` (a shortest solution of the bare board
/// that wins both ways), checks that the starred board is still solved both ways in as many taps,
/// and writes the solver's own solution as its hints. Nothing when no placement keeps the solution.
std::optional<StarredLevel> AddStars(const LevelDescription& board, const std::vector<int>& taps, int variant,
                                     eng::Random& random, const JudgeLimits& limits);

}  // namespace lk::levelgen
