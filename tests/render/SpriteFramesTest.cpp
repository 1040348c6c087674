// Frames of turned and scaled copies: drawn from its frame, a copy puts down the very pixels the
// software renderer puts down drawing it turned or scaled, and it can then be cut like a plain one.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <string>

#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/SpriteFrames.h"
#include "engine/sdl/TextureGenerations.h"

namespace lk::test {
namespace {

/// A software renderer on a 320 × 320 surface, a background of varied colours to blend over, and
/// a 61 × 37 picture with every kind of alpha (clear, opaque, in between) in irregular patches,
/// made as a texture whose pixels can be read (as the game's pictures are in software) or not.
struct Bench {
  explicit Bench(bool readable = false) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 320, 320, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    background = SDL_CreateRGBSurfaceWithFormat(0, 320, 320, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* back = static_cast<Uint32*>(background->pixels);
    for (int i = 0; i < 320 * 320; ++i) back[i] = 0xff000000u | ((static_cast<Uint32>(i) * 2654435761u) >> 8);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 61, 37, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* p = static_cast<Uint32*>(picture->pixels);
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x) {
        Uint32 alpha = (x / 7 + y / 5) % 3 == 0 ? 0 : (x + y) % 4 == 0 ? 255 : static_cast<Uint32>(40 + 3 * x);
        p[y * picture->w + x] = alpha << 24 | static_cast<Uint32>(x * 4) << 16 | static_cast<Uint32>(y * 6) << 8 | 0x55;
      }
    texture = readable ? eng::ReadableTexture(renderer, picture) : SDL_CreateTextureFromSurface(renderer, picture);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_FreeSurface(picture);
  }
  ~Bench() {
    frames.Release();
    generations.Destroy(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(background);
    SDL_FreeSurface(surface);
  }
  /// A copy of the whole picture at `dest`, untinted.
  eng::SpriteDraw WholePicture(SDL_FRect dest) const {
    eng::SpriteDraw plan;
    plan.texture = texture;
    plan.source = {0, 0, 61, 37};
    plan.dest = dest;
    plan.tint = {255, 255, 255, 255};
    return plan;
  }
  /// The picture after drawing the plan over the background, cut to `area` when given.
  std::vector<Uint32> Draw(const eng::SpriteDraw& plan, const SDL_Rect* area = nullptr) {
    std::memcpy(surface->pixels, background->pixels, static_cast<size_t>(surface->pitch) * surface->h);
    eng::DrawList list(generations);
    list.Clear({}, true);
    list.AddSprite(&plan, plan);
    eng::DrawListCalls(renderer, list, true, area);
    SDL_RenderFlush(renderer);
    const auto* pixels = static_cast<const Uint32*>(surface->pixels);
    return {pixels, pixels + 320 * 320};
  }

  SDL_Surface* surface = nullptr;
  SDL_Surface* background = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  eng::TextureGenerations generations;
  eng::SpriteFrames frames{generations};
};

struct Copy {
  const char* what;
  SDL_Rect source;
  SDL_FRect dest;
  SDL_FPoint centre;
  float rotation;
  int flip;
  Uint8 alpha;
};

size_t Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  size_t n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(SpriteFrames, DrawTheVeryPixelsOfATurnedOrScaledCopy) {
  const Copy copies[] = {
      {"a slight turn", {0, 0, 61, 37}, {100.4f, 90.7f, 61, 37}, {10.3f, 5.6f}, 1.37f, 0, 200},
      {"a slight turn the other way", {0, 0, 61, 37}, {100, 90, 61, 37}, {0, 0}, -0.41f, 0, 255},
      {"a steep turn, centred", {0, 0, 61, 37}, {120.5f, 120.5f, 61, 37}, {30.5f, 18.5f}, 37.5f, 0, 160},
      {"a quarter turn, scaled", {0, 0, 61, 37}, {150.2f, 80.9f, 80.6f, 44.2f}, {40.3f, 22.1f}, 90, 0, 180},
      {"three quarters, scaled down", {0, 0, 61, 37}, {150, 80, 50, 30}, {25.5f, 15}, -90, 0, 255},
      {"a half turn", {0, 0, 61, 37}, {60, 200, 61, 37}, {30, 18}, 180, 0, 255},
      {"mirrored, turned", {0, 0, 61, 37}, {40.6f, 40.2f, 61, 37}, {30, 18}, 12, SDL_FLIP_HORIZONTAL, 220},
      {"mirrored upside down", {0, 0, 61, 37}, {40, 40, 61, 37}, {0, 0}, 0, SDL_FLIP_VERTICAL, 255},
      {"turned and scaled", {0, 0, 61, 37}, {200.3f, 200.8f, 90.4f, 55.1f}, {45.2f, 27.5f}, -8.25f, 0, 128},
      {"part of it, turned", {10, 0, 40, 37}, {90, 150, 40, 37}, {20, 18}, 5, 0, 255},
      {"scaled up, upright", {0, 0, 61, 37}, {30.7f, 220.4f, 75.3f, 46.6f}, {}, 0, 0, 190},
      {"scaled down, upright", {0, 0, 61, 37}, {230.2f, 20.9f, 40.5f, 24.2f}, {}, 0, 0, 255},
      {"scaled, off the edge", {0, 0, 61, 37}, {290.5f, 300.1f, 70.2f, 40.7f}, {}, 0, 0, 230},
      {"turned, off the edge", {0, 0, 61, 37}, {-20.3f, -10.6f, 61, 37}, {0, 0}, -3, 0, 255},
  };
  for (bool readable : {false, true}) {
    Bench b(readable);
    for (const Copy& c : copies) {
      SCOPED_TRACE(std::string(c.what) + (readable ? ", a picture whose pixels can be read" : ""));
      eng::SpriteDraw plan;
      plan.texture = b.texture;
      plan.source = c.source;
      plan.dest = c.dest;
      plan.centre = c.centre;
      plan.rotation = c.rotation;
      plan.flip = c.flip;
      plan.tint = {255, 230, 200, c.alpha};
      const std::vector<Uint32> turnedOrScaled = b.Draw(plan);

      eng::SpriteDraw plain = plan;
      ASSERT_TRUE(b.frames.MakePlain(b.renderer, plain));
      EXPECT_TRUE(eng::CopiesExactlyInPart(plain));
      EXPECT_EQ(Differences(b.Draw(plain), turnedOrScaled), 0u);
      // Cut to a part of it, it draws that part of the same picture.
      SDL_Rect area{static_cast<int>(c.dest.x) + 7, static_cast<int>(c.dest.y) + 5, 23, 19};
      std::vector<Uint32> cut = b.Draw(plain, &area);
      size_t wrong = 0;
      for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
          if (x >= 0 && y >= 0 && x < 320 && y < 320) wrong += cut[y * 320 + x] != turnedOrScaled[y * 320 + x];
      EXPECT_EQ(wrong, 0u);
    }
  }
}

TEST(SpriteFrames, AHeldPoseIsMadeOnceAndGoesWhenNoLongerDrawn) {
  Bench b;
  eng::SpriteDraw plan = b.WholePicture({50.5f, 60.25f, 61, 37});
  plan.centre = {3, 4};
  plan.rotation = 2.5f;
  eng::SpriteDraw first = plan, again = plan;
  ASSERT_TRUE(b.frames.MakePlain(b.renderer, first));
  b.frames.EndFrame();
  ASSERT_TRUE(b.frames.MakePlain(b.renderer, again));
  EXPECT_EQ(again.texture, first.texture) << "the same pose again: the same frame";
  EXPECT_EQ(b.frames.Count(), 1u);
  plan.rotation = 2.6f;
  eng::SpriteDraw next = plan;
  ASSERT_TRUE(b.frames.MakePlain(b.renderer, next));
  EXPECT_NE(next.texture, first.texture);
  EXPECT_FALSE(b.frames.MakePlain(b.renderer, again)) << "a plain copy needs no frame";
  for (uint64_t i = 0; i <= eng::SpriteFrames::kUnusedFrames + 1; ++i) b.frames.EndFrame();
  EXPECT_EQ(b.frames.Count(), 0u);
  EXPECT_EQ(b.frames.BytesInUse(), 0u);
}

TEST(SpriteFrames, AQuarterTurnKeepsOneFrameWhereverItTurnsAbout) {
  // A halo turned a quarter breathes: its centre moves by fractions of a pixel, its pixels do not.
  Bench b;
  eng::SpriteDraw plan = b.WholePicture({});
  plan.rotation = -90;
  plan.tint.a = 200;
  SDL_Texture* shared = nullptr;
  for (SDL_FPoint centre : {SDL_FPoint{30.2f, 18.7f}, SDL_FPoint{30.9f, 18.1f}, SDL_FPoint{29.6f, 19.4f}}) {
    plan.dest = {140.3f - centre.x, 150.6f - centre.y, 61, 37};
    plan.centre = centre;
    const std::vector<Uint32> turned = b.Draw(plan);
    eng::SpriteDraw plain = plan;
    ASSERT_TRUE(b.frames.MakePlain(b.renderer, plain));
    EXPECT_EQ(Differences(b.Draw(plain), turned), 0u) << "about " << centre.x << ", " << centre.y;
    if (!shared) shared = plain.texture;
    EXPECT_EQ(plain.texture, shared);
    b.frames.EndFrame();
  }
  EXPECT_EQ(b.frames.Count(), 1u);
}

TEST(SpriteFrames, ANewSwayPoseReplacesTheLastButSizesThatComeBackStay) {
  Bench b;
  eng::SpriteDraw sway = b.WholePicture({50.5f, 60.25f, 61, 37}), breath = sway;
  sway.centre = {3, 4};
  for (int pose = 1; pose <= 5; ++pose) {
    eng::SpriteDraw turned = sway, scaled = breath;
    turned.rotation = -0.3f * static_cast<float>(pose);
    scaled.dest.w = 61.0f + static_cast<float>(pose);
    ASSERT_TRUE(b.frames.MakePlain(b.renderer, turned));
    ASSERT_TRUE(b.frames.MakePlain(b.renderer, scaled));
    b.frames.EndFrame();
  }
  // The sizes before the last stay for when the breath comes back; of the poses, only the last.
  EXPECT_EQ(b.frames.Count(), 5u + 1u);
}

TEST(SpriteFrames, ANewSwayPoseIsWrittenWhereTheLastWasAndNotTakenForIt) {
  Bench b;
  eng::SpriteDraw sway = b.WholePicture({50.5f, 60.25f, 61, 37});
  sway.centre = {30, 18};
  sway.tint.a = 210;
  SDL_Texture* memory = nullptr;
  uint64_t generation = 0;
  for (float rotation : {1.1f, 1.3f, -0.7f, -1.2f}) {
    SCOPED_TRACE(rotation);
    eng::SpriteDraw turned = sway;
    turned.rotation = rotation;
    const std::vector<Uint32> drawnTurned = b.Draw(turned);
    eng::SpriteDraw plain = turned;
    ASSERT_TRUE(b.frames.MakePlain(b.renderer, plain));
    EXPECT_EQ(Differences(b.Draw(plain), drawnTurned), 0u);
    if (memory) {
      EXPECT_EQ(plain.texture, memory) << "the pose before's memory, written anew";
      EXPECT_NE(b.generations.Of(plain.texture), generation)
          << "a list of the pose before does not take it for this one";
    }
    memory = plain.texture;
    generation = b.generations.Of(plain.texture);
    b.frames.EndFrame();
  }
  EXPECT_EQ(b.frames.Count(), 1u);
}

TEST(SpriteFrames, ASwayIsReadBackOnceWhileAnotherPictureBreathes) {
  // A light sways into a new pose every frame while a halo, turned a quarter, breathes through
  // new sizes: the light's picture is read back from its texture once, the halo's at each size.
  Bench b;
  SDL_Surface* halo = SDL_CreateRGBSurfaceWithFormat(0, 24, 12, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(halo, nullptr, 0x80ff8040);
  SDL_Texture* haloTexture = SDL_CreateTextureFromSurface(b.renderer, halo);
  SDL_FreeSurface(halo);
  eng::SpriteDraw sway = b.WholePicture({50.5f, 60.25f, 61, 37});
  sway.centre = {30, 0};
  eng::SpriteDraw breath;
  breath.texture = haloTexture;
  breath.source = {0, 0, 24, 12};
  breath.rotation = 90;
  breath.tint = {255, 255, 255, 255};
  constexpr int kFrames = 6;
  for (int frame = 1; frame <= kFrames; ++frame) {
    eng::SpriteDraw turned = sway, scaled = breath;
    turned.rotation = 0.4f * static_cast<float>(frame);
    scaled.dest = {200, 200, 24.0f + static_cast<float>(frame), 12};
    ASSERT_TRUE(b.frames.MakePlain(b.renderer, turned));
    ASSERT_TRUE(b.frames.MakePlain(b.renderer, scaled));
    b.frames.EndFrame();
  }
  EXPECT_EQ(b.frames.ReadBacks(), 1u + kFrames);
  b.frames.Release();
  b.generations.Destroy(haloTexture);
}

}  // namespace
}  // namespace lk::test
