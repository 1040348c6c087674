// Orthographic camera conversions between screen pixels and scene points.
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"

namespace eng {

float Camera::Aspect() const {
  const auto& e = engine();
  return e.ScreenHeight() > 0 ? static_cast<float>(e.ScreenWidth()) / static_cast<float>(e.ScreenHeight()) : 0.0f;
}

// The view is twice the orthographic size high, so a 1056 pixel high screen at size 13.2 gives
// 1056 / 26.4 = 40 pixels per unit.
float Camera::PixelsPerUnit() const {
  return static_cast<float>(engine().ScreenHeight()) / (2.0f * m_orthographicSize);
}

// The pixel offset from the screen's middle is scaled and added to the camera's position; one
// scale serves both axes, so the width only moves the middle.
Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  const auto& e = engine();
  float ppu = PixelsPerUnit();
  Vec3 centre = gameObject().Position();
  return {centre.x + (screen.x - e.ScreenWidth() * 0.5f) / ppu, centre.y + (screen.y - e.ScreenHeight() * 0.5f) / ppu,
          0};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
  const auto& e = engine();
  float ppu = PixelsPerUnit();
  Vec3 centre = gameObject().Position();
  return {(world.x - centre.x) * ppu + e.ScreenWidth() * 0.5f, (world.y - centre.y) * ppu + e.ScreenHeight() * 0.5f};
}

}  // namespace eng
