// Partial drawing: a picture drawn again only where it changed is, pixel for pixel, the picture
// drawn whole, frame after frame of shipped levels with their ambient motion, taps, wins and losses.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/sdl/SceneRenderer.h"
#include "pieces/Battery.h"
#include "screens/MenuIngame.h"
#include "tests/render/RenderScene.h"
#include "tests/support/GameHarness.h"

namespace lk::test {
namespace {

std::string ShippedLevel(const std::string& name) {
  std::ifstream in(std::string(LK_ASSETS_DIR) + "/levels/" + name + ".txt", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// The first row where two pictures differ, or -1 when they are the same. Pictures of one format
/// are compared byte for byte; of two (with and without alpha), colour for colour.
int FirstDifferentRow(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return 0;
  const bool sameFormat = a.format->format == b.format->format;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = reinterpret_cast<const uint32_t*>(static_cast<const char*>(a.pixels) + y * a.pitch);
    const auto* rowB = reinterpret_cast<const uint32_t*>(static_cast<const char*>(b.pixels) + y * b.pitch);
    if (sameFormat) {
      if (std::memcmp(rowA, rowB, static_cast<size_t>(a.w) * 4) != 0) return y;
      continue;
    }
    for (int x = 0; x < a.w; ++x)
      if (((rowA[x] ^ rowB[x]) & 0x00ffffffu) != 0) return y;
  }
  return -1;
}

long long Area(const std::vector<SDL_Rect>& rects) {
  long long area = 0;
  for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
  return area;
}

TEST(PartialDraw, ASamePictureIsNotDrawnAndAMoveDrawsAroundItself) {
  RenderScene s;
  s.Sprite("Sprites/square", {8, 8})->color = {1, 0, 0, 1};
  eng::SpriteRenderer* small = s.Sprite("Sprites/square", {1, 1});
  s.runner.Render();
  EXPECT_EQ(Area(s.runner.Drawing().DrawnAreas()), 100 * 200) << "the first picture is drawn whole";
  s.runner.Render();
  EXPECT_TRUE(s.runner.Drawing().DrawnAreas().empty()) << "nothing changed, nothing is drawn";
  small->gameObject().SetPosition({2, 0, 0});
  s.runner.Render();
  EXPECT_GT(Area(s.runner.Drawing().DrawnAreas()), 0);
  EXPECT_LT(Area(s.runner.Drawing().DrawnAreas()), 100 * 200 / 4) << "only around the old and new place";
  EXPECT_TRUE(Near(s.runner.PixelAt(70, 100), kWhite));
  EXPECT_TRUE(Near(s.runner.PixelAt(50, 100), kRed)) << "the old place shows what is behind";
  s.camera->SetBackgroundColor({0, 0, 1, 1});
  s.runner.Render();
  EXPECT_EQ(Area(s.runner.Drawing().DrawnAreas()), 100 * 200) << "another background: all of it";
}

struct PlayCase {
  const char* level;
  int location;
  int number;
  int tapEvery;      ///< frames between taps on the next battery slot (0: nothing is tapped)
  int pauseAt = 0;   ///< the frame the game loses the screen and opens its pause panel (0: never)
  int resizeAt = 0;  ///< the frame the screen takes another size (0: never)
  /// Drawn in parts on a target without alpha, as a window's surface, against whole with alpha:
  /// the still back kept in the window's format must give the same colours.
  bool windowFormat = false;
};

class PartialDraw : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PartialDraw, GivesThePictureDrawnWhole) {
  const PlayCase& c = GetParam();
  LevelSetup setup = Playing(c.location, c.number);
  setup.assetsDir = LK_ASSETS_DIR;
  GameHarness h(ShippedLevel(c.level), setup);
  h.engine()->SetScreenSize(360, 640);
  eng::HeadlessRunner& partial = h.runner();
  eng::HeadlessRunner whole(*h.engine());
  whole.SetPartialDrawing(false);
  if (c.windowFormat) partial.SetTargetWithoutAlpha(true);

