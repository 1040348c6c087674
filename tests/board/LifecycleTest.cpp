// The level's lifecycle: the switch to play after 1.8 s, the batteries' appearance, the win test
// and its bulb opacity, the countdown of timed levels and its pause.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "board/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"
#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::LevelSetup;
using lk::test::SmallLevel;
using State = lk::Game::GameState;

namespace {

// Runs whole levels through GameHarness and checks how the game state moves between INITIALIZING,
// PLAYING, WON and LOST, and what the menu's scoreboard then shows. Tests either let time pass
// with RunFor and Step, or place the charges by hand and call CheckGameWon directly, with no
// battery taps. Placing a charge here sets its row and column but leaves its object's position
// alone.
void StandOn(const Charge* c, int row, int col) {
  Charge& charge = test::Arrange(*c);
  charge.m_row = row;
  charge.m_col = col;
}

// Gives -1 when the bulb has no sprite, a value no real opacity has, so a comparison fails instead
// of following a null pointer.
float BulbAlpha(Game& g) { return g.Pieces().TheBulb()->Sprite() ? g.Pieces().TheBulb()->Sprite()->color.a : -1.0f; }

TEST(Lifecycle, PlayStartsAfterOnePointEightSeconds) {
  GameHarness h(SmallLevel());
  EXPECT_EQ(h.game().Play().State(), State::INITIALIZING);
  h.RunFor(1.75f);
  EXPECT_EQ(h.game().Play().State(), State::INITIALIZING);
  // The total is now 1.85 s, just past the 1.8 s switch, while the check before it was made just
  // short of it.
  h.RunFor(0.1f);
  EXPECT_EQ(h.game().Play().State(), State::PLAYING);
}

TEST(Lifecycle, ALevelLostBeforePlayStartsStaysLost) {
  // Red at (1,1) is tied to the bulb node at (6,6): the string is over-stretched from the start.
  GameHarness h(
      "GRID_TYPE,1,\nCHARGE,1,1,1,\nCHARGE,2,6,5,\nBATTERY_COLORS,1,2,1,2,2,2,1,2,\n"
      "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,6,6,\nNODE,6,6,6,5,6,7,\n");
  h.RunFor(0.2f);
  // The loss must already be there at 0.2 s, well before the switch at 1.8 s is due; otherwise the
  // loop below would prove nothing about that switch.
  ASSERT_EQ(h.game().Play().State(), State::LOST);
  EXPECT_EQ(h.game().Result().Enemy(), Game::ScoreBoard_Enemy::STRING);
  // The switch to play 1.8 s after the start is only from the start: not one frame of play.
  for (int frame = 0; frame < 180; ++frame) {
    h.Step();
    ASSERT_EQ(h.game().Play().State(), State::LOST) << "frame " << frame;
  }
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_scoreboard, "lost");
}

TEST(Lifecycle, BrokenLevelBuildsNothingAndSaysWhy) {
  // The CHARGE record has two values where three are needed, so loading fails.
  GameHarness h("GRID_TYPE,1,\nCHARGE,1,2,\n");
  EXPECT_NE(h.game().LoadError().find("CHARGE needs 3 values"), std::string::npos);
  EXPECT_TRUE(h.game().Pieces().ChargeObjects().empty());
  // Well past 1.8 s, to show that a level that failed to load is not switched to play.
  h.RunFor(3);
  EXPECT_EQ(h.game().Play().State(), State::INITIALIZING);
}

