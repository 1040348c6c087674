// Hint mode through real taps: the hint character leads the way pair by pair and every other
// battery is refused; the hint button starts hint mode at once, or, once a battery was tapped,
// starts the level over in hint mode; the tutorial's hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Charge.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiButton.h"
#include "pieces/Battery.h"
#include "pieces/Hints.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::LevelSetup;

namespace {

// Red (2,2) and blue (5,5). The hints: the blue slot 2 (below columns 1-3) three times, pulling red
// down to (5,2), then the blue slot 5 (left of rows 4-6) once, pulling red to (5,1) and pushing blue
// to (5,6). Slot 5 holds three volts, so a refused tap would show in its count.
const std::string kGuidedLevel =
    "GRID_TYPE,1,\nCHARGE,1,2,2,\nCHARGE,2,5,5,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,3,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\nHINTS,2,3,5,1\n";

LevelSetup Fixtures(int level = 1) {
  LevelSetup s = lk::test::Playing(1, level, level <= 0 ? 0 : 1);
  s.assetsDir = lk::test::BoardFixtures();
  return s;
}

Hints& HintPlayer(GameHarness& h) { return *h.engine().scene().FindComponent<Hints>("Hints"); }

eng::GameObject& BatteryObject(Game& g, int slot) { return g.Pieces().Batteries().at(slot)->gameObject(); }

float DistanceToBattery(Game& g, const Hints& hints, int slot) {
  return eng::Distance(hints.m_charHintGO->Position().xy(), BatteryObject(g, slot).Position().xy());
}

void ExpectCells(Game& g, int redRow, int redCol, int blueRow, int blueCol, const char* when) {
  EXPECT_EQ(g.Pieces().RedCharge()->m_row, redRow) << when;
  EXPECT_EQ(g.Pieces().RedCharge()->m_col, redCol) << when;
  EXPECT_EQ(g.Pieces().BlueCharge()->m_row, blueRow) << when;
  EXPECT_EQ(g.Pieces().BlueCharge()->m_col, blueCol) << when;
}

/// A tap, then the move and the character's flight (0.5 s pause and 0.35 s) come to rest.
void TapAndRest(GameHarness& h, int slot) {
  h.TapBattery(slot);
  h.Settle();
  h.RunFor(0.9f);
}

TEST(HintMode, TheCharacterLeadsTapByTapAndEveryOtherBatteryIsRefused) {
  GameHarness h(kGuidedLevel, Fixtures());
  Game& g = h.game();
  g.OnHintsBtnClick();  // before any tap: hint mode at once
  Hints& hints = HintPlayer(h);
  ASSERT_TRUE(g.Play().HintsMode());
  EXPECT_FALSE(MenuIngame::Instance(*h.engine())->m_hints_GO->GetComponent<eng::UiButton>()->interactable);
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_hintsAnimation, "idle");
  ASSERT_TRUE(hints.m_charHintGO);
  EXPECT_EQ(hints.m_currentBatteryGO.get(), &BatteryObject(g, 2));
  h.RunFor(0.9f);
  EXPECT_LT(DistanceToBattery(g, hints, 2), 1e-3f);

  TapAndRest(h, 5);  // not the expected battery: nothing at all happens
  ExpectCells(g, 2, 2, 5, 5, "after a refused tap");
  EXPECT_EQ(g.Pieces().Batteries()[5]->m_volts, 3);
  EXPECT_FALSE(g.Play().TapTaken());

  TapAndRest(h, 2);
  ExpectCells(g, 3, 2, 5, 5, "first tap of the pair");
  EXPECT_LT(DistanceToBattery(g, hints, 2), 1e-3f);  // back over the same battery
  TapAndRest(h, 5);
  EXPECT_EQ(g.Pieces().Batteries()[5]->m_volts, 3);
  TapAndRest(h, 2);
  ExpectCells(g, 4, 2, 5, 5, "second tap of the pair");
  EXPECT_LT(DistanceToBattery(g, hints, 2), 1e-3f);
  TapAndRest(h, 2);
  ExpectCells(g, 5, 2, 5, 5, "last tap of the pair");
  EXPECT_EQ(hints.m_currentBatteryGO.get(), &BatteryObject(g, 5));
  EXPECT_LT(DistanceToBattery(g, hints, 5), 1e-3f);
  TapAndRest(h, 2);  // the pair is done
  ExpectCells(g, 5, 2, 5, 5, "a tap past the pair");

  EXPECT_TRUE(hints.m_charHintGO->ActiveSelf());
  TapAndRest(h, 5);
  ExpectCells(g, 5, 1, 5, 6, "the last hinted tap");
  EXPECT_EQ(g.Pieces().Batteries()[5]->m_volts, 2);
  EXPECT_FALSE(hints.m_charHintGO->ActiveSelf());  // the solution is played out

