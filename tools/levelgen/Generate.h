// One level of the set made from its recipe: boards are proposed from the recipe's seed until
// enough of them pass the judge (and one of them has hints that fit), the best scored one with
// fitting hints gets its two star variants, and both files must pass the checker's checks; a
// board that fails there gives way to the next best.
#pragma once

#include <array>
#include <map>
#include <string>

#include "tools/levelgen/Judge.h"
#include "tools/levelgen/Plan.h"

namespace lk::levelgen {

struct MakeOptions {
  int candidates = 8;         ///< accepted boards to choose the best from
  int maxProposals = 40'000;  ///< boards proposed before giving up
  JudgeLimits limits;
  std::string scratchDir;  ///< where the checker's checks read the files from
};

struct MadeLevel {
  int level = 0;
  bool made = false;
  std::string why;                   ///< why no level came out
  std::array<std::string, 2> texts;  ///< the files of variants 1 and 2
  int taps = 0;
  double score = 0;
  int proposals = 0, accepted = 0;
  std::array<size_t, 2> states{};  ///< boards the checker's search explores, per variant
  std::array<double, 2> timer{};   ///< variant 2: seconds needed and allowed
  std::map<int, int> lengths;      ///< shortest solutions met, by length (for tuning the plan)
  std::map<std::string, int> refusals;
};

MadeLevel MakeLevel(const Recipe& recipe, const MakeOptions& options);

/// The file name of a level variant: "12_1".
std::string LevelStem(int level, int variant);

}  // namespace lk::levelgen
