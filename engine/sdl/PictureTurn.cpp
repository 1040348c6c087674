#include "engine/sdl/PictureTurn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

/// A whole number of quarter turns (0-3, clockwise), or -1 for any other angle.
int QuarterTurns(double angleDeg) {
  int quarters = static_cast<int>(angleDeg / 90);
  if (quarters != angleDeg / 90) return -1;
  quarters %= 4;
  return quarters < 0 ? quarters + 4 : quarters;
}

/// One in 16.16 fixed point.
constexpr int kFixedOne = 1 << 16;
/// Turns whose samples come in runs at least this long on average are copied run by run.
constexpr int kShortestRun = 16;

/// A run of target pixels in a row, [first, end); empty when end <= first.
struct Span {
  int first;
  int end;
  Span Cut(const Span& o) const { return {std::max(first, o.first), std::min(end, o.end)}; }
};

/// Floor of a / b for b > 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

/// The steps x in [0, count) at which the 16.16 coordinate at + x * step lies in [0, size).
Span Within(int at, int step, int size, int count) {
  const int64_t a = at, top = static_cast<int64_t>(size) * kFixedOne - 1;
  int64_t first = 0, end = count;
  if (step > 0) {
    first = -FloorDiv(a, step);  // the ceiling of -a / step
    end = FloorDiv(top - a, step) + 1;
  } else if (step < 0) {
    first = -FloorDiv(top - a, -step);
    end = FloorDiv(a, -step) + 1;
  } else if (a < 0 || a > top) {
    end = 0;
  }
  return {static_cast<int>(std::clamp<int64_t>(first, 0, count)), static_cast<int>(std::clamp<int64_t>(end, 0, count))};
}

/// How many steps from a 16.16 coordinate with this fraction stay in its pixel while it moves by
/// `drift` a step (the first step included).
int StepsInPixel(int fraction, int drift) {
  if (drift > 0) return (kFixedOne - 1 - fraction) / drift + 1;
  if (drift < 0) return fraction / -drift + 1;
  return INT32_MAX;
}

/// How many samples from (u, v) on come from one source row, one pixel apart: u moves a whole
/// pixel and `drift` a step, v moves `stepV`.
int RunLength(int u, int v, int drift, int stepV) {
  return std::min(StepsInPixel(u & (kFixedOne - 1), drift), StepsInPixel(v & (kFixedOne - 1), stepV));
}

/// Copies n pixels, the first at `from`, each next `step` bytes on.
void CopyStepping(const uint8_t* from, ptrdiff_t step, uint32_t* out, int n) {
  if (step == 4) {
    std::memcpy(out, from, static_cast<size_t>(n) * 4);
    return;
  }
  for (int i = 0; i < n; ++i, from += step) std::memcpy(out + i, from, 4);
}

uint32_t* Row(SDL_Surface& s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
}

}  // namespace

