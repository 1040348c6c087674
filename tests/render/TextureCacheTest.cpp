// The picture cache: size buckets, one raster per bucket, PNGs loaded once, the memory budget.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/SvgTextureCache.h"
#include "tests/render/RenderScene.h"

namespace lk::test {
namespace {

TEST(TextureSizeBucket, CoversTheSizeWithAtMostAQuarterToSpare) {
  std::set<int> bucketsFrom40To80;
  for (int n = 1; n <= 5000; ++n) {
    int b = eng::TextureSizeBucket(n);
    ASSERT_GE(b, n);
    // The quarter is whole-number division, so 33 may go up to 41. For 1 to 3 it adds nothing, and
    // the floor of 4 is what lets them round up.
    ASSERT_LE(b, std::max(4, n + n / 4)) << n;
    // Without this, asking for a raster at a bucket's own size would land in a larger bucket.
    ASSERT_EQ(eng::TextureSizeBucket(b), b) << "a bucket is its own bucket";
    if (n >= 40 && n <= 80) bucketsFrom40To80.insert(b);
  }
  EXPECT_LE(bucketsFrom40To80.size(), 6u) << "doubling a size crosses only a few buckets";
}

TEST(TextureCache, SizesInOneBucketShareOneRaster) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  SDL_Texture* a = cache.Get("Sprites/square", 33, 33);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.Get("Sprites/square", 38, 36), a);
  EXPECT_EQ(cache.Loads(), 1u);
  // The bucket holding 33 can be no larger than 41, so 47 is bound to need another raster.
  SDL_Texture* larger = cache.Get("Sprites/square", 47, 47);
  EXPECT_NE(larger, a);
  EXPECT_EQ(cache.Get("Sprites/square", 33, 33), a) << "the first raster is still cached";
  EXPECT_EQ(cache.Loads(), 2u);
}

TEST(TextureCache, AnimatedScaleReusesAFewRasters) {
  RenderScene s;
  auto* sprite = s.Sprite("Sprites/square", {4, 4});
  // The width grows from 40 to 60 px over 61 frames. A raster for each new size would far exceed
  // the four loads allowed below.
  for (int frame = 0; frame <= 60; ++frame) {
    sprite->gameObject().SetLocalScale(1.0f + 0.5f * static_cast<float>(frame) / 60.0f);  // 40 → 60 px
    s.runner.Render();
  }
  EXPECT_LE(s.runner.Textures().Loads(), 4u);
  // At 60 px the square reaches 30 px either side of x = 50, so 28 px out is inside it and 32 px
  // out is background. The pair of checks shows that a raster larger than the sprite is still
  // scaled to the sprite's size.
  EXPECT_TRUE(Near(s.runner.PixelAt(50 - 28, 100), kWhite)) << "drawn at its final 60 px";
  EXPECT_TRUE(Near(s.runner.PixelAt(50 - 32, 100), kBlack));
}

TEST(TextureCache, PicturesPreparedTogetherAreTheOnesAskedForOneByOne) {
  // Rasterised side by side first, or each when asked: the same rasters, each made once, a
  // picture of other proportions (wide) at the width its proportions need.
  const std::vector<std::pair<std::string, std::pair<int, int>>> wanted = {
      {"Sprites/square", {33, 33}}, {"Sprites/wide", {40, 40}},  {"Sprites/halves", {60, 30}},
      {"Sprites/green", {8, 8}},    {"Sprites/missing", {8, 8}}, {"Sprites/broken", {20, 20}}};
  // Each scene has its own cache, so neither run can find the other's rasters and the two load
  // counts can be compared at the end.
  RenderScene prepared, alone;
  eng::LogCapture log;
  prepared.runner.Textures().BeginFrame();
  // Has to come before the Get calls, or they would make the rasters themselves and nothing
  // prepared would be tested.
  prepared.runner.Textures().Prepare(wanted);
  alone.runner.Textures().BeginFrame();
  for (const auto& [image, size] : wanted) {
    SDL_Texture* a = prepared.runner.Textures().Get(image, size.first, size.second);
    SDL_Texture* b = alone.runner.Textures().Get(image, size.first, size.second);
    // A picture that cannot be had must come back null from both caches; such an entry has no size
    // to compare and is skipped.
    ASSERT_EQ(a == nullptr, b == nullptr) << image;
    if (!a) continue;
    int aw = 0, ah = 0, bw = 0, bh = 0;
    SDL_QueryTexture(a, nullptr, nullptr, &aw, &ah);
    SDL_QueryTexture(b, nullptr, nullptr, &bw, &bh);
    EXPECT_EQ(aw, bw) << image;
    EXPECT_EQ(ah, bh) << image;
  }
  EXPECT_EQ(prepared.runner.Textures().Loads(), alone.runner.Textures().Loads());
}

TEST(TextureCache, PngIsLoadedOnceForEverySize) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  SDL_Texture* small = cache.Get("Sprites/green", 4, 4);
  ASSERT_NE(small, nullptr);
  // The shape differs as well as the size, yet the same texture comes back: a PNG has fixed
  // pixels, so a larger request gains nothing from another load.
  EXPECT_EQ(cache.Get("Sprites/green", 400, 100), small);
  EXPECT_EQ(cache.Loads(), 1u);
}

