// A random board after a recipe: the charges, the bulb, the string's nodes, walls, batteries and
// the recipe's pieces, each on cells of its own. It has no stars, no hints and no battery limits
// yet (those are set with the solver's help); whether it is a good level is for the judge to say.
#pragma once

#include <optional>

#include "editor/LevelWriter.h"
#include "engine/core/Random.h"
#include "tools/levelgen/Plan.h"

namespace lk::levelgen {

/// Nothing when the random layout found no room for the string.
std::optional<LevelDescription> ProposeBoard(const Recipe& recipe, eng::Random& random);

/// The scene point of a cell's centre in the level's own location, for the records that are
/// placed by position (conductor faces, semiconductor bodies): the small board outside the
/// first location sits half a cell lower.
struct ScenePoint {
  float x, y;
};
ScenePoint CellPoint(int level, int grid, float row, float col);

}  // namespace lk::levelgen
