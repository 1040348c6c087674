// Collectables picked up through real taps: which charge may take which star, the alternating
// check cadence, mementos kept for good (and left out of a replay), the memento card closed by a
// tap, coins and volts, and the clean-up after a win.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "engine/anim/Animator.h"
#include "engine/prefs/PreferenceStore.h"
#include "pieces/Collectables.h"
#include "progress/GameProgress.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::LevelSetup;

namespace {

/// A 6 x 6 level with the bulb and its node at (5,3), far from the rows the charges use.
std::string Level(const std::string& red, const std::string& blue, const std::string& colors,
                  const std::string& extra) {
  return "GRID_TYPE,1,\nCHARGE,1," + red + ",\nCHARGE,2," + blue + ",\nBATTERY_COLORS," + colors +
         ",\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,5,3,\nNODE,5,3,5,2,5,4,\n" + extra;
}

std::string Collectable(int row, int col, int color, int points = 1) {
  return "COLLECTABLE_COLORED," + std::to_string(row) + "," + std::to_string(col) + "," + std::to_string(color) + "," +
         std::to_string(points) + ",\n";
}

// Slot 4 is the left battery of rows 1-3, slot 0 the top battery of columns 1-3.
const std::string kRedLeft = "2,1,2,1,1,2,1,2";   // slot 4 red: pushes red right, pulls blue left
const std::string kBlueLeft = "2,1,2,1,2,2,1,2";  // slot 4 and slot 0 blue

LevelSetup WithArt(int level = 1, int objective = 1) {
  LevelSetup s = lk::test::Playing(1, level, objective);
  s.assetsDir = LK_ASSETS_DIR;
  return s;
}

/// Settles the move and lets every collectable reach a frame of its check.
void SettleAndCheck(GameHarness& h) {
  h.Settle();
  h.Step(8);
}

struct StarCase {
  const char* what;
  std::string red, blue, colors;
  int starColor;
  int stars;
};

class StarPickUp : public ::testing::TestWithParam<StarCase> {};

// The star lies on (2,2); the tapped battery moves the charge that starts on (2,1) onto it.
TEST_P(StarPickUp, OnlyAChargeThatMayTakeTheStarTakesIt) {
  const StarCase& c = GetParam();
  GameHarness h(Level(c.red, c.blue, c.colors, Collectable(2, 2, c.starColor, 5)));
  h.TapBattery(4);
  SettleAndCheck(h);
  Game& g = h.game();
  EXPECT_EQ(g.Result().StarsCollected(), c.stars) << c.what;
  EXPECT_EQ(g.Result().Points(), 5 * c.stars) << c.what;
  EXPECT_EQ(g.Pieces().Collectables().size(), c.stars ? 0u : 1u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Colours, StarPickUp,
                         ::testing::Values(StarCase{"red star, red charge", "2,1", "3,6", kRedLeft, 1, 1},
                                           StarCase{"red star, blue charge", "3,6", "2,1", kBlueLeft, 1, 0},
                                           StarCase{"blue star, blue charge", "3,6", "2,1", kBlueLeft, 2, 1},
                                           StarCase{"blue star, red charge", "2,1", "3,6", kRedLeft, 2, 0},
                                           StarCase{"general star, red charge", "2,1", "3,6", kRedLeft, 3, 1},
                                           StarCase{"general star, blue charge", "3,6", "2,1", kBlueLeft, 3, 1}),
                         [](const auto& info) {
                           std::string n = info.param.what;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(StarPickUp, ARedStarPassedOverByTheBlueChargeWaitsForTheRedOne) {
  GameHarness h(Level("4,2", "2,1", kBlueLeft, Collectable(2, 2, 1)));
  Game& g = h.game();
  h.TapBattery(4);  // blue onto the red star
  SettleAndCheck(h);
  h.TapBattery(4);  // and on, off it
  SettleAndCheck(h);
  EXPECT_EQ(g.Result().StarsCollected(), 0);
  ASSERT_EQ(g.Pieces().Collectables().size(), 1u);
  h.TapBattery(0);  // the top blue battery pulls red up the column: (3,2), then the star's (2,2)
  SettleAndCheck(h);
  EXPECT_EQ(g.Result().StarsCollected(), 0);
  h.TapBattery(0);
  SettleAndCheck(h);
  EXPECT_EQ(g.Pieces().RedCharge()->m_row, 2);
  EXPECT_EQ(g.Result().StarsCollected(), 1);
  EXPECT_TRUE(g.Pieces().Collectables().empty());
}

TEST(StarPickUp, AGeneralStarReachedByBothAtOnceCountsOnceAndTheBlueChargeSpins) {
  GameHarness h(Level("2,2", "2,4", kRedLeft, Collectable(2, 3, 3)), WithArt());
  Game& g = h.game();
  h.TapBattery(4);  // red pushed right, blue pulled left: both onto (2,3)
  for (int i = 0; i < 120 && g.Result().StarsCollected() == 0; ++i) h.Step();
  ASSERT_EQ(g.Result().StarsCollected(), 1);
  bool blueSpun = false, redSpun = false;
  for (int i = 0; i < 30; ++i, h.Step()) {
    blueSpun = blueSpun || g.Pieces().BlueCharge()->m_anim->TargetStateName() == "anim_charge_spin";
    redSpun = redSpun || g.Pieces().RedCharge()->m_anim->TargetStateName() == "anim_charge_spin";
  }
  EXPECT_TRUE(blueSpun);
  EXPECT_FALSE(redSpun);
  SettleAndCheck(h);
  EXPECT_EQ(g.Result().StarsCollected(), 1);
}

TEST(StarPickUp, ThePickedStarLeavesItsSparkleBehind) {
  GameHarness h(Level("2,1", "3,6", kRedLeft, Collectable(2, 2, 1)), WithArt());
  Game& g = h.game();
  eng::Ref<eng::GameObject> sparkle = g.Pieces().Collectables().at(0)->m_starPick_FX;
  eng::Vec3 starAt = g.Pieces().Collectables().at(0)->m_GO->Position();
  ASSERT_TRUE(sparkle);
  EXPECT_FALSE(sparkle->ActiveSelf());
  h.TapBattery(4);
  SettleAndCheck(h);
  ASSERT_TRUE(sparkle);  // the star is gone, its sparkle plays on where it was
  EXPECT_TRUE(sparkle->ActiveInHierarchy());
  EXPECT_EQ(sparkle->Parent(), nullptr);
  EXPECT_FLOAT_EQ(sparkle->Position().x, starAt.x);
  h.RunFor(2.6f);
  EXPECT_FALSE(sparkle);
}

/// The frame on which the collectable standing under a charge is picked up, counted from the first
/// frame of play.
TEST(CollectableCadence, NeighboursAlternateBetweenEveryFourthAndEveryThirdFrameAcrossLevels) {
  // An engine's first collectable checks every fourth frame.
  const int first = 4, second = 3;
  // A red star under the red charge, a general star under the blue one, a third one nobody reaches.
  GameHarness h(Level("2,2", "4,4", kRedLeft, Collectable(2, 2, 1) + Collectable(4, 4, 3) + Collectable(6, 6, 3)));
  Game& g = h.game();
  ASSERT_EQ(g.Pieces().Collectables().size(), 3u);
  EXPECT_EQ(g.Pieces().Collectables()[0]->m_frequency, first);
  EXPECT_EQ(g.Pieces().Collectables()[1]->m_frequency, second);
  EXPECT_EQ(g.Pieces().Collectables()[2]->m_frequency, first);
  const CollectableColored* redStar = g.Pieces().Collectables()[0].get();
  const CollectableColored* generalStar = g.Pieces().Collectables()[1].get();

  while (g.Play().State() != Game::GameState::PLAYING) h.Step();
  const int64_t firstPlayFrame = g.clock().FrameCount() + 1;
  int64_t redPicked = -1, generalPicked = -1;
  auto inList = [&](const CollectableColored* c) {
    for (auto& p : g.Pieces().Collectables())
      if (p.get() == c) return true;
    return false;
  };
  for (int i = 0; i < 10; ++i) {
    h.Step();
    if (redPicked < 0 && !inList(redStar)) redPicked = g.clock().FrameCount();
    if (generalPicked < 0 && !inList(generalStar)) generalPicked = g.clock().FrameCount();
  }
  ASSERT_GE(redPicked, firstPlayFrame);
  ASSERT_GE(generalPicked, firstPlayFrame);
  EXPECT_EQ(redPicked % first, 0);
  EXPECT_LT(redPicked - firstPlayFrame, first);  // the first frame of its cadence
  EXPECT_EQ(generalPicked % second, 0);
  EXPECT_LT(generalPicked - firstPlayFrame, second);
  EXPECT_EQ(g.Result().StarsCollected(), 2);

  // The next level goes on from where this one left the alternation.
  h.engine()->LoadScene("game");
  h.Step(2);
  Game* next = h.engine().scene().FindComponent<Game>("Game");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Pieces().Collectables().at(0)->m_frequency, second);
}

TEST(Memento, APickedMementoIsKeptForGoodAndLeftOutOfEveryReplayOfTheLevel) {
  // A star first (number 1), then the memento with photo 3 (number 2) on the red charge's way.
  GameHarness h(Level("2,1", "3,6", kRedLeft, Collectable(6, 6, 3) + Collectable(2, 2, 8)), lk::test::Playing(1, 7, 1));
  Game& g = h.game();
  eng::Ref<Game> firstPlay = g.RefTo<Game>();
  ASSERT_NE(g.Pieces().Memento(), nullptr);
  EXPECT_EQ(g.Pieces().Memento()->m_ID, 2);
  EXPECT_EQ(g.Pieces().Memento()->MementoNumber(), 3);
  h.TapBattery(4);
  SettleAndCheck(h);

  eng::PreferenceStore& prefs = h.engine()->GetPrefs();
  EXPECT_EQ(prefs.GetInt("memento7_2"), 1);
  EXPECT_EQ(prefs.GetInt("memento_status3"), 2);
  EXPECT_EQ(prefs.GetInt("memento_picked"), 1);
  EXPECT_TRUE(Shared(*h.engine()).m_achievementDone);
  EXPECT_EQ(g.Result().StarsCollected(), 0);
  // The card stays on the board, in the list, until it is tapped.
  ASSERT_NE(g.Pieces().Memento(), nullptr);
  EXPECT_TRUE(g.Pieces().Memento()->m_pickedAlready);
  EXPECT_TRUE(g.Pieces().Memento()->m_GO);
  EXPECT_EQ(g.Pieces().Collectables().size(), 2u);

  // The same level again, under another objective: the memento is gone, the star is back.
  Shared(*h.engine()).m_currentObjective = 2;
  h.engine()->LoadScene("game");
  h.Step(2);
  Game* replay = h.engine().scene().FindComponent<Game>("Game");
  ASSERT_NE(replay, nullptr);
  ASSERT_FALSE(firstPlay);  // a new board
  EXPECT_EQ(replay->Pieces().Memento(), nullptr);
  ASSERT_EQ(replay->Pieces().Collectables().size(), 1u);
  EXPECT_EQ(replay->Pieces().Collectables()[0]->m_color, 3);
}

TEST(Memento, ItsCardPopsUpOnPickUpAndATapClosesIt) {
  GameHarness h(Level("2,1", "3,6", kRedLeft, Collectable(2, 2, 6)), WithArt(7));
  Game& g = h.game();
  ASSERT_NE(g.Pieces().Memento(), nullptr);
  eng::Ref<eng::GameObject> memento = g.Pieces().Memento()->m_GO;
  eng::Animator* anim = g.Pieces().Memento()->m_anim.get();
  ASSERT_TRUE(memento);
  ASSERT_NE(anim, nullptr);
  h.RunFor(2);

  // Lying on the board it takes no taps: only the card that pops up does.
  h.runner().TapAtWorld(memento->Position());
  while (h.runner().GesturesPending()) h.Step();
  h.Step(10);
  EXPECT_TRUE(memento);
  EXPECT_EQ(anim->TargetStateName(), "idle");

  h.TapBattery(4);
  SettleAndCheck(h);
  EXPECT_EQ(anim->TargetStateName(), "popup");
  ASSERT_TRUE(memento->FindChild("memento_card")->ActiveSelf());

  h.runner().TapAtWorld(memento->Position());
  while (h.runner().GesturesPending()) h.Step();
  h.Step();
  EXPECT_EQ(anim->TargetStateName(), "hide");
  h.RunFor(1.8f);
  EXPECT_TRUE(memento);
  h.RunFor(0.3f);
  EXPECT_FALSE(memento);
}

TEST(CoinsAndVolts, ArePickedUpByEitherChargeAndRecordedPerLevelAndObjective) {
  GameHarness h(Level("2,2", "4,4", kRedLeft, ""), lk::test::Playing(1, 12, 3));
  Game& g = h.game();
  eng::PreferenceStore& prefs = h.engine()->GetPrefs();
  GameProgress& progress = *g.Progress();
  const int spins = progress.GetSpinsLeft(), chargers = progress.GetBatteryCharger();
  // The level file cannot hold them; the controller's creation operation can.
  g.CreateCollectableColored(2, 2, 4, 1);  // under the red charge: number 1
  g.CreateCollectableColored(4, 4, 5, 1);  // under the blue charge: number 2
  h.RunFor(2.2f);
  EXPECT_TRUE(g.Pieces().Collectables().empty());
  EXPECT_EQ(prefs.GetInt("coin_invisible12_31"), 1);
  EXPECT_EQ(prefs.GetInt("collectable_volts12_32"), 1);
  EXPECT_EQ(progress.GetSpinsLeft(), spins + 1);
  EXPECT_EQ(progress.GetBatteryCharger(), chargers + 2);
  EXPECT_TRUE(Shared(*h.engine()).m_spinCollected);
  EXPECT_EQ(g.Result().StarsCollected(), 0);
}

TEST(CoinsAndVolts, OnlyThoseCollectedUnderTheCurrentObjectiveAreTakenOutAtStart) {
  GameHarness h(Level("2,1", "3,6", kRedLeft, Collectable(1, 6, 3)), lk::test::Playing(1, 12, 3));
  Game& g = h.game();
  GameProgress& progress = *g.Progress();
  g.CreateCollectableColored(6, 1, 4, 1);  // number 2
  g.CreateCollectableColored(6, 2, 4, 1);  // number 3
  g.CreateCollectableColored(6, 3, 5, 1);  // number 4
  progress.SetInvisibleCoinCollected(12, 3, 2);
  progress.SetInvisibleCoinCollected(12, 1, 3);  // another objective's coin
  progress.SetVoltCollected(12, 3, 4);
  g.RemoveAlreadyCollectedCollectable();
  ASSERT_EQ(g.Pieces().Collectables().size(), 2u);
  EXPECT_EQ(g.Pieces().Collectables()[0]->m_ID, 1);  // the star stays
  EXPECT_EQ(g.Pieces().Collectables()[1]->m_ID, 3);
}

TEST(CollectablesAfterAWin, AreClearedExceptInvisibleCoins) {
  // Red (3,2) and blue (3,4) meet on the bulb at (3,3) with one tap.
  GameHarness h("GRID_TYPE,1,\nCHARGE,1,3,2,\nCHARGE,2,3,4,\nBATTERY_COLORS," + kRedLeft +
                ",\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\n" + Collectable(6, 1, 1) +
                Collectable(6, 6, 8));
  Game& g = h.game();
  g.CreateCollectableColored(6, 3, 4, 1);
  eng::Ref<eng::GameObject> star = g.Pieces().Collectables()[0]->m_GO;
  h.TapBattery(4);
  h.Settle();
  ASSERT_EQ(g.Play().State(), Game::GameState::WON);
  h.RunFor(0.5f);
  EXPECT_FALSE(star);
  ASSERT_EQ(g.Pieces().Collectables().size(), 1u);
  EXPECT_EQ(g.Pieces().Collectables()[0]->m_color, 4);
  EXPECT_EQ(g.Pieces().Memento(), nullptr);
}

}  // namespace
