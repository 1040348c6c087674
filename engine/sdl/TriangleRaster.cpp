#include "engine/sdl/TriangleRaster.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/sdl/FloorSteps.h"

namespace eng {

namespace {

int64_t Cross(const SDL_Point& a, const SDL_Point& b, int64_t x, int64_t y) {
  return int64_t{b.x - a.x} * (y - a.y) - int64_t{b.y - a.y} * (x - a.x);
}

/// The renderer's top-left rule: pixel centres on an edge it keeps belong to the triangle.
bool KeepsEdge(const SDL_Point& a, const SDL_Point& b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

/// One edge's function at the centre of pixel (x, y): at + x * stepX + y * stepY, positive inside;
/// a centre is inside when the value plus bias is not negative.
struct Edge {
  int64_t at = 0, stepX = 0, stepY = 0;
  int bias = 0;
  int64_t On(int x, int y) const { return at + stepX * x + stepY * y; }
};

/// A triangle set up as the renderer sets it up: twice its area (positive), the pixels its
/// bounding box leaves, cut to the target's area, and its three edges (opposite corners 0, 1, 2).
struct Setup {
  int64_t area = 0;
  SDL_Rect box{};
  Edge edges[3];
};

bool SetUp(const SDL_Point (&d)[3], const SDL_Rect& area, Setup& s) {
  const int64_t signedArea = Cross(d[0], d[1], d[2].x, d[2].y);
  if (signedArea == 0) return false;
  const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  const SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
  if (!SDL_IntersectRect(&box, &area, &s.box)) return false;
  const bool clockwise = signedArea > 0;
  const int64_t sign = clockwise ? 1 : -1;
  s.area = signedArea * sign;
  const SDL_Point* ends[3][2] = {{&d[1], &d[2]}, {&d[2], &d[0]}, {&d[0], &d[1]}};
  for (int i = 0; i < 3; ++i) {
    const SDL_Point &a = *ends[i][0], &b = *ends[i][1];
    // Pixel (x, y) has its centre at (2x + 1, 2y + 1) in half pixels.
    s.edges[i] = {Cross(a, b, 1, 1) * sign, -2 * int64_t{b.y - a.y} * sign, 2 * int64_t{b.x - a.x} * sign,
                  KeepsEdge(a, b, clockwise) ? 0 : -1};
  }
  return true;
}

/// The pixels of row y inside all three edges and the box, [first, last]; false when none.
bool RowSpan(const Setup& s, int y, int& first, int& last) {
  int64_t lo = s.box.x, hi = int64_t{s.box.x} + s.box.w - 1;
  for (const Edge& e : s.edges) {
    const int64_t base = e.at + e.stepY * y + e.bias;  // inside where base + stepX * x >= 0
    if (e.stepX > 0)
      lo = std::max(lo, CeilDivide(-base, e.stepX));
    else if (e.stepX < 0)
      hi = std::min(hi, FloorDivide(base, -e.stepX));
    else if (base < 0)
      return false;
  }
  if (lo > hi) return false;
  first = static_cast<int>(lo);
  last = static_cast<int>(hi);
  return true;
}

uint32_t* RowOf(const TriangleTarget& target, int x, int y) {
  return reinterpret_cast<uint32_t*>(target.pixels + static_cast<ptrdiff_t>(y) * target.pitch) + x;
}

uint32_t Packed(SDL_Color c) { return uint32_t{c.a} << 24 | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b}; }

}  // namespace

void PullInLastTexels(SDL_Point (&texels)[3]) {
  const int minX = std::min({texels[0].x, texels[1].x, texels[2].x}),
            maxX = std::max({texels[0].x, texels[1].x, texels[2].x});
  const int minY = std::min({texels[0].y, texels[1].y, texels[2].y}),
            maxY = std::max({texels[0].y, texels[1].y, texels[2].y});
  for (SDL_Point& t : texels) {
    if (maxX > minX && t.x == maxX) --t.x;
    if (maxY > minY && t.y == maxY) --t.y;
  }
}

bool InRendererRange(const SDL_Point (&corners)[3], const SDL_Point* texels) {
  for (const SDL_Point& c : corners)
    if (std::abs(c.x) > 2 * kLargestTriangleCoordinate || std::abs(c.y) > 2 * kLargestTriangleCoordinate) return false;
  if (!texels) return true;
  // The renderer multiplies the third corner's texel by twice the area in 32 bits.
  const int64_t area = std::abs(Cross(corners[0], corners[1], corners[2].x, corners[2].y));
  const int64_t largest = std::numeric_limits<int32_t>::max();
  return std::abs(int64_t{texels[2].x}) * area <= largest && std::abs(int64_t{texels[2].y}) * area <= largest;
}

#if defined(__SSE2__)

void FillTriangle(const TriangleTarget& target, const SDL_Point (&corners)[3], SDL_Color colour, bool blend,
                  std::vector<uint32_t>& scratch, PixelRows rows) {
  Setup s;
  // A clear colour blended leaves every pixel as it was.
  if ((blend && colour.a == 0) || !SetUp(corners, target.area, s)) return;
  const uint32_t argb = Packed(colour);
  if (blend) scratch.assign(static_cast<size_t>(s.box.w), argb);
  const uint32_t plain = target.hasAlpha ? argb : argb & 0x00ffffffu;
  for (int y = s.box.y; y < s.box.y + s.box.h; ++y) {
    int first = 0, last = 0;
    if (!RowSpan(s, y, first, last)) continue;
    uint32_t* dst = RowOf(target, first, y);
    const int count = last - first + 1;
    if (blend)
      BlendRow(scratch.data(), dst, count, rows);
    else
      std::fill(dst, dst + count, plain);
  }
}

void BlitTriangle(const TriangleTarget& target, const TrianglePicture& picture, const SDL_Point (&corners)[3],
                  const SDL_Point (&texels)[3], SDL_Color colour, bool blend, std::vector<uint32_t>& scratch,
                  PixelRows rows) {
  Setup s;
  if (!SetUp(corners, target.area, s)) return;
  scratch.resize(static_cast<size_t>(s.box.w));
  const PixelTint tint{colour.r, colour.g, colour.b, colour.a};
  // The texel at a pixel is (w0 * s0 + w1 * s1 + w2 * s2) / area with w the edge functions there
  // (w0 + w1 + w2 = area), which is never negative inside, so rounding toward zero is rounding down.
  const int64_t uFrom0 = texels[0].x - texels[2].x, uFrom1 = texels[1].x - texels[2].x;
  const int64_t vFrom0 = texels[0].y - texels[2].y, vFrom1 = texels[1].y - texels[2].y;
  const int64_t uBase = int64_t{texels[2].x} * s.area, vBase = int64_t{texels[2].y} * s.area;
  const Edge &e0 = s.edges[0], &e1 = s.edges[1];
  const int64_t uStep = e0.stepX * uFrom0 + e1.stepX * uFrom1, vStep = e0.stepX * vFrom0 + e1.stepX * vFrom1;
  for (int y = s.box.y; y < s.box.y + s.box.h; ++y) {
    int first = 0, last = 0;
    if (!RowSpan(s, y, first, last)) continue;
    const int64_t w0 = e0.On(first, y), w1 = e1.On(first, y);
    FloorSteps u(w0 * uFrom0 + w1 * uFrom1 + uBase, uStep, s.area);
    FloorSteps v(w0 * vFrom0 + w1 * vFrom1 + vBase, vStep, s.area);
    const int count = last - first + 1;
    for (int k = 0; k < count; ++k, u.Next(), v.Next()) {
      const auto* row = reinterpret_cast<const uint32_t*>(picture.pixels + v.Value() * picture.pitch);
      scratch[static_cast<size_t>(k)] = row[u.Value()];
    }
    uint32_t* dst = RowOf(target, first, y);
    if (blend)
      BlendTintedRow(scratch.data(), dst, count, tint, target.hasAlpha, rows);
    else
      CopyRow(scratch.data(), dst, count, tint, target.hasAlpha, rows);
  }
}

#endif

}  // namespace eng