TEST(Lifecycle, WinNeedsBothChargesOnTheBulbWithOnlyTheBulbNodeOnTheString) {
  GameHarness h(SmallLevel("NODE,1,1,1,2,2,1,\n"));  // a second node still on the string
  Game& g = h.game();
  h.RunFor(2);
  // BulbAlpha needs a sprite to read from; without one it returns -1 and the opacity checks fail.
  g.Pieces().TheBulb()->gameObject().AddComponent<eng::SpriteRenderer>();
  StandOn(g.Pieces().RedCharge(), 3, 3);
  g.CheckGameWon();
  EXPECT_FLOAT_EQ(BulbAlpha(g), 0.5f);
  StandOn(g.Pieces().BlueCharge(), 3, 3);
  // Both charges now share the bulb's cell (3,3), but the second node is still on the string, so
  // the level goes on and the bulb stays half transparent.
  g.CheckGameWon();
  EXPECT_EQ(g.Play().State(), State::PLAYING);
  EXPECT_FLOAT_EQ(BulbAlpha(g), 0.5f);
  StandOn(g.Pieces().RedCharge(), 2, 3);
  StandOn(g.Pieces().BlueCharge(), 4, 3);
  // With neither charge on the bulb's cell, the check has to restore full opacity.
  g.CheckGameWon();
  EXPECT_FLOAT_EQ(BulbAlpha(g), 1.0f);

  // Unhook the second node: red -> bulb node -> blue.
  g.Pieces().Nodes()[1]->SetAnchor(nullptr);
  // Anchors lead from red towards blue, so pointing the first node at the blue charge takes the
  // second one out of the chain.
  g.Pieces().Nodes()[0]->SetAnchor(&g.Pieces().BlueCharge()->gameObject());
  StandOn(g.Pieces().RedCharge(), 3, 3);
  StandOn(g.Pieces().BlueCharge(), 3, 3);
  g.CheckGameWon();
  EXPECT_EQ(g.Play().State(), State::WON);
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_scoreboard, "won");
  h.RunFor(0.5f);
  // Half a second after the win, no battery handle may still refer to a live battery.
  for (auto& b : g.Pieces().Batteries()) EXPECT_FALSE(b);
}

TEST(Lifecycle, MovingChargeNeverWins) {
  GameHarness h(SmallLevel());
  Game& g = h.game();
  StandOn(g.Pieces().RedCharge(), 3, 3);
  StandOn(g.Pieces().BlueCharge(), 3, 3);
  test::Arrange(*g.Pieces().BlueCharge()).m_moving = true;
  g.CheckGameWon();
  EXPECT_NE(g.Play().State(), State::WON);
}

TEST(Lifecycle, TimedLevelCountsDownOnlyWhileNotPaused) {
  GameHarness h(SmallLevel(), lk::test::Playing(1, 3, 3));
  Game& g = h.game();
  EXPECT_EQ(g.Result().TimeTotal(), 30);
  // Two full seconds take 30 down to 28, and the extra 0.05 s keeps the check off the edge of a
  // tick. The countdown therefore runs from the level's start, not from the switch to play at 1.8
  // s.
  h.RunFor(2.05f);
  EXPECT_EQ(g.Result().TimeLeft(), 28);
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_timerText->text, "28");
  MenuIngame::Instance(*h.engine())->m_gamePaused = true;
  h.RunFor(5);
  EXPECT_LE(g.Result().TimeLeft(), 27);  // the second already started may still end
  // Read only after 5 s of pause, when the second under way has ended; from here the value must
  // not change at all.
  int frozen = g.Result().TimeLeft();
  h.RunFor(5);
  EXPECT_EQ(g.Result().TimeLeft(), frozen);
  MenuIngame::Instance(*h.engine())->m_gamePaused = false;
  // At most 27 s are left, so 30 s is enough to run out.
  h.RunFor(30);
  EXPECT_EQ(g.Play().State(), State::LOST);
  EXPECT_EQ(g.Result().Enemy(), Game::ScoreBoard_Enemy::TIMER);
  // No charge is to blame when the time runs out, which is reported as -1.
  EXPECT_EQ(g.Result().ChargeDied(), -1);
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_scoreboard, "lost");
}

TEST(Lifecycle, TimedLevelWithoutTimeIsLostAtOnce) {
  GameHarness h(SmallLevel(), lk::test::Playing(1, 0, 3));  // the table holds -1 there
  // Two frames are far short of 1.8 s, so the loss comes before the switch to play is due.
  h.Step(2);
  EXPECT_EQ(h.game().Play().State(), State::LOST);
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_scoreboard, "lost");
}

TEST(Lifecycle, BatteriesAppearInShuffledOrderATenthApart) {
  GameHarness h(SmallLevel());
  // With starts 0.1 s apart, only the first battery has begun to fade in after 0.05 s.
  h.RunFor(0.05f);
  int fading = 0;
  for (auto& b : h.game().Pieces().Batteries()) fading += b->IsRoutineRunning("FadeInCutoutBattery");
  EXPECT_EQ(fading, 1);
  // At 0.85 s the eighth battery, due at about 0.7 s, has started too. Counting all eight also
  // requires the first fade to be still running, so a fade shorter than that would break this
  // check.
  h.RunFor(0.8f);
  fading = 0;
  for (auto& b : h.game().Pieces().Batteries()) fading += b->IsRoutineRunning("FadeInCutoutBattery");
  EXPECT_EQ(fading, 8);
}

}  // namespace
