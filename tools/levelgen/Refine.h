// Changes to a proposed board that need the solver: batteries that run out get just fewer taps
// than the easy way would spend on them, so that their limit shapes the solution.
#pragma once

#include "board/LevelWriter.h"
#include "tools/levelgen/Judge.h"
#include "tools/levelgen/Plan.h"

namespace lk::levelgen {

/// Gives the recipe's number of batteries a limit, one at a time: each time the battery the
/// current shortest solution taps most, with one tap fewer than it spends there (within the
/// recipe's volts). False when the board cannot take the limits (unsolvable before or after).
bool TightenVolts(const Recipe& recipe, int count, LevelDescription& level, const JudgeLimits& limits);

}  // namespace lk::levelgen
