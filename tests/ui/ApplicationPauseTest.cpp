// The game sent to the background (focus lost, minimised, a phone's home key) opens the pause
// page during play; while paused, or on the scoreboard, it changes nothing.
#include <gtest/gtest.h>

#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"

namespace lk::test {
namespace {

TEST(ApplicationPause, OpensThePausePageDuringPlayOnly) {
  GameHarness h(SmallLevel(), Playing(1));
  h.RunFor(2);
  MenuIngame& hud = *MenuIngame::Instance(*h.engine());
  ASSERT_FALSE(hud.m_gamePaused);
  h.engine()->ApplicationPause(true);
  EXPECT_TRUE(hud.m_gamePaused);
  EXPECT_TRUE(hud.m_pause->ActiveSelf());
  h.engine()->ApplicationPause(false);  // coming back leaves the page open for the player
  h.engine()->ApplicationPause(true);   // and going away again does not close it
  EXPECT_TRUE(hud.m_gamePaused);
  EXPECT_TRUE(hud.m_pause->ActiveSelf());
  hud.m_triggeredByAds = true;  // a pause caused by a video is ignored once
  hud.OnResumeClick();
  h.RunFor(0.2f);
  h.engine()->ApplicationPause(true);
  EXPECT_FALSE(hud.m_gamePaused);
  EXPECT_FALSE(hud.m_triggeredByAds);
  hud.ShowScoreboardLost(1, 1);
  h.engine()->ApplicationPause(true);
  EXPECT_FALSE(hud.m_gamePaused) << "the scoreboard stays as it is";
}

}  // namespace
}  // namespace lk::test
