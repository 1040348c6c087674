// The process's list of drawing layers, as the game sets it.
#include "engine/render/Layers.h"

#include <utility>

namespace eng {

namespace {
SortingLayers& Layers() {
  static SortingLayers layers;
  return layers;
}
}  // namespace

void UseSortingLayers(SortingLayers layers) { Layers() = std::move(layers); }

const SortingLayers& CurrentSortingLayers() { return Layers(); }

int SortingLayerIndex(std::string_view name) {
  const SortingLayers& layers = Layers();
  int fallback = 0;
  for (size_t i = 0; i < layers.backToFront.size(); ++i) {
    if (layers.backToFront[i] == name) return static_cast<int>(i);
    if (layers.backToFront[i] == layers.defaultLayer) fallback = static_cast<int>(i);
  }
  return fallback;
}

}  // namespace eng
