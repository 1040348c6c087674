// The fixed list of drawing layers.
#include "engine/render/Layers.h"

#include <array>

namespace eng {

int SortingLayerIndex(std::string_view name) {
  static constexpr std::array<std::string_view, 8> kLayers = {
      "Background", "Default", "Board", "Pieces", "String", "Charges", "ParticleFX", "UI_2"};
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == name) return static_cast<int>(i);
  return 1;
}

}  // namespace eng
