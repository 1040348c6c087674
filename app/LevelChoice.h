// Which level, location and objective a level argument plays, as the menu would choose them.
#pragma once

#include <string>

#include "app/Options.h"
#include "progress/SharedState.h"

namespace lk {

/// Sets the engine's current level, location and objective for a level argument.
void ApplyLevelChoice(SharedState& shared, const Options& o, const std::string& level);

}  // namespace lk
