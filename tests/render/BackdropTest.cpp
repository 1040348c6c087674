// The backdrop: in software, the still back of the picture is composed once and copied; any
// change to what it holds must show in the very frame it happens, as if drawn afresh.
#include <gtest/gtest.h>

#include <functional>

#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SvgTextureCache.h"
#include "tests/render/RenderScene.h"

namespace lk::test {
namespace {

using eng::Pixel;

/// A red square at the back (pixels 10-90 across, 60-140 down) and a small white one in front
/// that moves a pixel every frame along y = 50.
struct MovingScene {
  MovingScene() {
    back = s.Sprite("Sprites/square", {8, 8});
    back->color = {1, 0, 0, 1};
    front = s.Sprite("Sprites/square", {1, 1});
    front->order = 5;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      front->gameObject().SetPosition({-4.0f + 0.1f * static_cast<float>(step++ % 80), 5, 0});
      s.runner.Render();
    }
  }
  uint64_t Compositions() const { return s.runner.Drawing().GetBackdrop().Compositions(); }

  RenderScene s;
  eng::SpriteRenderer* back = nullptr;
  eng::SpriteRenderer* front = nullptr;
  int step = 0;
};

/// Frames until every raster has its steady size and the backdrop has taken it in.
constexpr int kSettle = static_cast<int>(eng::SvgTextureCache::kSteadyFrames + eng::Backdrop::kStillFrames) + 5;

TEST(Backdrop, StillBackIsComposedOnceWhileTheFrontMoves) {
  MovingScene m;
  m.Frames(kSettle);
  const uint64_t composed = m.Compositions();
  EXPECT_GE(composed, 1u);
  m.Frames(60);
  EXPECT_EQ(m.Compositions(), composed) << "not composed again";
  EXPECT_TRUE(Near(m.s.runner.PixelAt(50, 100), kRed));
  const int frontX = 50 + static_cast<int>(-40 + (m.step - 1) % 80);
  EXPECT_TRUE(Near(m.s.runner.PixelAt(frontX, 50), kWhite)) << "the front is drawn where it is now";
  EXPECT_TRUE(Near(m.s.runner.PixelAt(frontX - 8, 50), kBlack)) << "and not where it was";
}

TEST(Backdrop, AChangeBehindShowsInTheFrameItHappens) {
  struct Case {
    const char* name;
    std::function<void(MovingScene&)> change;
    int x, y;
    Pixel expected;
  };
  const Case cases[] = {
      {"tinted",
       [](MovingScene& m) {
         m.back->color = {0, 1, 0, 1};
       },
       50, 100, kGreen},
      {"moved",
       [](MovingScene& m) {
         m.back->gameObject().SetPosition({3, 0, 0});
       },
       15, 100, kBlack},
      {"hidden", [](MovingScene& m) { m.back->gameObject().SetActive(false); }, 50, 100, kBlack},
      {"covered by a new sprite",
       [](MovingScene& m) {
         m.s.Sprite("Sprites/square", {2, 2})->color = {0, 0, 1, 1};
       },
       50, 100, kBlue},
      {"cut in half",
       [](MovingScene& m) {
         m.back->cutout = {true, 1.0f, 0.0f, false};
         m.back->material.SetFloat("_Cutoff", 0.5f);
       },
       50, 70, kBlack},
      {"another background",
       [](MovingScene& m) {
         m.s.camera->SetBackgroundColor({0, 0, 1, 1});
       },
       5, 190, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MovingScene m;
    m.Frames(kSettle);
    ASSERT_GE(m.Compositions(), 1u);
    c.change(m);
    m.Frames(1);
    EXPECT_TRUE(Near(m.s.runner.PixelAt(c.x, c.y), c.expected));
    m.Frames(kSettle);
    EXPECT_TRUE(Near(m.s.runner.PixelAt(c.x, c.y), c.expected)) << "and once the backdrop holds the change";
  }
}

TEST(Backdrop, LooksTheSameAsDrawingEverything) {
  MovingScene m;
  m.Frames(kSettle + 3);
  ASSERT_GE(m.Compositions(), 1u);
  RenderScene fresh;  // the same picture drawn once, without a backdrop
  fresh.Sprite("Sprites/square", {8, 8})->color = {1, 0, 0, 1};
  auto* front = fresh.Sprite("Sprites/square", {1, 1});
  front->order = 5;
  front->gameObject().SetPosition(m.front->gameObject().Position());
  fresh.runner.Render();
  for (int y = 0; y < 200; y += 3)
    for (int x = 0; x < 100; x += 3)
      ASSERT_TRUE(Near(m.s.runner.PixelAt(x, y), fresh.runner.PixelAt(x, y), 1)) << x << "," << y;
}

}  // namespace
}  // namespace lk::test
