// Lines (flat and textured, tiled and scrolled) and particles drawn headless.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/render/RenderScene.h"

namespace lk::test {
namespace {

using eng::Pixel;
using eng::Vec3;

eng::LineRenderer* AddLine(RenderScene& s, std::vector<Vec3> points, float width) {
  auto* line = s.engine.scene().CreateObject("line")->AddComponent<eng::LineRenderer>();
  line->points = std::move(points);
  line->width = width;
  return line;
}

// The camera shows 10 pixels to a unit with the origin at pixel (50, 100) and rows counted
// downwards, so the line runs from (20, 100) to (80, 100) and up to (80, 50), reaching 5 pixels to
// each side.
TEST(LineDraw, FlatLineCoversItsWidthAlongItsPoints) {
  RenderScene s;
  auto* line = AddLine(s, {{-3, 0, 0}, {3, 0, 0}, {3, 5, 0}}, 1);  // right, then up
  line->color = {0, 1, 0, 1};
  EXPECT_TRUE(Near(s.Draw(50, 100), kGreen));
  EXPECT_TRUE(Near(s.runner.PixelAt(50, 96), kGreen)) << "within half the width";
  EXPECT_TRUE(Near(s.runner.PixelAt(50, 107), kBlack)) << "beyond half the width";
  EXPECT_TRUE(Near(s.runner.PixelAt(15, 100), kBlack)) << "before the first point";
  EXPECT_TRUE(Near(s.runner.PixelAt(80, 75), kGreen)) << "on the second segment";
  EXPECT_TRUE(Near(s.runner.PixelAt(80, 45), kBlack)) << "past the last point";
  // The first segment stops at x = 80 and the second starts at y = 100, so this pixel lies in
  // neither and only the joint can fill it.
  EXPECT_TRUE(Near(s.runner.PixelAt(83, 103), kGreen)) << "the joint's outer corner is filled";
}

TEST(LineDraw, LocalPointsFollowTheObject) {
  RenderScene s;
  auto* line = AddLine(s, {{0, 0, 0}, {2, 0, 0}}, 1);
  line->worldSpace = false;
  line->gameObject().SetPosition({0, 3, 0});
  line->gameObject().SetLocalRotation(90);  // the line now runs up from (0, 3) to (0, 5)
  // Local (2, 0) turns to (0, 2) and moves to (0, 5), so the line covers rows 70 to 50. The two
  // black pixels below would be white if the turn were left out, or if the points were taken as
  // world positions.
  EXPECT_TRUE(Near(s.Draw(50, 60), kWhite));
  EXPECT_TRUE(Near(s.runner.PixelAt(60, 70), kBlack));
  EXPECT_TRUE(Near(s.runner.PixelAt(50, 100), kBlack));
}

TEST(LineDraw, TextureRepeatsEveryTileAndScrollsWithTheOffset) {
  // halves.svg is red on its left half and blue on its right; the line runs from x = -4 to 4
  // with a repeat every 2 units, so each unit along it alternates red, blue, red, blue ...
  struct Case {
    const char* name;
    float offset;
    Pixel firstUnit, secondUnit, thirdUnit;
  };
  // The offset counts repeats, not units: 0.5 shifts the picture by one unit of the two and swaps
  // the colours. Offsets of 0.5 and -0.5 lie a whole repeat apart, so they look the same.
  const Case cases[] = {
      {"no offset", 0, kRed, kBlue, kRed},
      {"half a repeat", 0.5f, kBlue, kRed, kBlue},
      {"a whole repeat changes nothing", 1, kRed, kBlue, kRed},
      {"scrolling back", -0.5f, kBlue, kRed, kBlue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    auto* line = AddLine(s, {{-4, 0, 0}, {-1, 0, 0}, {4, 0, 0}}, 1);  // a joint mid-repeat
    line->image = "Sprites/halves";
    line->tile = 2;
    line->textureOffset = c.offset;
    s.runner.Render();
    // Unit k spans x = -4 + k .. -3 + k, that is pixels 10 + 10k .. 20 + 10k.
    EXPECT_TRUE(Near(s.runner.PixelAt(15, 100), c.firstUnit, 10));
    EXPECT_TRUE(Near(s.runner.PixelAt(25, 100), c.secondUnit, 10));
    EXPECT_TRUE(Near(s.runner.PixelAt(35, 100), c.thirdUnit, 10));
    // The repeat is measured along the whole line, not afresh from each point. Pixel 55 is 4.5
    // units from the start, half a unit into the third repeat; counted from the joint at x = -1 it
    // would be 1.5 units, the other colour.
    EXPECT_TRUE(Near(s.runner.PixelAt(55, 100), c.firstUnit, 10)) << "past the joint";
    EXPECT_TRUE(Near(s.runner.PixelAt(85, 100), c.secondUnit, 10)) << "at the far end";
  }
}

TEST(LineDraw, TintAndOpacityApplyToTexturedLines) {
  RenderScene s;
  auto* line = AddLine(s, {{-4, 0, 0}, {4, 0, 0}}, 1);
  line->image = "Sprites/square";
  line->color = {1, 0, 0, 0.5f};
  // The white picture takes the tint unchanged, and half of 255 over black gives 128, while the
  // target stays opaque.
  EXPECT_TRUE(Near(s.Draw(50, 100), {128, 0, 0, 255}));
}

TEST(LineDraw, MissingTextureDrawsNothing) {
  RenderScene s;
  // A named picture that can't be found doesn't fall back to the flat line that an empty name
  // gives.
  AddLine(s, {{-4, 0, 0}, {4, 0, 0}}, 1)->image = "Sprites/no_such_rope";
  EXPECT_TRUE(Near(s.Draw(50, 100), kBlack));
}

TEST(ParticleDraw, ParticlesShrinkAndChangeColourOverTheirLife) {
  struct Case {
    const char* name;
    const char* image;
  };
  const Case cases[] = {{"flat", ""}, {"textured", "Sprites/square"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenderScene s;
    auto* object = s.engine.scene().CreateObject("sparks");
    // Kept inactive until configured, because the burst goes off on waking and must find these
    // settings in place.
    object->SetActive(false);
    auto* fx = object->AddComponent<eng::ParticleSystem>();
    fx->config.image = c.image;
    // One particle with no speed and equal ends to its ranges stays on the object's spot, leaving
    // nothing to chance in the pixels read below.
    fx->config.burst = 1;
    fx->config.rate = 0;
    fx->config.speed = {0, 0};
    fx->config.lifetime = {1, 1};
    fx->config.size = {2, 2};
    fx->config.endSize = 0;
    fx->config.color = {1, 0, 0, 1};
    fx->config.endColor = {0, 0, 1, 1};
    object->SetPosition({1, 1, 0});  // pixel (60, 90)
    object->SetActive(true);         // wakes and plays

    EXPECT_TRUE(Near(s.Draw(60, 90), kRed)) << "born red";
    EXPECT_TRUE(Near(s.runner.PixelAt(60 + 8, 90), kRed)) << "2 units wide at birth";
    s.runner.Step(30);  // half its life
    // At half its life the particle is 1 unit wide, reaching 5 pixels from its centre: 3 pixels
    // out is inside, 8 is outside.
    EXPECT_TRUE(Near(s.Draw(60, 90), {128, 0, 128, 255}, 8)) << "half way to blue";
    EXPECT_TRUE(Near(s.runner.PixelAt(60 + 3, 90), {128, 0, 128, 255}, 8));
    EXPECT_TRUE(Near(s.runner.PixelAt(60 + 8, 90), kBlack)) << "half the size";
    // 30 + 31 steps go one past the 60 that make up its one-second life.
    s.runner.Step(31);
    EXPECT_TRUE(Near(s.Draw(60, 90), kBlack)) << "gone after its life";
  }
}

}  // namespace
}  // namespace lk::test
