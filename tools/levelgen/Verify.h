// A level file put through the level checker's own checks before it is written: it loads, the
// solver proves its hints optimal, the game plays them to a win with every star, and a coloured
// variant fits its timer.
#pragma once

#include <string>

namespace lk::levelgen {

struct Verification {
  bool passed = false;
  std::string problems;  ///< the checker's messages, one per line
  size_t states = 0;     ///< boards the checker's search explores
  double timerNeeded = 0;
  int timerAllowed = 0;
};

/// Checks the text as the level file `stem` ("12_2", "a_1"), written for the purpose into
/// `scratchDir`. The game part runs one level at a time, whatever the calling thread.
Verification VerifyLevel(const std::string& stem, const std::string& text, const std::string& scratchDir);

}  // namespace lk::levelgen
