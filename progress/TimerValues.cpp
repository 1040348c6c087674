#include "progress/TimerValues.h"

namespace lk {

namespace {
// The seconds follow the level sets: the later the set, the more time a level needs.
constexpr std::array<int, TimerValues::MAX_LEVELS + 1> BuildTable() {
  std::array<int, TimerValues::MAX_LEVELS + 1> t{};
  struct Band {
    int first, last, seconds;
  };
  constexpr Band bands[] = {{1, 7, 30},   {8, 15, 45},   {16, 22, 60},  {23, 30, 75},
                            {31, 38, 90}, {39, 45, 105}, {46, 53, 120}, {54, 105, 150}};
  t[0] = -1;
  for (const Band& b : bands)
    for (int level = b.first; level <= b.last; ++level) t[level] = b.seconds;
  return t;
}
}  // namespace

const std::array<int, TimerValues::MAX_LEVELS + 1> TimerValues::timerForLevel = BuildTable();

int TimerValues::ForLevel(int level) {
  if (level < 0 || level > MAX_LEVELS) return 0;
  return timerForLevel[level];
}

}  // namespace lk
