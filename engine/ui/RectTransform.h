// Anchored rectangles of the interface canvas: where an element sits inside its parent's
// rectangle. Canvas units, origin at the bottom left, y up (the same way up as touches).
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

/// An axis-aligned rectangle: its bottom-left corner and its size.
struct UiRect {
  Vec2 min;
  Vec2 size;
  Vec2 Max() const { return min + size; }
  Vec2 Center() const { return min + size * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
  /// The overlap of two rectangles (zero-sized when they do not meet).
  UiRect Intersect(const UiRect& o) const;
  bool operator==(const UiRect&) const = default;
};

/// How a rectangle is placed in its parent. The anchors are fractions of the parent rectangle;
/// with equal anchors the rectangle has the size sizeDelta, with apart anchors it spans them
/// plus sizeDelta. The pivot (a fraction of the rectangle itself) sits anchoredPosition away
/// from the same fraction of the anchors' span; rotation and scale turn about the pivot.
struct RectLayout {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{0, 0};
};

/// The rectangle of a child laid out inside its parent's rectangle (both in the parent's units).
UiRect LayoutRect(const UiRect& parent, const RectLayout& layout);

/// The point of a rectangle that a pivot (or any fraction pair) names.
inline Vec2 PointAt(const UiRect& r, Vec2 fraction) {
  return {r.min.x + r.size.x * fraction.x, r.min.y + r.size.y * fraction.y};
}

/// Rotation (degrees, counter-clockwise) and scale about a point, as one transform.
Affine2 TurnAbout(Vec2 point, float rotationDeg, Vec2 scale);

/// The layout part of an interface element. An element without one fills its parent.
/// The anchored position is the object's local position, so code and animation tracks that
/// move the object move the element.
class RectTransform final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::RectTransform;
  RectTransform() : Component(kKind) { SkipFrameSteps(); }
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{0, 0};

  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  Vec2 AnchoredPosition() const { return gameObject().LocalPosition().xy(); }
  void SetAnchoredPosition(Vec2 p);

  /// The element's bounding box on screen (pixels, y up) on the engine's screen, or nullopt
  /// when the element is not under a canvas.
  std::optional<UiRect> ScreenRect() const;
};

/// The layout of any object: its RectTransform's, or "fill the parent" without one.
RectLayout LayoutOf(const GameObject& object);

}  // namespace eng
