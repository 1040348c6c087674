#include "engine/sdl/PictureTurn.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

const uint32_t* Row(const SDL_Surface& s, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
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
  auto sample = [&](int x, int y) {
    if (mirrorX) x = w - 1 - x;
    if (mirrorY) y = h - 1 - y;
    return Row(source, y)[x];
  };
  const int quarters = QuarterTurns(angleDeg);
  if (quarters >= 0) {
    // Every pixel moves to its place; nothing is sampled.
    for (int y = 0; y < target.h; ++y) {
      uint32_t* out = Row(target, y);
      for (int x = 0; x < target.w; ++x) {
        switch (quarters) {
          case 0: out[x] = sample(x, y); break;
          case 1: out[x] = sample(y, h - 1 - x); break;
          case 2: out[x] = sample(w - 1 - x, h - 1 - y); break;
          default: out[x] = sample(w - 1 - y, x); break;
        }
      }
    }
    return;
  }
  // Each target pixel's centre is turned back onto the picture in 16.16 fixed point, stepping
  // along the row, and takes the pixel it lands in.
  const double rad = angleDeg * kRadiansPerDegree;
  const int stepSin = static_cast<int>(-std::sin(rad) * 65536.0), stepCos = static_cast<int>(std::cos(rad) * 65536.0);
  const int centreX = static_cast<int>(centre.x * 65536.0), centreY = static_cast<int>(centre.y * 65536.0);
  const SDL_Rect area = TurnedArea(w, h, angleDeg, centre);
  constexpr int kHalf = 1 << 15;
  for (int y = 0; y < target.h; ++y) {
    double fromX = area.x + 0.5 - centre.x, fromY = area.y + y + 0.5 - centre.y;
    int u = static_cast<int>(stepCos * fromX - stepSin * fromY + centreX - kHalf);
    int v = static_cast<int>(stepSin * fromX + stepCos * fromY + centreY - kHalf);
    uint32_t* out = Row(target, y);
    for (int x = 0; x < target.w; ++x, u += stepCos, v += stepSin) {
      int sx = u >> 16, sy = v >> 16;
      out[x] =
          static_cast<unsigned>(sx) < static_cast<unsigned>(w) && static_cast<unsigned>(sy) < static_cast<unsigned>(h)
              ? sample(sx, sy)
              : 0;
    }
  }
}

}  // namespace eng
