// The two tutorial levels. Their hints are the script the tutorial walks the player through:
// in a_1 taps 1-2 a blue battery attracts the red charge, 3-4 a red battery attracts the blue
// charge, 5-6 a red battery repels the red charge, 7-8 a blue battery repels the blue charge; in
// b_1 each pair of taps 1-2, 3-4, 5-6, 7-8 uses the batteries of one influence region (in the
// order of the region highlights: see tools/checker/TutorialScript.h). A short finish follows,
// and the script is a shortest solution.
#pragma once

#include <string>

namespace lk::levelgen {

struct TutorialResult {
  std::string stem;  ///< "a_1" or "b_1"
  bool made = false;
  std::string why;
  std::string text;
  int taps = 0;
};

/// Level -1 (a_1) or 0 (b_1), built, held to its script and put through the checker's checks.
TutorialResult MakeTutorial(int level, const std::string& scratchDir);

}  // namespace lk::levelgen
