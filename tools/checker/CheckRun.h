// A whole run of the level checker over a folder: every level file prepared, then solved and
// played in the game on worker threads, then the rules across files.
#pragma once

#include <string>
#include <vector>

#include "tools/checker/LevelCheck.h"

namespace lk::check {

struct RunOptions {
  int jobs = 2;            ///< worker threads, each solving and playing one level at a time
  double maxSeconds = 60;  ///< a level's search gives up after this long
};

/// The checks of every .txt file in `dir`, tutorials first, then by level number and variant.
std::vector<LevelCheck> CheckFolder(const std::string& dir, const RunOptions& options);

}  // namespace lk::check
