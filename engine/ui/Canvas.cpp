// Canvas scaling.
#include "engine/ui/Canvas.h"

#include <cmath>

namespace eng {

float CanvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
  // Log2 needs positive ratios, and a factor of 1 keeps CanvasSize's division valid.
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float byWidth = std::log2(screen.x / reference.x);
  float byHeight = std::log2(screen.y / reference.y);
  // At match 0.5, 1080 x 2400 against 1080 x 1920 blends 0 and 0.32 into 0.16, a factor near 1.12.
  return std::exp2(Lerp(byWidth, byHeight, Clamp01(match)));
}

Vec2 Canvas::CanvasSize(Vec2 screenSize) const {
  float s = ScaleFactor(screenSize);
  return {screenSize.x / s, screenSize.y / s};
}

}  // namespace eng
