// Which level, location and objective a level argument plays, as the menu would choose them.
#pragma once

#include <string>

#include "app/Options.h"

namespace lk {

/// Sets the shared current level, location and objective for a level argument.
void ApplyLevelChoice(const Options& o, const std::string& level);

}  // namespace lk
