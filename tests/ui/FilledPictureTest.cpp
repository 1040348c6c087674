// Filled pictures (bars and rings, drawn as triangles) and turned pictures (drawn as turned
// copies), at the places and sizes the game draws them, on the software renderer: the part that
// should show does, the part that should not stays clear. See ScaledPictureTest for unturned
// copies and ConfettiDrawTest for many turned pictures in one frame.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/UiImage.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

bool Lit(Rgba p) { return p.r + p.g + p.b > 60; }

struct Drawn {
  eng::Vec2 centre;  ///< screen pixels, y up
  eng::Vec2 size;
};

/// Draws one picture on a 1080 x 1920 canvas and hands the target to `check`.
template <class Check>
void DrawOne(const char* picture, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, eng::FillMethod fill,
             float amount, float rotation, Check check) {
  eng::EngineConfig config = ScreenConfig(1080, 1920);
  config.assetsDir = LK_ASSETS_DIR;
  UiScene ui(config);
  eng::GameObject* o = ui.Element("picture", anchor, offset, size);
  o->SetLocalRotation(rotation);
  auto* image = o->AddComponent<eng::UiImage>();
  image->image = picture;
  image->fill = fill;
  image->fillAmount = amount;
  SoftwareTarget target(1080, 1920, ui.engine->GetResources());
  target.Draw(ui.engine.scene());
  check(target, Drawn{{anchor.x * 1080 + offset.x, anchor.y * 1920 + offset.y}, size});
}

/// Lit pixels in the quarter of a drawn rectangle (0 top right, then clockwise).
int LitInQuarter(const SoftwareTarget& target, const Drawn& d, int quarter) {
  const int cx = static_cast<int>(d.centre.x), cy = static_cast<int>(d.centre.y);
  const int hw = static_cast<int>(d.size.x / 2), hh = static_cast<int>(d.size.y / 2);
  const bool right = quarter == 0 || quarter == 1, top = quarter == 0 || quarter == 3;
  // A few pixels off the middle lines, where the fill's edge and the filtering meet.
  const int x0 = right ? cx + 4 : cx - hw, x1 = right ? cx + hw : cx - 4;
  const int y0 = top ? cy + 4 : cy - hh, y1 = top ? cy + hh : cy - 4;
  return target.Count(x0, y0, x1, y1, Lit);
}

TEST(FilledPicture, TheTimerRingShowsTheSecondsLeftClockwise) {
  // The countdown's ring at the top of the HUD: a fill of k quarters lights exactly those.
  for (int quarters = 0; quarters <= 4; ++quarters) {
    SCOPED_TRACE("quarters " + std::to_string(quarters));
    DrawOne("Sprites/UI/timer_ring", {0.5f, 1}, {0, -228}, {132, 132}, eng::FillMethod::Radial,
            static_cast<float>(quarters) / 4 - (quarters ? 0.01f : 0), 0, [&](const SoftwareTarget& target, Drawn d) {
              for (int q = 0; q < 4; ++q) {
                const int lit = LitInQuarter(target, d, q);
                if (q < quarters) {
                  EXPECT_GT(lit, 300) << "quarter " << q;
                } else {
                  EXPECT_EQ(lit, 0) << "quarter " << q;
                }
              }
            });
  }
}

TEST(FilledPicture, TheRewardBarShowsItsFillFromTheLeft) {
  // The scoreboard's bar, on the won scoreboard's reward panel: lit up to the fill, dark after it.
  for (float amount : {0.33333f, 0.66666f, 1.0f}) {
    SCOPED_TRACE("amount " + std::to_string(amount));
    DrawOne("Sprites/UI/bar_fill", {0.5f, 0.5f}, {0, -30}, {720, 96}, eng::FillMethod::Horizontal, amount, 0,
            [&](const SoftwareTarget& target, Drawn d) {
              const int left = static_cast<int>(d.centre.x - d.size.x / 2);
              const int edge = left + static_cast<int>(d.size.x * amount);
              const int y = static_cast<int>(d.centre.y);
              EXPECT_TRUE(Lit(target.At(left + 40, y))) << target.At(left + 40, y);
              EXPECT_TRUE(Lit(target.At(edge - 30, y))) << target.At(edge - 30, y);
              if (amount < 1) {
                EXPECT_FALSE(Lit(target.At(edge + 12, y))) << target.At(edge + 12, y);
              }
            });
  }
}

TEST(FilledPicture, TurnedPicturesShowAtEveryAngle) {
  // Turned pictures of the interface (the confetti, the star's rays) at many angles and places:
  // each shows at its centre and covers about the area it covers upright.
  struct Case {
    const char* picture;
    eng::Vec2 offset, size;
  };
  const Case cases[] = {
      {"Sprites/UI/star_gold", {-300, 500}, {120, 120}}, {"Sprites/UI/confetti", {250, 700}, {36, 22}},
      {"Sprites/UI/confetti", {0, 0}, {60, 36}},         {"Sprites/UI/star_rays", {0, 300}, {420, 420}},
      {"Sprites/UI/button_wide", {0, 171}, {360, 111}},
  };
  for (const Case& c : cases) {
    int upright = 0;
    for (float angle : {0.0f, 7.0f, 33.0f, 90.0f, 145.0f, 180.0f, 211.0f, 270.0f, 300.0f}) {
      SCOPED_TRACE(std::string(c.picture) + " turned " + std::to_string(angle));
      DrawOne(c.picture, {0.5f, 0.5f}, c.offset, c.size, eng::FillMethod::None, 1, angle,
              [&](const SoftwareTarget& target, Drawn d) {
                const int reach = static_cast<int>(std::hypot(d.size.x, d.size.y) / 2) + 2;
                const int lit =
                    target.Count(static_cast<int>(d.centre.x) - reach, static_cast<int>(d.centre.y) - reach,
                                 static_cast<int>(d.centre.x) + reach, static_cast<int>(d.centre.y) + reach, Lit);
                if (angle == 0) upright = lit;
                EXPECT_GT(lit, 0);
                EXPECT_NEAR(lit, upright, upright * 0.15 + 20);
              });
    }
  }
}

}  // namespace
}  // namespace lk::test
