// Choosing the canvas's scale rule for the window's proportions.
#include "screens/PortraitCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace lk {

void PortraitCanvas::Fit() {
  auto* canvas = gameObject().GetComponent<eng::Canvas>();
  if (!canvas || engine().ScreenHeight() <= 0) return;
  const float aspect = static_cast<float>(engine().ScreenWidth()) / static_cast<float>(engine().ScreenHeight());
  canvas->match = aspect <= 1080.0f / 1920.0f ? 0.0f : 1.0f;
}

}  // namespace lk
