// The window's geometry: a wanted size fitted to the screen and centred, a kept place checked
// against the screens, and the letterboxed picture's box.
#include <gtest/gtest.h>

#include "engine/sdl/WindowFit.h"

using eng::PixelBox;
using eng::WindowFrame;

// A size that is too large shrinks in proportion. For 1080x1920 with the frame, the height left is
// 1000 - 30 - 5 = 965 and the width 1080 * 965 / 1920 = 542.8, cut to 542. Window and side borders
// take 552, so x is (1280 - 552) / 2 + 5 = 369.
TEST(WindowFit, AWindowIsFittedToTheUsableAreaAndCentred) {
  struct Case {
    const char* what;
    int w, h;
    PixelBox usable;
    WindowFrame frame;
    // The box inside the frame: its y is 30 where the title bar takes 30.
    PixelBox expected;
  };
  const Case cases[] = {
      {"fits as asked", 540, 960, {0, 0, 1280, 1024}, {}, {370, 32, 540, 960}},
      {"too tall for the screen", 1080, 1920, {0, 0, 1280, 1024}, {}, {352, 0, 576, 1024}},
      {"too tall with a title bar and a panel", 1080, 1920, {0, 0, 1280, 1000}, {30, 5, 5, 5}, {369, 30, 542, 965}},
      {"too wide", 3000, 500, {0, 0, 1280, 1024}, {}, {0, 405, 1280, 213}},
      {"on a second screen", 540, 960, {1280, 0, 1920, 1080}, {}, {1970, 60, 540, 960}},
      {"exactly the screen", 1280, 1024, {0, 0, 1280, 1024}, {}, {0, 0, 1280, 1024}},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::FitWindow(c.w, c.h, c.usable, c.frame), c.expected) << c.what;
}

TEST(WindowFit, AKeptPlaceIsUsedOnlyWhileItFitsAScreen) {
  // Side by side, covering x from 0 to 1280 and from 1280 to 3200; a place has to lie within one
  // of them.
  const std::vector<PixelBox> screens = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
  EXPECT_TRUE(eng::PlaceFits({352, 0, 576, 1024}, screens));
  EXPECT_TRUE(eng::PlaceFits({1500, 50, 540, 960}, screens));
  EXPECT_FALSE(eng::PlaceFits({352, 0, 576, 1024}, screens, {30, 0, 0, 0})) << "its title bar would be off the top";
  EXPECT_FALSE(eng::PlaceFits({1000, 0, 540, 960}, screens)) << "across two screens";
  EXPECT_FALSE(eng::PlaceFits({3500, 0, 540, 960}, screens)) << "on a screen no longer there";
  // An empty box at the origin lies inside the first screen by its edges, so its size has to be
  // checked as well.
  EXPECT_FALSE(eng::PlaceFits({0, 0, 0, 0}, screens)) << "none kept";
}

TEST(WindowFit, ThePictureIsLetterboxedOnlyInWiderWindows) {
  constexpr float kPhone = 9.0f / 16.0f;
  EXPECT_EQ(eng::PictureBox(1280, 1024, kPhone), (PixelBox{352, 0, 576, 1024}));
  // 1080 * 9 / 16 is 607.5, rounded up to 608 here, which leaves bars of (1920 - 608) / 2 = 656.
  EXPECT_EQ(eng::PictureBox(1920, 1080, kPhone), (PixelBox{656, 0, 608, 1080}));
  EXPECT_EQ(eng::PictureBox(540, 960, kPhone), (PixelBox{0, 0, 540, 960}));
  EXPECT_EQ(eng::PictureBox(500, 1000, kPhone), (PixelBox{0, 0, 500, 1000})) << "taller than a phone: all of it";
  EXPECT_EQ(eng::PictureBox(1920, 1080, 0), (PixelBox{0, 0, 1920, 1080})) << "no proportion asked for";
}
