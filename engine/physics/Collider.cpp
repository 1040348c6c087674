// Point-overlap tests of colliders.
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"

namespace eng {

// The offset comes off after the inverse transform, so it is in the object's local units, not
// scene units.
Vec2 Collider2D::ToLocal(Vec2 world) const { return gameObject().LocalToWorld().Inverse().Apply(world) - offset; }

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 p = ToLocal(world);
  // Edges count as inside: a width of 1 accepts p.x from -0.5 to 0.5.
  return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  Vec2 p = ToLocal(world);
  // Comparing squares needs no root; the rim counts as inside.
  return p.x * p.x + p.y * p.y <= radius * radius;
}

namespace Physics2D {
Collider2D* OverlapPoint(Scene& scene, Vec2 world) {
  std::vector<Collider2D*> all = OverlapPointAll(scene, world);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> OverlapPointAll(Scene& scene, Vec2 world) {
  std::vector<Collider2D*> found;
  const auto& objects = scene.Objects();
  // Walks from the back so that later objects come first; OverlapPoint relies on this order when
  // it takes the front entry.
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    GameObject& o = **it;
    if (!o.IsAlive() || !o.ActiveInHierarchy()) continue;
    for (auto& c : o.Components()) {
      auto* col = dynamic_cast<Collider2D*>(c.get());
      if (col && col->Enabled() && col->IsAlive() && col->OverlapPoint(world)) {
        found.push_back(col);
        // The first hit in component order stands for the object.
        break;  // one entry per object
      }
    }
  }
  return found;
}
}  // namespace Physics2D

}  // namespace eng
