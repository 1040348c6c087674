// PortraitCanvas: lays a canvas out for any window. A portrait screen (16:9 to 21:9 and
// taller) keeps the full 1080 width and gains height; a wider window keeps the full 1920
// height and gains width, so no page is ever cut at its sides.
#pragma once

#include "engine/core/Component.h"

namespace eng {
class Canvas;
}

namespace lk {

class PortraitCanvas : public eng::Component {
 public:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }
  /// Fitted, nothing changes until the screen's size does (the window's event wakes the frames).
  double StillUntil() const override;

 private:
  void Fit();
  /// The canvas's match for the screen's proportions now, and the canvas; null without a canvas
  /// or a screen.
  eng::Canvas* Wanted(float* match) const;
};

}  // namespace lk
