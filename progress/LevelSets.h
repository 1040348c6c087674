// The level sets: runs of levels a player may open with coins when stuck right before them.
#pragma once

namespace lk {

struct LevelSet {
  int lastLevelBefore;  ///< the level right before the set's first one
  int price;            ///< coins
  int location;         ///< where the set's first level is
  int tile;
};

constexpr int LEVEL_SET_COUNT = 7;

/// Set 1 to 7; any other number reads as last level -1 and price 100000 (and no tile).
LevelSet LevelSetOf(int set);
/// The set whose first level is this one, or 0.
int LevelSetStartingAt(int level);

}  // namespace lk
