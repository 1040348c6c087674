// The scripts of the two tutorial levels, which walk the player through the level's hints. In
// a_1 taps 1-2 are a blue battery attracting the red charge, 3-4 a red battery attracting the
// blue charge, 5-6 a red battery repelling the red charge and 7-8 a blue battery repelling the
// blue charge; in b_1 each pair of taps 1-2, 3-4, 5-6, 7-8 uses the batteries of one influence
// region, in the order the tutorial highlights them. A short finish follows either script.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/LevelModel.h"

namespace lk::check {

/// The scripted taps before the finish.
inline constexpr int kTutorialScriptTaps = 8;
/// The most taps the finish after the script may take.
inline constexpr int kTutorialMaxFinish = 2;

/// The influence regions of the small board as b_1's tutorial highlights them, in order: the top
/// band of rows, the right half of the columns, the bottom band and the left half. Each is the
/// lane of the two battery slots named.
inline constexpr std::array<std::array<int, 2>, 4> kTutorialRegions = {{{4, 6}, {1, 3}, {5, 7}, {0, 2}}};

/// Empty when `taps` play tutorial level `level` (-1 for a_1, 0 for b_1) the way its script
/// says; otherwise what breaks the script, naming the tap.
std::string TutorialScriptProblem(int level, const solver::LevelModel& model, const std::vector<int>& taps);

}  // namespace lk::check
