// Anchored layout maths and the RectTransform component.
#include "engine/ui/RectTransform.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiLayout.h"

namespace eng {

// Works out where interface elements lie. LayoutOf gathers an object's anchors, pivot and size,
// taking its local x and y as the anchored position; LayoutRect turns these into a rectangle in
// the parent's units. ScreenRect leaves the whole placement to PlaceElement and returns its
// bounds.
UiRect UiRect::Intersect(const UiRect& o) const {
  Vec2 lo{std::max(min.x, o.min.x), std::max(min.y, o.min.y)};
  Vec2 hi{std::min(Max().x, o.Max().x), std::min(Max().y, o.Max().y)};
  return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

UiRect LayoutRect(const UiRect& parent, const RectLayout& l) {
  Vec2 spanMin = PointAt(parent, l.anchorMin);
  Vec2 spanMax = PointAt(parent, l.anchorMax);
  Vec2 size = spanMax - spanMin + l.sizeDelta;
  UiRect span{spanMin, spanMax - spanMin};
  // In a parent 100 wide with anchors 0 and 1, sizeDelta -20, pivot 0.5 and position 0, the size
  // is 80, the pivot sits at 50 and the left edge at 10.
  Vec2 pivotAt = PointAt(span, l.pivot) + l.anchoredPosition;
  return {{pivotAt.x - size.x * l.pivot.x, pivotAt.y - size.y * l.pivot.y}, size};
}

Affine2 TurnAbout(Vec2 point, float rotationDeg, Vec2 scale) {
  Affine2 m = Affine2::FromTRS({0, 0}, rotationDeg, scale);
  Vec2 moved = m.ApplyVector(point);
  // The matrix alone would carry the point to moved; this translation brings it back, so it stays
  // fixed.
  m.tx = point.x - moved.x;
  m.ty = point.y - moved.y;
  return m;
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  // Layout uses only x and y, so z is passed through unchanged.
  Vec3 local = gameObject().LocalPosition();
  gameObject().SetLocalPosition({p.x, p.y, local.z});
}

std::optional<UiRect> RectTransform::ScreenRect() const {
  Vec2 screen{static_cast<float>(engine().ScreenWidth()), static_cast<float>(engine().ScreenHeight())};
  auto placement = PlaceElement(gameObject(), screen);
  if (!placement) return std::nullopt;
  return placement->ScreenBounds();
}

RectLayout LayoutOf(const GameObject& object) {
  RectLayout layout;
  if (auto* rt = object.GetComponent<RectTransform>()) {
    layout.anchorMin = rt->anchorMin;
    layout.anchorMax = rt->anchorMax;
    layout.pivot = rt->pivot;
    layout.sizeDelta = rt->sizeDelta;
  }
  layout.anchoredPosition = object.LocalPosition().xy();
  return layout;
}

}  // namespace eng