TEST(TextureCache, OneStringAskingForPictureAfterPictureGetsEachItsOwn) {
  // A sprite asks by its own path string every frame; when the string changes, so does the picture.
  RenderScene s;
  auto& cache = s.runner.Textures();
  // The same string object is passed throughout and only its contents change, so a cache that
  // recognised a caller by the string's address alone would return the previous picture.
  std::string path = "Sprites/square";
  SDL_Texture* square = cache.Get(path, 33, 33);
  ASSERT_NE(square, nullptr);
  path = "Sprites/green";
  SDL_Texture* green = cache.Get(path, 33, 33);
  ASSERT_NE(green, nullptr);
  EXPECT_NE(green, square);
  path = "Sprites/missing";
  EXPECT_EQ(cache.Get(path, 33, 33), nullptr);
  path = "Sprites/square";
  EXPECT_EQ(cache.Get(path, 33, 33), square);
  path = "Sprites/squar";
  EXPECT_EQ(cache.Get(path, 33, 33), nullptr) << "a path that begins like another is another";
  // Only square and green count. The return to square is served from the cache, and the two paths
  // that yield nothing add no load.
  EXPECT_EQ(cache.Loads(), 2u);
}

TEST(TextureCache, RasterCoversTheDrawnSizeWhateverThePictureProportions) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  // wide.svg is twice as wide as tall: to be 40 px tall its raster must be 80 px wide.
  ASSERT_NE(cache.Get("Sprites/wide", 40, 40), nullptr);
  EXPECT_EQ(cache.TextureCount(), 1u);
  // Only the 80 by 40 raster is counted, at four bytes a pixel: 12,800 bytes. The one made for
  // measuring is not kept.
  EXPECT_EQ(cache.BytesInUse(), 80u * 40u * 4u);
  ASSERT_NE(cache.Get("Sprites/wide", 40, 40), nullptr);
  EXPECT_EQ(cache.Loads(), 2u) << "measured once, then cached";
}

TEST(TextureCache, OverBudgetTheLeastRecentlyUsedGoesFirst) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  cache.SetBudget(2 * 40 * 40 * 4);  // room for two 40 px rasters
  // Every request gets a frame of its own, because rasters used in the current frame are not
  // dropped even over budget. The assertion leaves only the lambda, not the test.
  auto frame = [&](const char* image) {
    cache.BeginFrame();
    ASSERT_NE(cache.Get(image, 40, 40), nullptr);
  };
  frame("Sprites/square");
  frame("Sprites/quadrants");
  frame("Sprites/square");  // square is now the more recently used
  // A third raster of 6,400 bytes would make 19,200 against a budget of 12,800, so one has to go.
  // Quadrants was last used in the second frame, square in the third.
  frame("Sprites/halves");  // quadrants goes
  EXPECT_EQ(cache.TextureCount(), 2u);
  EXPECT_LE(cache.BytesInUse(), 2u * 40 * 40 * 4);
  // Square is asked for before quadrants because reloading quadrants goes over budget again and
  // may push out another raster.
  frame("Sprites/square");
  EXPECT_EQ(cache.Loads(), 3u) << "square stayed";
  frame("Sprites/quadrants");
  EXPECT_EQ(cache.Loads(), 4u) << "quadrants was dropped";
}

TEST(TextureCache, TexturesOfTheCurrentFrameStayEvenOverBudget) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  // One byte is less than any raster needs, so the cache is over budget from the first picture on.
  cache.SetBudget(1);
  cache.BeginFrame();
  SDL_Texture* square = cache.Get("Sprites/square", 40, 40);
  cache.Get("Sprites/quadrants", 40, 40);
  cache.Get("Sprites/halves", 40, 40);
  EXPECT_EQ(cache.TextureCount(), 3u);
  // The same pointer shows that a texture handed out earlier in the frame is still valid after
  // later requests.
  EXPECT_EQ(cache.Get("Sprites/square", 40, 40), square);
  cache.BeginFrame();
  cache.Get("Sprites/halves", 40, 40);
  cache.Get("Sprites/wide", 40, 40);
  // Halves and wide remain, both used in this frame; square and quadrants were last used in the
  // one before.
  EXPECT_EQ(cache.TextureCount(), 2u) << "a later frame drops what it has not used";
}

TEST(TextureCache, ASteadySizeKeepsOnlyItsExactRaster) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  // Counting from 0 through kSteadyFrames + 1 gives kSteadyFrames + 2 frames of the same size,
  // enough for the switch to the exact raster to have happened by the last one.
  for (uint64_t frame = 0; frame <= eng::SvgTextureCache::kSteadyFrames + 1; ++frame) {
    cache.BeginFrame();
    cache.Get("Sprites/square", 33, 33);
  }
  EXPECT_EQ(cache.Loads(), 2u) << "the bucket's raster, then the exact one";
  EXPECT_EQ(cache.TextureCount(), 1u) << "the bucket's raster is not held as well";
  // 4,356 bytes. The bucket's raster would be larger, since 33 shares its bucket with 38.
  EXPECT_EQ(cache.BytesInUse(), 33u * 33u * 4u);
}

TEST(TextureCache, ASteadyStretchedSizeGetsARasterOfThatShape) {
  RenderScene s;
  auto& cache = s.runner.Textures();
  SDL_Texture* texture = nullptr;
  for (uint64_t frame = 0; frame <= eng::SvgTextureCache::kSteadyFrames + 1; ++frame) {
    cache.BeginFrame();
    // Overwritten in every frame, so the size checked below is that of the last texture, once the
    // size has become steady. A raster in the square's own proportions would have to be at least
    // 61 by 61 to cover 61 by 23.
    texture = cache.Get("Sprites/square", 61, 23);
  }
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 61);
  EXPECT_EQ(h, 23) << "a square drawn 61 x 23 is stretched once, not in every frame";
}

}  // namespace
}  // namespace lk::test
