// The table of the level sets.
#include "progress/LevelSets.h"

namespace lk {

namespace {
// Location and tile follow from the set's first level at 15 levels a location: after level 22
// comes 23, which is 15 + 8, so location 2, tile 8.
constexpr LevelSet kSets[LEVEL_SET_COUNT] = {
    {7, 1000, 1, 8},  {15, 2100, 2, 1}, {22, 3500, 2, 8}, {30, 5000, 3, 1},
    {38, 5500, 3, 9}, {45, 6200, 4, 1}, {53, 6800, 4, 9},
};
}  // namespace

LevelSet LevelSetOf(int set) {
  if (set < 1 || set > LEVEL_SET_COUNT) return {-1, 100000, 0, 0};
  return kSets[set - 1];
}

int LevelSetStartingAt(int level) {
  for (int set = 1; set <= LEVEL_SET_COUNT; ++set)
    if (kSets[set - 1].lastLevelBefore + 1 == level) return set;
  return 0;
}

}  // namespace lk
