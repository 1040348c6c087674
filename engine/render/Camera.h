// The orthographic camera that views the board: its object's position is the view centre and
// the vertical half-extent is set by the game (orthographic size).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Camera final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::Camera;
  Camera() : Component(kKind) { SkipFrameSteps(); }
  float OrthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float halfExtent) { m_orthographicSize = halfExtent; }
  /// Screen width divided by screen height (0 when the screen has no size).
  float Aspect() const;
  Color BackgroundColor() const { return m_background; }
  void SetBackgroundColor(Color c) { m_background = c; }

  /// Screen pixels (origin bottom left, y up) to a scene point at depth 0.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// Pixels per scene unit on the current screen.
  float PixelsPerUnit() const;

 private:
  float m_orthographicSize = 13.2f;
  Color m_background{0.1f, 0.08f, 0.14f, 1};
};

}  // namespace eng
