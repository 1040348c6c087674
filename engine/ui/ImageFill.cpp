// Fill polygons: a shortened rectangle, or a fan swept clockwise from the top.
#include "engine/ui/ImageFill.h"

#include <cmath>

namespace eng {

namespace {

/// Where a ray from the centre at angle a (radians, clockwise from straight up) leaves the rect.
Vec2 EdgePoint(const UiRect& r, float a) {
  Vec2 c = r.Center(), half = r.size * 0.5f;
  Vec2 d{std::sin(a), std::cos(a)};
  float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : INFINITY;
  float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : INFINITY;
  float t = std::min(tx, ty);
  return {c.x + d.x * t, c.y + d.y * t};
}

std::vector<Vec2> Box(Vec2 lo, Vec2 hi) { return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}}; }

}  // namespace

std::vector<Vec2> FilledPolygon(const UiRect& r, FillMethod method, float amount) {
  float f = method == FillMethod::None ? 1.0f : Clamp01(amount);
  if (f <= 0 || r.size.x <= 0 || r.size.y <= 0) return {};
  Vec2 lo = r.min, hi = r.Max();
  switch (method) {
    case FillMethod::None: return Box(lo, hi);
    case FillMethod::Horizontal: return Box(lo, {lo.x + r.size.x * f, hi.y});
    case FillMethod::Vertical: return Box(lo, {hi.x, lo.y + r.size.y * f});
    case FillMethod::Radial: break;
  }
  float end = f * 2 * kPi;
  float corner = std::atan2(r.size.x, r.size.y);  // the top-right corner's angle
  const float corners[4] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
  std::vector<Vec2> fan{r.Center(), EdgePoint(r, 0)};
  for (float c : corners)
    if (c < end) fan.push_back(EdgePoint(r, c));
  fan.push_back(EdgePoint(r, end));
  return fan;
}

}  // namespace eng
