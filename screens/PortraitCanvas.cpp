// Choosing the canvas's scale rule for the window's proportions.
#include "screens/PortraitCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace lk {

// Picks match 0 for windows no wider than 1080:1920 and 1 for wider ones, and writes it to the
// canvas when Fit runs: 1080 by 2400 gives 0.45, so 0.
eng::Canvas* PortraitCanvas::Wanted(float* match) const {
  auto* canvas = gameObject().GetComponent<eng::Canvas>();
  if (!canvas || engine().ScreenHeight() <= 0) return nullptr;
  const float aspect = static_cast<float>(engine().ScreenWidth()) / static_cast<float>(engine().ScreenHeight());
  *match = aspect <= 1080.0f / 1920.0f ? 0.0f : 1.0f;
  return canvas;
}

void PortraitCanvas::Fit() {
  float match = 0;
  if (eng::Canvas* canvas = Wanted(&match)) canvas->match = match;
}

double PortraitCanvas::StillUntil() const {
  float match = 0;
  const eng::Canvas* canvas = Wanted(&match);
  // Exact comparison works because Wanted yields only 0 or 1.
  return !canvas || canvas->match == match ? kStillForever : 0;
}

}  // namespace lk
