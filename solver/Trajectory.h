// A tap sequence followed step by step through the model: where each charge stands before and
// after every tap. The level tools read solutions this way (star cells, tutorial scripts).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/LevelModel.h"

namespace lk::solver {

/// One tap of a sequence as the model plays it: each charge's cell before and after, whether it
/// made a plain one-cell move (a cell a star may lie on), and what the pieces did.
struct Step {
  int slot = 0;
  std::array<int, 2> before{}, after{};
  std::array<bool, 2> plainMove{};
  uint32_t events = 0;

  bool Moves(int charge) const { return before[charge] != after[charge]; }
};

/// The steps of `taps` from the level's start; it stops after the tap that ends the level or
/// leaves the model, so a shorter result means the sequence did not play through.
std::vector<Step> Trajectory(const LevelModel& model, const std::vector<int>& taps);

/// The number of rows plus columns between two cells of the model.
int CellDistance(int a, int b);

}  // namespace lk::solver
