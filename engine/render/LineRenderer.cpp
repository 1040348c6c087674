// Line renderer state.
#include "engine/render/LineRenderer.h"

#include "engine/core/Engine.h"
#include "engine/render/Layers.h"
#include "engine/resources/Resources.h"

namespace eng {

void LineRenderer::SetLayer(std::string_view name) { layer = engine().GetResources().Layers().IndexOf(name); }

std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (worldSpace) return points;
  std::vector<Vec3> out;
  out.reserve(points.size());
  Affine2 m = gameObject().LocalToWorld();
  float z = gameObject().Position().z;
  // Only x and y go through the transform; depth is the object's z plus the point's own, so the
  // object's scale does not stretch it.
  for (auto p : points) out.push_back(Vec3(m.Apply(p.xy()), z + p.z));
  return out;
}

}  // namespace eng