  int inParts = 0, notDrawn = 0, slot = 0;
  for (int frame = 1; frame <= 480; ++frame) {
    // The panel over the board, which goes on moving under it.
    if (frame == c.pauseAt) h.engine()->ApplicationPause(true);
    if (frame == c.resizeAt) h.engine()->SetScreenSize(400, 600);
    if (c.tapEvery > 0 && frame % c.tapEvery == 0) {
      auto& batteries = h.game().Pieces().Batteries();
      for (size_t tries = 0; tries < batteries.size(); ++tries, ++slot)
        if (Battery* b = batteries[static_cast<size_t>(slot) % batteries.size()].get()) {
          partial.TapAtWorld(b->gameObject().Position());
          ++slot;
          break;
        }
    }
    h.Step();
    partial.Render();
    whole.Render();
    ASSERT_EQ(FirstDifferentRow(*partial.Target(), *whole.Target()), -1) << "frame " << frame;
    long long area = Area(partial.Drawing().DrawnAreas());
    if (partial.Drawing().DrawnAreas().empty())
      ++notDrawn;
    else if (area < static_cast<long long>(partial.Target()->w) * partial.Target()->h)
      ++inParts;
  }
  EXPECT_GT(inParts, 20) << "frames are drawn in parts";
  if (c.pauseAt) {
    EXPECT_TRUE(MenuIngame::Instance(*h.engine())->m_gamePaused) << "the pause panel is open";
  }
  if (c.resizeAt) {
    EXPECT_EQ(partial.Target()->w, 400) << "the picture has its new size";
  }
}

TEST(PartialDrawScoreboard, GivesThePictureDrawnWholeThroughAWinAndItsScoreboard) {
  // The first level won with its hints, then the scoreboard's way in, its confetti, the reward
  // bar with its star effect, the coin piles flying to the totals and the glint.
  LevelSetup setup = Playing(1, 1);
  setup.assetsDir = LK_ASSETS_DIR;
  GameHarness h(ShippedLevel("1_1"), setup);
  h.engine()->SetScreenSize(360, 640);
  eng::HeadlessRunner& partial = h.runner();
  eng::HeadlessRunner whole(*h.engine());
  whole.SetPartialDrawing(false);
  for (int slot : {0, 6, 1, 5, 0}) h.TapBattery(slot);
  int inParts = 0;
  for (int frame = 1; frame <= 60 * 7; ++frame) {
    h.Step();
    partial.Render();
    whole.Render();
    ASSERT_EQ(FirstDifferentRow(*partial.Target(), *whole.Target()), -1) << "frame " << frame;
    const long long area = Area(partial.Drawing().DrawnAreas());
    if (area > 0 && area < 360LL * 640) ++inParts;
  }
  EXPECT_EQ(h.game().Play().State(), Game::GameState::WON);
  eng::GameObject* board = h.engine()->GetScene().FindAnywhere("scoreboard");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->ActiveInHierarchy());
  EXPECT_GT(inParts, 20) << "frames are drawn in parts";
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, PartialDraw,
                         ::testing::Values(PlayCase{"1_1", 1, 1, 0}, PlayCase{"1_1", 1, 1, 70},
                                           PlayCase{"23_1", 2, 23, 45}, PlayCase{"47_2", 4, 47, 60},
                                           PlayCase{"88_1", 6, 88, 35}, PlayCase{"a_1", 1, 1, 50},
                                           PlayCase{"1_1", 1, 1, 0, 120}, PlayCase{"23_1", 2, 23, 45, 0, 200},
                                           PlayCase{"1_1", 1, 1, 70, 0, 0, true},
                                           PlayCase{"88_1", 6, 88, 35, 0, 0, true}),
                         [](const auto& info) {
                           const PlayCase& c = info.param;
                           return std::string(c.level) + "_taps" + std::to_string(c.tapEvery) +
                                  (c.pauseAt ? "_paused" : "") + (c.resizeAt ? "_resized" : "") +
                                  (c.windowFormat ? "_windowFormat" : "");
                         });

}  // namespace
}  // namespace lk::test
