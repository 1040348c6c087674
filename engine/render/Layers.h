// Drawing layers, back to front. Within a layer a higher order draws later. The game names its
// layers and hands them to each engine's resources (Resources::UseSortingLayers): the engine
// knows none of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct SortingLayers {
  std::vector<std::string> backToFront;
  /// Where a sprite, or a name that is not in the list, draws.
  std::string defaultLayer;
  /// Where a line and a particle effect of a template that names no layer draw.
  std::string lineLayer;
  std::string particleLayer;

  /// The position of a named layer in the drawing order; unknown names draw with the default layer.
  int IndexOf(std::string_view name) const;
};

}  // namespace eng
