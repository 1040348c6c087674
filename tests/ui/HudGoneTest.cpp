// The in-game menu's buttons call it, so the HUD it built goes with it: a tap where its pause
// button was reaches nothing (under the sanitizer, a HUD left behind calls freed memory), and the
// board plays on without a HUD.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "screens/MenuIngame.h"
#include "tests/enemies/EnemyLevels.h"

namespace lk::test {
namespace {

TEST(HudGone, TheHudGoesWithTheInGameMenuAndTheBoardPlaysOn) {
  GameHarness h(SmallLevel(), WithBatteries());
  RunUntilPlaying(h);
  eng::Scene& scene = h.engine().scene();
  eng::GameObject* pause = scene.FindAnywhere("pause");
  ASSERT_NE(pause, nullptr);
  const auto rect = pause->GetComponent<eng::RectTransform>()->ScreenRect();
  ASSERT_TRUE(rect);
  const eng::Vec2 pausePoint = rect->Center();

  scene.Destroy(&MenuIngame::Instance(*h.engine())->gameObject());
  h.Step(2);  // the frame's flush lets the menu's memory go
  EXPECT_EQ(scene.FindAnywhere("HUD"), nullptr);
  h.runner().TapAt(pausePoint.x, static_cast<float>(h.engine()->ScreenHeight()) - pausePoint.y);
  h.Step(3);
  EXPECT_EQ(h.game().Play().State(), Game::GameState::PLAYING);
  h.TapBattery(4);
  EXPECT_EQ(h.game().Play().TapsAccepted(), 1);
}

}  // namespace
}  // namespace lk::test