  TapAndRest(h, 5);  // the last battery still takes taps, the others do not
  EXPECT_EQ(g.Pieces().Batteries()[5]->m_volts, 1);
  TapAndRest(h, 2);
  ExpectCells(g, 5, 1, 5, 6, "a tap on another battery after the end");
}

TEST(HintMode, EachAcceptedTapPulsesTheCharacter) {
  GameHarness h(kGuidedLevel, Fixtures());
  Game& g = h.game();
  h.RunFor(2);
  g.OnHintsBtnClick();
  Hints& hints = HintPlayer(h);
  auto largestScaleOver = [&](float seconds) {
    float most = 0;
    for (double until = h.engine()->GetClock().Time() + seconds; h.engine()->GetClock().Time() < until;) {
      h.Step();
      most = std::max(most, hints.m_charHintGO->LocalScale().x);
    }
    return most;
  };
  EXPECT_GT(largestScaleOver(0.8f), 1.25f);  // the pulse of the start
  EXPECT_FLOAT_EQ(hints.m_charHintGO->LocalScale().x, 1.0f);
  h.RunFor(0.5f);
  h.TapBattery(5);  // refused: no pulse
  EXPECT_FLOAT_EQ(largestScaleOver(0.8f), 1.0f);
  h.TapBattery(2);
  EXPECT_GT(largestScaleOver(0.8f), 1.25f);
}

TEST(HintButton, AfterATapItStartsTheLevelOverInHintMode) {
  GameHarness h(kGuidedLevel, Fixtures());
  Game& first = h.game();
  eng::Ref<Game> firstPlay = first.RefTo<Game>();
  h.TapBattery(0);  // the top blue battery pulls red up to (1,2)
  h.Settle();
  ASSERT_EQ(first.Pieces().RedCharge()->m_row, 1);
  first.OnHintsBtnClick();
  EXPECT_TRUE(Shared(*h.engine()).m_startWithHints);
  EXPECT_FALSE(first.Play().HintsMode());
  h.RunFor(1.05f);  // the curtain closes, then the scene is built again
  Game* again = h.engine().scene().FindComponent<Game>("Game");
  ASSERT_NE(again, nullptr);
  ASSERT_FALSE(firstPlay);  // a new board
  EXPECT_TRUE(again->Play().HintsMode());
  EXPECT_FALSE(Shared(*h.engine()).m_startWithHints);
  EXPECT_EQ(again->Pieces().RedCharge()->m_row, 2);
  EXPECT_EQ(HintPlayer(h).m_currentBatteryGO.get(), &BatteryObject(*again, 2));
  EXPECT_FALSE(MenuIngame::Instance(*h.engine())->m_hints_GO->GetComponent<eng::UiButton>()->interactable);
}

TEST(HintButton, IsIgnoredWhileThePauseIsOnAndOnceHintModeRuns) {
  GameHarness h(kGuidedLevel, Fixtures());
  Game& g = h.game();
  eng::Ref<Game> board = g.RefTo<Game>();
  h.RunFor(2);
  MenuIngame::Instance(*h.engine())->m_gamePaused = true;
  g.OnHintsBtnClick();
  EXPECT_FALSE(g.Play().HintsMode());
  MenuIngame::Instance(*h.engine())->m_gamePaused = false;
  g.OnHintsBtnClick();
  ASSERT_TRUE(g.Play().HintsMode());
  TapAndRest(h, 2);
  g.OnHintsBtnClick();  // a battery was tapped, but hint mode is already on: no restart
  EXPECT_FALSE(Shared(*h.engine()).m_startWithHints);
  h.Step(2);
  EXPECT_TRUE(board);
}

TEST(HintMode, TheFirstTutorialShowsAHandThatBlinksByItselfAndCountsTheTaps) {
  GameHarness h(kGuidedLevel, Fixtures(-1));
  Game& g = h.game();
  g.LaunchHints();
  Hints& hints = HintPlayer(h);
  ASSERT_TRUE(hints.m_charHintGO);
  EXPECT_EQ(hints.m_charHintGO->Name(), "tut_hand_pointer");
  EXPECT_EQ(hints.m_charHintCreatePos, (eng::Vec3{7, 3, 0}));
  EXPECT_NEAR(hints.m_charHintGO->Rotation(), 46.4f, 1e-3f);
  h.RunFor(2.9f);
  EXPECT_FLOAT_EQ(hints.m_charHintGO->LocalScale().x, 1.0f);
  float most = 0;
  for (int i = 0; i < 50; ++i, h.Step()) most = std::max(most, hints.m_charHintGO->LocalScale().x);
  EXPECT_GT(most, 1.25f);  // the blink 3 s after the start
  h.RunFor(0.5f);
  h.TapBattery(2);  // accepted, and the hand does not pulse for it
  EXPECT_EQ(g.Play().HintTapCount(), 1);
  most = 0;
  for (int i = 0; i < 40; ++i, h.Step()) most = std::max(most, hints.m_charHintGO->LocalScale().x);
  EXPECT_FLOAT_EQ(most, 1.0f);
}

}  // namespace
