// A textured line through points, with a texture offset the game scrolls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class LineRenderer final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::Line;
  LineRenderer() : Component(kKind) { SkipFrameSteps(); }
  std::vector<Vec3> points;
  bool worldSpace = true;  ///< points are scene positions (else local to the object)
  float width = 0.2f;
  Color color = Color::White();
  std::string image;        ///< texture picture path; empty draws a flat colour
  float tile = 1.0f;        ///< scene units per texture repeat
  float textureOffset = 0;  ///< scroll of the texture along the line, in repeats
  int layer = 4;
  int order = 0;

  void SetLayer(std::string_view name);
  void SetPositionCount(int n) { points.resize(n > 0 ? n : 0); }
  int PositionCount() const { return static_cast<int>(points.size()); }
  void SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < PositionCount()) points[i] = p;
  }
  Vec3 GetPosition(int i) const { return (i >= 0 && i < PositionCount()) ? points[i] : Vec3{}; }
  /// The points in scene space.
  std::vector<Vec3> WorldPoints() const;
};

}  // namespace eng
