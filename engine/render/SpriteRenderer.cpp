// Sprite renderer state.
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"

namespace eng {

void SpriteRenderer::SetLayer(std::string_view name) { layer = engine().GetResources().Layers().IndexOf(name); }

void SpriteRenderer::VisibleSpan(float& begin, float& end) const {
  begin = 0;
  end = 1;
  if (!cutout.enabled) return;
  // The mask is linear from `from` at 0 to `to` at 1; a point shows where mask >= cutoff.
  float c = material.cutoff;
  float from = cutout.from, to = cutout.to;
  if (from == to) {
    if (from < c) begin = end = 0;
    return;
  }
  float t = (c - from) / (to - from);  // where the mask equals the cut-off
  if (to > from) {
    begin = Clamp01(t);
  } else {
    end = Clamp01(t);
  }
}

}  // namespace eng
