// Quads in software: those the renderer draws as triangles give, cut to any part, the pixels they
// give drawn whole, so a call of them may be drawn in parts; an upright quad in one colour it draws
// as a scaled copy, which is sampled anew when cut, so a call holding one is drawn whole.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/QuadCopies.h"
#include "engine/sdl/TextureGeneration.h"

namespace lk::test {
namespace {

constexpr int kSize = 160;

/// A software renderer on a surface over a background of varied colours, and a small picture of
/// varied colours and alphas to stretch over quads.
struct QuadBench {
  QuadBench() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 13, 9, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(picture->pixels);
    for (int i = 0; i < 13 * 9; ++i) p[i] = (static_cast<Uint32>(i) * 2654435761u) | 0x40000000u;
    texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
  }
  ~QuadBench() {
    eng::DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  /// The picture after drawing the list over the background, whole or part by part on a grid of
  /// uneven parts.
  std::vector<Uint32> Draw(const eng::DrawList& list, bool inParts) {
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int i = 0; i < kSize * kSize; ++i) pixels[i] = 0xff000000u | ((static_cast<Uint32>(i) * 40503u) >> 4);
    if (!inParts) {
      eng::DrawListCalls(renderer, list, true);
    } else {
      for (int y = 0; y < kSize; y += 23)
        for (int x = 0; x < kSize; x += 17) {
          SDL_Rect part{x, y, 17, 23};
          eng::DrawListCalls(renderer, list, true, &part);
        }
    }
    SDL_RenderFlush(renderer);
    return {pixels, pixels + kSize * kSize};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
};

struct QuadCase {
  const char* what;
  SDL_FPoint corners[4];  ///< in order around the quad, as lines and particles list them
  bool evenColour;        ///< all four corners in one colour (else the last one differs)
  bool textured;
  bool drawnAsCopy;
};

TEST(QuadCopies, OnlyUprightQuadsInOneColourAreCopiesAndTheRestDrawTheSameInParts) {
  const QuadCase cases[] = {
      // A line's piece along a row: its left edge first, then its right edge back.
      {"a stretch of a level line",
       {{20.5f, 30.25f}, {131.5f, 30.25f}, {131.5f, 47.75f}, {20.5f, 47.75f}},
       true,
       true,
       true},
      {"the same without a picture",
       {{20.5f, 30.25f}, {131.5f, 30.25f}, {131.5f, 47.75f}, {20.5f, 47.75f}},
       true,
       false,
       true},
      {"the same with a corner of another colour",
       {{20.5f, 30.25f}, {131.5f, 30.25f}, {131.5f, 47.75f}, {20.5f, 47.75f}},
       false,
       true,
       false},
      {"a stretch of a slanted line",
       {{20.5f, 30.25f}, {131.5f, 60.75f}, {127.5f, 75.25f}, {16.5f, 44.75f}},
       true,
       true,
       false},
      {"a steep line", {{60.2f, 10.1f}, {75.9f, 12.4f}, {60.4f, 150.3f}, {44.6f, 148.0f}}, true, true, false},
      // A particle upright: bottom left, bottom right, top right, top left (the renderer finds no
      // bottom right corner in the second triangle and draws triangles).
      {"an upright particle", {{40.3f, 110.6f}, {95.7f, 110.6f}, {95.7f, 55.2f}, {40.3f, 55.2f}}, true, true, false},
      {"a turned particle", {{40.3f, 100.6f}, {90.7f, 115.6f}, {105.7f, 65.2f}, {55.3f, 50.2f}}, true, true, false},
  };
  QuadBench b;
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Vertex quad[4];
    const SDL_FPoint uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      const Uint8 blue = !c.evenColour && k == 3 ? 40 : 200;
      quad[k] = {c.corners[k], {255, 220, blue, 230}, uvs[k]};
    }
    EXPECT_EQ(eng::DrawnAsCopyInSoftware(quad), c.drawnAsCopy);

    eng::DrawList list;
    list.Clear({});
    list.AddQuads(&c, c.textured ? b.texture : nullptr, false, true, quad, 1);
    ASSERT_EQ(list.Calls().size(), 1u);
    EXPECT_EQ(list.Calls()[0].exactInPart, !c.drawnAsCopy);
    const std::vector<Uint32> whole = b.Draw(list, false);
    const std::vector<Uint32> inParts = b.Draw(list, true);
    if (!c.drawnAsCopy) {
      EXPECT_TRUE(whole == inParts) << "drawn in parts, the same pixels";
    } else if (c.textured) {
      EXPECT_FALSE(whole == inParts) << "a scaled copy cut to parts is sampled anew";
    }
  }
}

}  // namespace
}  // namespace lk::test