SDL_Rect TurnedArea(int w, int h, double angleDeg, SDL_FPoint centre) {
  // The centres of the corner pixels, turned.
  const double rad = angleDeg * kRadiansPerDegree;
  double sn = std::sin(rad), cs = std::cos(rad);
  const double xs[4] = {0.5, w - 0.5, 0.5, w - 0.5}, ys[4] = {0.5, 0.5, h - 0.5, h - 0.5};
  double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
  for (int k = 0; k < 4; ++k) {
    double dx = xs[k] - centre.x, dy = ys[k] - centre.y;
    double x = cs * dx - sn * dy + centre.x, y = sn * dx + cs * dy + centre.y;
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  SDL_Rect area{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
  area.w = static_cast<int>(std::ceil(right)) - area.x;
  area.h = static_cast<int>(std::ceil(bottom)) - area.y;
  // Quarter turns keep the picture's own size (the trigonometry above may be off by a pixel).
  int quarters = QuarterTurns(angleDeg);
  if (quarters >= 0) {
    area.w = quarters % 2 ? h : w;
    area.h = quarters % 2 ? w : h;
  }
  return area;
}

void TurnPixels(const SDL_Surface& source, SDL_Surface& target, double angleDeg, SDL_FPoint centre, bool mirrorX,
                bool mirrorY) {
  const int w = source.w, h = source.h;
  // Source pixel (x, y), mirrored as asked, lies at origin + x * across + y * down (in bytes).
  const auto* origin = static_cast<const uint8_t*>(source.pixels);
  const ptrdiff_t across = mirrorX ? -4 : 4, down = mirrorY ? -static_cast<ptrdiff_t>(source.pitch) : source.pitch;
  if (mirrorX) origin += static_cast<ptrdiff_t>(w - 1) * 4;
  if (mirrorY) origin += static_cast<ptrdiff_t>(h - 1) * source.pitch;
  const int quarters = QuarterTurns(angleDeg);
  if (quarters >= 0) {
    // Every pixel moves to its place; nothing is sampled. Target pixel (x, y) takes source pixel
    // (x, y), (y, h - 1 - x), (w - 1 - x, h - 1 - y) or (w - 1 - y, x) for 0-3 quarter turns.
    const uint8_t* corner = origin;
    ptrdiff_t stepX = across, stepY = down;
    switch (quarters) {
      case 1: corner += (h - 1) * down, stepX = -down, stepY = across; break;
      case 2: corner += (w - 1) * across + (h - 1) * down, stepX = -across, stepY = -down; break;
      case 3: corner += (w - 1) * across, stepX = down, stepY = -across; break;
      default: break;
    }
    for (int y = 0; y < target.h; ++y) CopyStepping(corner + y * stepY, stepX, Row(target, y), target.w);
    return;
  }
  // Each target pixel's centre is turned back onto the picture in 16.16 fixed point, stepping
  // along the row, and takes the pixel it lands in.
  const double rad = angleDeg * kRadiansPerDegree;
  const int stepSin = static_cast<int>(-std::sin(rad) * 65536.0), stepCos = static_cast<int>(std::cos(rad) * 65536.0);
  const int centreX = static_cast<int>(centre.x * 65536.0), centreY = static_cast<int>(centre.y * 65536.0);
  const SDL_Rect area = TurnedArea(w, h, angleDeg, centre);
  constexpr int kHalf = 1 << 15;
  // Near an upright turn the samples come in runs along one source row, one pixel apart.
  const int along = stepCos > 0 ? 1 : -1;
  const bool runs =
      std::abs(stepSin) < kFixedOne / kShortestRun && std::abs(stepCos - along * kFixedOne) < kFixedOne / kShortestRun;
  for (int y = 0; y < target.h; ++y) {
    double fromX = area.x + 0.5 - centre.x, fromY = area.y + y + 0.5 - centre.y;
    int u = static_cast<int>(stepCos * fromX - stepSin * fromY + centreX - kHalf);
    int v = static_cast<int>(stepSin * fromX + stepCos * fromY + centreY - kHalf);
    uint32_t* out = Row(target, y);
    // Only the target pixels between `first` and `end` land on the picture.
    const Span onPicture = Within(u, stepCos, w, target.w).Cut(Within(v, stepSin, h, target.w));
    std::fill(out, out + onPicture.first, 0u);
    std::fill(out + std::max(onPicture.first, onPicture.end), out + target.w, 0u);
    u += onPicture.first * stepCos;
    v += onPicture.first * stepSin;
    int x = onPicture.first;
    if (runs) {
      while (x < onPicture.end) {
        const int n = std::min(onPicture.end - x, RunLength(u, v, stepCos - along * kFixedOne, stepSin));
        CopyStepping(origin + (u >> 16) * across + (v >> 16) * down, along * across, out + x, n);
        x += n, u += n * stepCos, v += n * stepSin;
      }
    } else {
      for (; x < onPicture.end; ++x, u += stepCos, v += stepSin)
        std::memcpy(out + x, origin + (u >> 16) * across + (v >> 16) * down, 4);
    }
  }
}

}  // namespace eng
