// Turning a picture's pixels: the turn puts down, pixel for pixel, what SDL's software renderer
// puts down for the same turned and mirrored copy, whatever the size, angle and centre.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/sdl/PictureTurn.h"

namespace lk::test {
namespace {

struct Turn {
  int w, h;
  double angle;
  SDL_FPoint centre;
  int flip;
};

/// A picture of random pixels (every alpha, clear included) with rows wider than the picture.
SDL_Surface* RandomPicture(int w, int h, uint32_t seed) {
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, w + 3, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::mt19937 random(seed);
  auto* p = static_cast<uint32_t*>(wide->pixels);
  for (int i = 0; i < wide->pitch / 4 * h; ++i) p[i] = static_cast<uint32_t>(random());
  // The same pixels seen as a w × h picture whose rows lie wide->pitch bytes apart.
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormatFrom(wide->pixels, w, h, 32, wide->pitch, SDL_PIXELFORMAT_ARGB8888);
  picture->userdata = wide;
  return picture;
}

void FreePicture(SDL_Surface* picture) {
  SDL_FreeSurface(static_cast<SDL_Surface*>(picture->userdata));
  SDL_FreeSurface(picture);
}

/// How many pixels differ between the renderer's turned copy and TurnPixels' (outside the turned
/// area the renderer's target must stay clear).
int Differences(const Turn& t, uint32_t seed) {
  SDL_Surface* picture = RandomPicture(t.w, t.h, seed);
  const SDL_Rect area = eng::TurnedArea(t.w, t.h, t.angle, t.centre);
  // The copy goes where its turned area lies well inside the renderer's target.
  const int left = 4 - area.x, top = 4 - area.y, size = 8 + std::max(area.w, area.h);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const SDL_FRect dest{static_cast<float>(left), static_cast<float>(top), static_cast<float>(t.w),
                       static_cast<float>(t.h)};
  SDL_RenderCopyExF(renderer, texture, nullptr, &dest, t.angle, &t.centre, static_cast<SDL_RendererFlip>(t.flip));
  SDL_RenderFlush(renderer);

  SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(turned, nullptr, 0x12345678);  // every pixel must be written
  eng::TurnPixels(*picture, *turned, t.angle, t.centre, t.flip & SDL_FLIP_HORIZONTAL, t.flip & SDL_FLIP_VERTICAL);
  int wrong = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const int ax = x - 4, ay = y - 4;
      const bool inside = ax >= 0 && ay >= 0 && ax < area.w && ay < area.h;
      const uint32_t drawn = static_cast<const uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x];
      const uint32_t mine = inside ? static_cast<const uint32_t*>(turned->pixels)[ay * turned->pitch / 4 + ax] : 0;
      wrong += drawn != mine;
    }
  SDL_FreeSurface(turned);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  FreePicture(picture);
  return wrong;
}

std::string Describe(const Turn& t) {
  return std::to_string(t.w) + "x" + std::to_string(t.h) + " by " + std::to_string(t.angle) + " about " +
         std::to_string(t.centre.x) + ", " + std::to_string(t.centre.y) + " flip " + std::to_string(t.flip);
}

TEST(PictureTurn, PutsDownWhatTheRendererPutsDown) {
  const Turn turns[] = {
      // Quarter turns move pixels, mirrored or not, about any centre.
      {61, 37, 90, {30.5f, 18.5f}, 0},
      {61, 37, -90, {3.2f, 30.7f}, SDL_FLIP_HORIZONTAL},
      {61, 37, 180, {0, 0}, SDL_FLIP_VERTICAL},
      {61, 37, 270, {61, 37}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
      {40, 23, 0, {5, 5}, SDL_FLIP_HORIZONTAL},
      {1, 9, 90, {0.5f, 4.5f}, 0},
      // Slight turns either way (a sway): samples in long runs along a row, mirrored too.
      {355, 558, -1.3875, {-0.134583f, -0.423981f}, 0},
      {355, 558, 1.425, {177.5f, 279}, 0},
      {200, 120, 0.3, {100, 60}, SDL_FLIP_HORIZONTAL},
      {200, 120, -0.05, {-40, 300}, SDL_FLIP_VERTICAL},
      {97, 211, 2.9, {48.5f, 0}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL},
      // Near a half turn: runs that walk a row backwards.
      {120, 80, 179.2, {60, 40}, 0},
      {120, 80, -181.5, {10.7f, 70.1f}, SDL_FLIP_HORIZONTAL},
      // Steep and near-quarter turns: a sample from a new row at nearly every pixel.
      {61, 37, 37.5, {30.5f, 18.5f}, 0},
      {61, 37, 89.6, {30.5f, 18.5f}, SDL_FLIP_VERTICAL},
      {80, 50, -45, {0, 0}, 0},
      {80, 50, 123.4, {90, -20}, SDL_FLIP_HORIZONTAL},
      {80, 50, 271.3, {40, 25}, 0},
      {3, 2, 12, {1.5f, 1}, 0},
      {1, 1, 33, {0.5f, 0.5f}, 0},
  };
  uint32_t seed = 1;
  for (const Turn& t : turns) {
    SCOPED_TRACE(Describe(t));
    EXPECT_EQ(Differences(t, seed++), 0);
  }
}

TEST(PictureTurn, PutsDownWhatTheRendererPutsDownAtRandom) {
  // Sizes, angles (sways, steep turns, near quarters), centres inside and outside, every mirror.
  std::mt19937 random(7);
  for (int i = 0; i < 150; ++i) {
    Turn t;
    t.w = 1 + static_cast<int>(random() % 90);
    t.h = 1 + static_cast<int>(random() % 90);
    const double near[] = {0, 90, 180, -90};
    const double spread = i % 3 == 0 ? 720 : 4;
    t.angle = near[random() % 4] + std::uniform_real_distribution<double>(-spread / 2, spread / 2)(random);
    t.centre = {std::uniform_real_distribution<float>(-0.5f * t.w, 1.5f * t.w)(random),
                std::uniform_real_distribution<float>(-0.5f * t.h, 1.5f * t.h)(random)};
    t.flip = static_cast<int>(random() % 4);
    SCOPED_TRACE(Describe(t));
    EXPECT_EQ(Differences(t, static_cast<uint32_t>(i) + 100), 0);
  }
}

}  // namespace
}  // namespace lk::test
