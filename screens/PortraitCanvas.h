// PortraitCanvas: lays a canvas out for any window. A portrait screen (16:9 to 21:9 and
// taller) keeps the full 1080 width and gains height; a wider window keeps the full 1920
// height and gains width, so no page is ever cut at its sides.
#pragma once

#include "engine/core/Component.h"

namespace lk {

class PortraitCanvas : public eng::Component {
 public:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace lk
