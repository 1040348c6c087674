// A picture drawn at its object's transform: tint, opacity and the cut-out material.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// The material of a sprite: a colour multiplied with the tint, and the cut-off of a cut-out.
struct Material {
  Color color = Color::White();
  float cutoff = 0;
  void SetColor(std::string_view property, Color c) {
    if (property == "_Color") color = c;
  }
  void SetFloat(std::string_view property, float v) {
    if (property == "_Cutoff") cutoff = v;
  }
};

/// Where a cut-out's mask runs from (bottom or left edge) to (top or right edge).
struct CutoutMask {
  bool enabled = false;
  float from = 1.0f;
  float to = 0.0f;
  bool alongX = false;
};

class SpriteRenderer final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::Sprite;
  SpriteRenderer() : Component(kKind) { SkipFrameSteps(); }
  std::string image;  ///< picture resource path; empty draws nothing
  Vec2 size{1, 1};    ///< drawn size in scene units
  Vec2 pivot{0.5f, 0.5f};
  Color color = Color::White();
  int layer = 1;
  int order = 0;
  bool flipX = false;
  Material material;
  CutoutMask cutout;

  void SetLayer(std::string_view name);
  void SetAlpha(float a) { color.a = a; }
  /// The colour the picture is drawn with: tint times material colour.
  Color FinalColor() const { return color * material.color; }
  /// The visible span [begin, end] of the picture along the cut-out axis (0..1), full without a mask.
  void VisibleSpan(float& begin, float& end) const;
};

}  // namespace eng
