// The names of what a level is made of and of what a solution does with it, for the level table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "solver/LevelModel.h"

namespace lk::solver {

/// The pieces and rules a level puts on the board, in the order the game introduces them.
std::vector<std::string> LevelMechanics(const LevelModel& model);

/// The mechanics a played tap sequence used (TapEvent bits), e.g. "unhook", "field push".
std::vector<std::string> EventNames(uint32_t events);

/// Words joined with ", ".
std::string JoinNames(const std::vector<std::string>& names);

}  // namespace lk::solver
