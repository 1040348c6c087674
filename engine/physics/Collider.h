// Point-overlap colliders for taps: boxes and circles in their object's local space.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Collider2D : public Component {
 public:
  Collider2D() { SkipFrameSteps(); }
  Vec2 offset;
  /// True when the scene point lies inside the collider.
  virtual bool OverlapPoint(Vec2 world) const = 0;

 protected:
  /// The point in the collider's own frame (its object's local space minus the offset).
  Vec2 ToLocal(Vec2 world) const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  bool OverlapPoint(Vec2 world) const override;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  bool OverlapPoint(Vec2 world) const override;
};

namespace Physics2D {
/// The collider under a scene point (active, enabled; the most recently created one wins when
/// several overlap, as the piece drawn on top would), or null.
Collider2D* OverlapPoint(Scene& scene, Vec2 world);
/// Every collider under a scene point, the one drawn on top first.
std::vector<Collider2D*> OverlapPointAll(Scene& scene, Vec2 world);
}  // namespace Physics2D

}  // namespace eng
