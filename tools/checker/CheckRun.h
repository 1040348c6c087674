// A whole run of the level checker over a folder: every level file prepared, solved on worker
// threads and played in the game on the calling thread, then the rules across files.
#pragma once

#include <string>
#include <vector>

#include "tools/checker/LevelCheck.h"

namespace lk::check {

struct RunOptions {
  int jobs = 2;             ///< solver threads
  double maxSeconds = 60;   ///< a level's search gives up after this long
};

/// The checks of every .txt file in `dir`, tutorials first, then by level number and variant.
std::vector<LevelCheck> CheckFolder(const std::string& dir, const RunOptions& options);

}  // namespace lk::check
