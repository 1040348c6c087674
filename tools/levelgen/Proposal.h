// A random board after a recipe: the charges, the bulb, the string's nodes, walls, batteries and
// the recipe's pieces, each on cells of its own. It has no stars, no hints and no battery limits
// yet (those are set with the solver's help); whether it is a good level is for the judge to say.
#pragma once

#include <optional>

#include "board/LevelWriter.h"
#include "engine/core/Random.h"
#include "tools/levelgen/Plan.h"

namespace lk::levelgen {

/// Nothing when the random layout found no room for the string.
std::optional<LevelDescription> ProposeBoard(const Recipe& recipe, eng::Random& random);

}  // namespace lk::levelgen
