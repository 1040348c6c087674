#include "app/LevelChoice.h"

#include <cstdio>

#include "progress/SharedState.h"

namespace lk {

/// Sets what the menu would set before opening a level: its number, location and objective.
/// A shipped name says it ("12_1": level 12, general; "12_2": coloured unless the timer is asked
/// for; "a_1" and "b_1" the tutorials); a file path plays as level 1 unless --as names one.
void ApplyLevelChoice(SharedState& shared, const Options& o, const std::string& level) {
  std::string base = level.ends_with(".txt") ? o.as : level;
  int number = 1, variant = 1;
  if (base == "a_1" || base == "b_1") {
    number = base == "a_1" ? -1 : 0;
    variant = 0;
  } else if (base.empty() || sscanf(base.c_str(), "%d_%d", &number, &variant) != 2 || number < 1 || number > 105) {
    number = 1;
    variant = 1;
  }
  shared.m_currentLevel = number;
  shared.m_currentLocation = number < 1 ? 1 : (number - 1) / 15 + 1;
  int objective = variant == 0 ? 0 : (variant == 2 ? 2 : 1);
  if (o.objective != 0 && variant != 0) objective = o.objective;
  shared.m_currentObjective = objective;
}

}  // namespace lk
