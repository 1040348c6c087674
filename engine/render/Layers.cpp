// Finding a drawing layer by name.
#include "engine/render/Layers.h"

namespace eng {

int SortingLayers::IndexOf(std::string_view name) const {
  int fallback = 0;
  for (size_t i = 0; i < backToFront.size(); ++i) {
    if (backToFront[i] == name) return static_cast<int>(i);
    if (backToFront[i] == defaultLayer) fallback = static_cast<int>(i);
  }
  return fallback;
}

}  // namespace eng
