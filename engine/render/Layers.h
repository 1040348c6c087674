// Drawing layers, back to front. Within a layer a higher order draws later.
#pragma once

#include <string_view>

namespace eng {

/// The position of a named layer in the drawing order; unknown names draw with "Default".
int SortingLayerIndex(std::string_view name);

}  // namespace eng
