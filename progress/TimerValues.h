// Seconds allowed per level under the timer objective, by level number (index 0 unused: -1).
#pragma once

#include <array>

namespace lk {

struct TimerValues {
  static constexpr int MAX_LEVELS = 105;
  static const std::array<int, MAX_LEVELS + 1> timerForLevel;
  /// The table's value, or 0 outside the table (a level without time: lost at once).
  static int ForLevel(int level);
};

}  // namespace lk
