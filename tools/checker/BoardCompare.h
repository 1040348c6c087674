// The model's board after a tap against the game's, as `lumenknot sim` reports it.
#pragma once

#include <string>

#include "app/SimCommand.h"
#include "solver/TapModel.h"

namespace lk::check {

/// Where the model's board and outcome differ from the game's, or "" when they agree: the cells
/// of both charges, the string's nodes from the red end, the volts, the stars, won or lost and why.
std::string Differences(const solver::LevelModel& model, const solver::BoardState& board, solver::TapOutcome outcome,
                        const solver::TapResult& last, const SimResult& game);

}  // namespace lk::check
