// A heads-up display built from a template (tests/fixtures/ui/prefabs/UI/hud.json) and drawn
// headless: pictures, texts in three scripts, a dimmed button, taps on it. Set
// LK_UI_SCREENSHOT=/some/file.png to keep the picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/resources/Resources.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiText.h"
#include "tests/ui/SoftwareTarget.h"
#include "tests/ui/UiScene.h"

namespace lk::test {
namespace {

struct HudScene {
  HudScene() : engine(Config()), target(540, 960, engine->GetResources()) {
    hud = engine->GetResources().Instantiate(engine.scene(), "Prefabs/UI/hud");
  }
  static eng::EngineConfig Config() {
    eng::EngineConfig config = ScreenConfig(540, 960);
    config.assetsDir = LK_TEST_FIXTURES "/ui";
    return config;
  }
  void Tap(eng::Vec2 p) {
    engine->GetInput().PointerDown(0, p.x, 960 - p.y);
    engine.Step();
    engine->GetInput().PointerUp(0, p.x, 960 - p.y);
    engine.Step();
  }
  TestEngine engine;
  SoftwareTarget target;
  eng::GameObject* hud = nullptr;
};

TEST(HudScreenshot, DrawsTheHudAndTakesItsTaps) {
  HudScene s;
  ASSERT_NE(s.hud, nullptr);
  s.target.Draw(s.engine.scene());
  if (const char* path = std::getenv("LK_UI_SCREENSHOT")) {
    EXPECT_TRUE(s.target.SavePng(path));
  }

  // The pause button (top right), between its two bars: the button's blue.
  EXPECT_TRUE(Near(s.target.At(485, 910), {60, 140, 255, 255}, 12)) << s.target.At(485, 910);
  // The charger button is not interactable: drawn dimmed next to the hint button.
  Rgba hint = s.target.At(45, 75), charger = s.target.At(435, 75);
  EXPECT_TRUE(Near(hint, {60, 140, 255, 255}, 12)) << hint;
  EXPECT_LT(charger.b, hint.b - 60) << charger;
  // The timer's "0:42" is red, its " left" white.
  auto reddish = [](Rgba p) { return p.r > 200 && p.g < 140 && p.b < 140; };
  EXPECT_GT(s.target.Count(150, 780, 390, 850, reddish), 50);
  // The title's text has ink in its gold colour.
  auto gold = [](Rgba p) { return p.r > 200 && p.g > 170 && p.b < 120; };
  EXPECT_GT(s.target.Count(60, 660, 480, 710, gold), 200);

  int resumed = 0;
  eng::GameObject* resume = s.hud->FindPath("popup/resume");
  ASSERT_NE(resume, nullptr);
  resume->GetComponent<eng::UiButton>()->onClick = [&] { ++resumed; };
  s.Tap({270, 407});
  EXPECT_EQ(resumed, 1);
  EXPECT_TRUE(eng::IsPointerOverUi(s.engine.scene(), {270, 407}));
  EXPECT_FALSE(eng::IsPointerOverUi(s.engine.scene(), {270, 60})) << "the board between the buttons";
}

}  // namespace
}  // namespace lk::test
