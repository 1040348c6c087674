// Triangles in software: those the renderer draws as triangles or fills give, cut to any part, the
// pixels they give drawn whole, so a call of them may be drawn in parts; a picture on an upright
// rectangle in one colour it copies scaled, which is sampled anew when cut, so such a call is drawn whole.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/QuadCopies.h"
#include "engine/sdl/TextureGenerations.h"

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
    generations.Destroy(texture);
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
  eng::TextureGenerations generations;
};

struct QuadCase {
  const char* what;
  std::vector<SDL_FPoint> corners;  ///< in order around it, drawn as a fan of triangles from the first
  bool evenColour;                  ///< all corners in one colour (else the last one differs)
  bool textured;
  bool rectangle;  ///< the renderer fills it or copies the picture into it as one rectangle
};

TEST(QuadCopies, OnlyPicturesCopiedIntoUprightRectanglesCannotBeDrawnInParts) {
  const QuadCase cases[] = {
      // A line's piece along a row: its left edge first, then its right edge back.
      {"a stretch of a level line",
       {{20.5f, 30.25f}, {131.5f, 30.25f}, {131.5f, 47.75f}, {20.5f, 47.75f}},
       true,
       true,
       true},
      {"the same in plain colour",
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
      {"a filled part of a ring",
       {{80.5f, 80.5f}, {80.5f, 20.5f}, {120.5f, 31.2f}, {140.1f, 70.3f}, {130.7f, 120.9f}},
       true,
       true,
       false},
  };
  QuadBench b;
  for (const QuadCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.corners.size());
    std::vector<SDL_Vertex> corners;
    std::vector<int> fan;
    for (int k = 0; k < n; ++k) {
      const Uint8 blue = !c.evenColour && k == n - 1 ? 40 : 200;
      const SDL_FPoint uv{k == 1 || k == 2 ? 1.0f : 0.0f, k >= 2 ? 1.0f : 0.0f};
      corners.push_back({c.corners[static_cast<size_t>(k)], {255, 220, blue, 230}, uv});
      if (k >= 2) fan.insert(fan.end(), {0, k - 1, k});
    }
    EXPECT_EQ(eng::DrawsRectangles(corners.data(), fan.data(), static_cast<int>(fan.size())), c.rectangle);

    eng::DrawList list(b.generations), quads(b.generations);
    list.Clear({}, true);
    list.AddTriangles(&c, c.textured ? b.texture : nullptr, false, nullptr, corners.data(), n, fan.data(),
                      static_cast<int>(fan.size()));
    const bool copied = c.rectangle && c.textured;
    EXPECT_EQ(list.Calls()[0].exactInPart, !copied);
    if (n == 4) {
      quads.Clear({}, true);
      quads.AddQuads(&c, c.textured ? b.texture : nullptr, false, corners.data(), 1);
      EXPECT_EQ(quads.Calls()[0].exactInPart, !copied) << "listed as a quad";
    }
    const std::vector<Uint32> whole = b.Draw(list, false);
    const std::vector<Uint32> inParts = b.Draw(list, true);
    if (!copied) {
      EXPECT_TRUE(whole == inParts) << "drawn in parts, the same pixels";
    } else {
      EXPECT_FALSE(whole == inParts) << "a scaled copy cut to parts is sampled anew";
    }
  }
}

}  // namespace
}  // namespace lk::test
