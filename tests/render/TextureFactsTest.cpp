// The bands of a mostly clear picture where it is not clear: every pixel that shows lies in one,
// and each band is as narrow as its rows allow, whatever the picture's width and the pixels' places.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/sdl/TextureFacts.h"

namespace lk::test {
namespace {

struct Picture {
  const char* what;
  int w, h;
  /// Shows the pixel at (x, y) (else clear; clear pixels keep their colour, not their alpha).
  bool (*shows)(int x, int y, int w, int h);
};

/// Which pixels of the picture are not clear, and whether every one lies in a band and every
/// band's edge columns hold one (in its rows).
std::string Check(const Picture& p) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(static_cast<uint32_t>(p.w * 131 + p.h));
  auto at = [&](int x, int y) -> uint32_t& {
    return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  };
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      at(x, y) = p.shows(x, y, p.w, p.h) ? 0x01000000u | (static_cast<uint32_t>(random()) & 0xfe000000u)
                                         : static_cast<uint32_t>(random()) & 0x00ffffffu;
  const std::vector<eng::PixelRect> bands = eng::VisibleBands(*surface);
  std::string faults;
  if (bands.empty()) faults += "no bands; ";
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      if (!(at(x, y) & 0xff000000u)) continue;
      bool inside = false;
      for (const eng::PixelRect& b : bands) inside |= x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
      if (!inside) faults += "pixel " + std::to_string(x) + "," + std::to_string(y) + " outside; ";
    }
  for (const eng::PixelRect& b : bands) {
    bool left = false, right = false;
    for (int y = b.y; y < b.y + b.h; ++y) {
      left |= (at(b.x, y) & 0xff000000u) != 0;
      right |= (at(b.x + b.w - 1, y) & 0xff000000u) != 0;
    }
    if (!left || !right) faults += "band at row " + std::to_string(b.y) + " wider than its pixels; ";
  }
  SDL_FreeSurface(surface);
  return faults;
}

TEST(VisibleBands, HoldEveryPixelThatShowsAndNoMore) {
  const Picture pictures[] = {
      {"a thin slanted beam", 355, 558, [](int x, int y, int, int) { return x >= y / 2 && x < y / 2 + 9; }},
      {"one pixel", 97, 64, [](int x, int y, int, int) { return x == 61 && y == 33; }},
      {"the first and last columns of rows", 41, 50,
       [](int x, int y, int w, int) { return y > 20 && y < 30 && (x == 0 || x == w - 1); }},
      {"a blob in a narrow picture", 7, 90, [](int x, int y, int, int) { return x == 3 && y > 40 && y < 44; }},
      {"pixels at the ends of eight-pixel runs", 128, 48,
       [](int x, int y, int, int) {
         return (y == 5 && x == 71) || (y == 6 && x == 72) || (y == 30 && x == 7) || (y == 31 && x == 120);
       }},
      {"a triangle, its rows ending anywhere", 203, 160, [](int x, int y, int, int) { return x < y / 3 + 2; }},
  };
  for (const Picture& p : pictures) EXPECT_EQ(Check(p), "") << p.what;
}

}  // namespace
}  // namespace lk::test
