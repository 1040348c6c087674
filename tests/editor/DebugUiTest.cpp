// The engine's immediate-mode controls: a click lands in the frame the finger lifts over a button,
// the pointer counts as taken only over a control, and only controls of the frame drawn show.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/imgui/DebugUi.h"
#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

namespace lk::test {
namespace {

/// A button at (100, 100, 120 x 40) reference pixels while shown; counts clicks and taken presses.
class ButtonPanel : public eng::Component {
 public:
  bool shown = true;
  int clicks = 0;
  int framesPointerTaken = 0;
  void Update() override {
    if (!shown) return;
    eng::DebugUi ui(engine());
    if (ui.Button("Press me", {100, 100, 120, 40})) ++clicks;
    if (ui.WantsPointer()) ++framesPointerTaken;
  }
};

struct UiScene {
  UiScene() {
    engine->RegisterScene("ui", [this](eng::Scene& scene) {
      scene.CreateObject("Main Camera")->AddComponent<eng::Camera>()->SetBackgroundColor({0, 0, 0, 1});
      panel = scene.CreateObject("panel")->AddComponent<ButtonPanel>();
    });
    engine->LoadSceneNow("ui");
    runner = std::make_unique<eng::HeadlessRunner>(*engine);
    runner->Step(3);  // a control measures itself in its first frames
  }
  /// Reference pixels to the screen's pixels (the test screen is 1080 wide: twice the reference).
  static float Px(float reference) { return reference * 2; }
  void TapAndSettle(float x, float y, int heldFrames = 1) {
    runner->TapAt(Px(x), Px(y), 0, heldFrames);
    while (runner->GesturesPending()) runner->Step();
    runner->Step();
  }
  TestEngine engine;
  ButtonPanel* panel = nullptr;
  std::unique_ptr<eng::HeadlessRunner> runner;
};

TEST(DebugUi, AButtonClicksOnceWhenTheFingerLiftsOverIt) {
  UiScene s;
  s.TapAndSettle(160, 120);
  EXPECT_EQ(s.panel->clicks, 1);
  EXPECT_GE(s.panel->framesPointerTaken, 1);
  s.TapAndSettle(400, 400);  // beside it
  EXPECT_EQ(s.panel->clicks, 1);
  s.runner->Drag({s.Px(110), s.Px(110)}, {s.Px(400), s.Px(400)}, 5);  // pressed on it, lifted away
  while (s.runner->GesturesPending()) s.runner->Step();
  EXPECT_EQ(s.panel->clicks, 1);
}

TEST(DebugUi, AQuickClickAndALongPressClickAsAnyOther) {
  for (int held : {0, 10}) {
    UiScene s;
    s.TapAndSettle(160, 120, held);
    EXPECT_EQ(s.panel->clicks, 1) << "held " << held << " frames";
  }
}

TEST(DebugUi, ThePointerIsNotTakenAwayFromTheSceneBesideAControl) {
  UiScene s;
  s.TapAndSettle(400, 400);
  EXPECT_EQ(s.panel->framesPointerTaken, 0);
}

TEST(DebugUi, OnlyTheControlsOfTheDrawnFrameShow) {
  UiScene s;
  const int x = static_cast<int>(s.Px(110)), y = static_cast<int>(s.Px(120));
  s.runner->Render();
  eng::Pixel shown = s.runner->PixelAt(x, y);
  EXPECT_NE(shown, (eng::Pixel{0, 0, 0, 255})) << "the button is drawn over the scene";
  s.panel->shown = false;
  s.runner->Step();
  s.runner->Render();
  EXPECT_EQ(s.runner->PixelAt(x, y), (eng::Pixel{0, 0, 0, 255})) << "no stale button once it is no longer built";
}

TEST(DebugUi, TwoEnginesKeepTheirOwnControls) {
  // Frame by frame in turns, as two editors in one process would: a click in one is not the other's,
  // and each draws its own controls.
  UiScene clicked, other;
  clicked.runner->TapAt(UiScene::Px(160), UiScene::Px(120));
  for (int frame = 0; frame < 6; ++frame) {
    clicked.runner->Step();
    other.runner->Step();
  }
  EXPECT_EQ(clicked.panel->clicks, 1);
  EXPECT_EQ(other.panel->clicks, 0);
  EXPECT_EQ(other.panel->framesPointerTaken, 0);
  const int x = static_cast<int>(UiScene::Px(110)), y = static_cast<int>(UiScene::Px(120));
  for (UiScene* s : {&clicked, &other}) {
    s->runner->Render();
    EXPECT_NE(s->runner->PixelAt(x, y), (eng::Pixel{0, 0, 0, 255})) << "the button is drawn";
  }
}

}  // namespace
}  // namespace lk::test
