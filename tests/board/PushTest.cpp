// Battery taps through a real finger: which charges move and where, bumps, empty and endless
// batteries, the one-cell move's timing and rock, and the charger drag.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "engine/render/Camera.h"
#include "pieces/Battery.h"
#include "progress/GameProgress.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::LevelSetup;

namespace {

LevelSetup WithFixtures() {
  LevelSetup s;
  s.assetsDir = lk::test::BoardFixtures();
  return s;
}

/// A 6 x 6 level with the charges and batteries given; the bulb and its node in the middle, so the
/// string stays short.
std::string Level(const std::string& red, const std::string& blue, const std::string& colors,
                  const std::string& volts = "-1,-1,-1,-1,-1,-1,-1,-1", const std::string& extra = "") {
  return "GRID_TYPE,1,\nCHARGE,1," + red + ",\nCHARGE,2," + blue + ",\nBATTERY_COLORS," + colors + ",\nBATTERY_VOLTS," +
         volts + ",\nBULB,4,4,\nNODE,4,4,4,3,4,5,\n" + extra;
}

struct PushCase {
  const char* what;
  std::string red, blue, colors;
  int slot;
  int redRow, redCol, blueRow, blueCol;
};

class Push : public ::testing::TestWithParam<PushCase> {};

TEST_P(Push, MovesEachChargeByItsOwnRule) {
  const PushCase& c = GetParam();
  GameHarness h(Level(c.red, c.blue, c.colors), WithFixtures());
  h.TapBattery(c.slot);
  h.Settle();
  Game& g = h.game();
  EXPECT_EQ(g.Pieces().RedCharge()->m_row, c.redRow) << c.what;
  EXPECT_EQ(g.Pieces().RedCharge()->m_col, c.redCol) << c.what;
  EXPECT_EQ(g.Pieces().BlueCharge()->m_row, c.blueRow) << c.what;
  EXPECT_EQ(g.Pieces().BlueCharge()->m_col, c.blueCol) << c.what;
  eng::Vec3 p = g.Pieces().RedCharge()->gameObject().Position(), cell = g.GetPosFromRowCol(c.redRow, c.redCol);
  EXPECT_FLOAT_EQ(p.x, cell.x);
  EXPECT_FLOAT_EQ(p.y, cell.y);
}

// Slot 4 is the left battery of rows 1-3; slot 0 the top battery of columns 1-3.
const std::string kRedLeft = "2,1,2,1,1,2,1,2";   // slot 4 red, slot 0 blue
const std::string kBlueLeft = "2,1,2,1,2,2,1,2";  // slot 4 blue
const std::string kRedTop = "1,1,2,1,1,2,1,2";    // slot 0 red

INSTANTIATE_TEST_SUITE_P(
    Lanes, Push,
    ::testing::Values(PushCase{"red battery repels red", "3,2", "5,5", kRedLeft, 4, 3, 3, 5, 5},
                      PushCase{"blue battery attracts red", "3,2", "5,5", kBlueLeft, 4, 3, 1, 5, 5},
                      PushCase{"off the board bumps", "3,1", "5,5", kBlueLeft, 4, 3, 1, 5, 5},
                      PushCase{"top same colour pushes down", "2,2", "5,5", kRedTop, 0, 3, 2, 5, 5},
                      PushCase{"top other colour pulls up", "5,5", "3,2", kRedTop, 0, 5, 5, 2, 2},
                      PushCase{"row 4 is outside slot 4", "4,2", "5,5", kRedLeft, 4, 4, 2, 5, 5},
                      PushCase{"both charges in one lane", "2,2", "3,4", kRedLeft, 4, 2, 3, 3, 3},
                      PushCase{"charges may meet", "3,2", "3,4", kRedLeft, 4, 3, 3, 3, 3}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Push, BlockerAndSameColouredLoneChargeBumpInPlace) {
  GameHarness h(
      Level("3,2", "2,2", kRedLeft, "-1,-1,-1,-1,-1,-1,-1,-1", "BLOCKER_2,3,3,4,3,\nLONE_CHARGE_STATIC,2,1,2,0,\n"),
      WithFixtures());
  // A lone charge without a field: only its cell matters here.
  h.TapBattery(4);  // red pushed right into the blocker, blue pulled left onto the blue lone charge
  h.Settle();
  EXPECT_EQ(h.game().Pieces().RedCharge()->m_col, 2);
  EXPECT_EQ(h.game().Pieces().BlueCharge()->m_col, 2);
}

TEST(Push, EmptyBatteryDoesNothingAndVoltsRunDown) {
  GameHarness h(Level("3,2", "5,5", kRedLeft, "-1,-1,-1,-1,0,2,-1,-1"), WithFixtures());
  Game& g = h.game();
  h.RunFor(3);  // every battery has appeared and filled its volts
  h.TapBattery(4);
  h.Settle();
  EXPECT_EQ(g.Pieces().RedCharge()->m_col, 2);
  EXPECT_FALSE(g.Play().TapTaken());

  // Slot 5 (rows 4-6) has two volts: the icons show two, each tap hides the highest one.
  Battery& two = *g.Pieces().Batteries()[5];
  ASSERT_EQ(two.m_listVolts.size(), 6u);
  auto lit = [&two] {
    int n = 0;
    for (auto& icon : two.m_listVolts) n += icon->ActiveSelf();
    return n;
  };
  EXPECT_EQ(lit(), 2);
  h.TapBattery(5);
  EXPECT_EQ(two.m_volts, 1);
  EXPECT_EQ(lit(), 1);
  h.TapBattery(5);
  EXPECT_EQ(two.m_volts, 0);
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(g.Play().TapTaken());
}

TEST(Move, TakesThreeTenthsAndRocksOnlyAlongRows) {
  GameHarness h(Level("3,2", "6,1", kRedTop), WithFixtures());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  h.TapBattery(4);  // red battery at the left: red goes right
  EXPECT_TRUE(red.m_moving);
  h.RunFor(0.15f);
  EXPECT_LT(red.gameObject().Rotation(), -5.0f);  // clockwise, up to 10 degrees
  EXPECT_EQ(red.m_col, 2);                        // the cell changes only when the move ends
  h.RunFor(0.2f);
  EXPECT_EQ(red.m_col, 3);
  EXPECT_NEAR(red.gameObject().Rotation(), 0, 1e-4);

  h.TapBattery(0);  // red on top of columns 1-3: red goes down, no rock
  h.RunFor(0.15f);
  EXPECT_NEAR(red.gameObject().Rotation(), 0, 1e-4);
  h.Settle();
  EXPECT_EQ(red.m_row, 4);
}

TEST(Move, RunningMoveStopsWhereItIsWhenTheLevelIsLost) {
  GameHarness h(Level("3,2", "6,1", kRedLeft), WithFixtures());
  Game& g = h.game();
  h.TapBattery(4);
  h.RunFor(0.1f);
  g.GameLost(-1, Game::ScoreBoard_Enemy::TIMER);
  h.RunFor(0.5f);
  EXPECT_EQ(g.Pieces().RedCharge()->m_col, 2);
}

TEST(Charger, RechargesOnlyABatteryThatAcceptsAndCostsOneCharger) {
  GameHarness h(Level("3,2", "6,1", kRedLeft, "-1,-1,-1,-1,0,6,-1,-1"), WithFixtures());
  Game& g = h.game();
  GameProgress::Instance(*h.engine())->SetBatteryCharger(3);
  h.RunFor(2);
  auto drag = [&h, &g](int slot) {
    eng::Vec3 target = g.Pieces().Batteries()[slot]->gameObject().Position();
    eng::Vec2 to = h.engine()->MainCamera()->WorldToScreen(target);
    h.runner().Drag({100, 1800}, {to.x, 1920 - to.y}, 10);
    h.Step();
    g.OnChargerBtnClick();
    EXPECT_EQ(g.Play().State(), Game::GameState::CHARGING);
    while (h.runner().GesturesPending()) h.Step();
    h.Step();
    EXPECT_EQ(g.Play().State(), Game::GameState::PLAYING);
  };
  drag(5);  // full: refused
  EXPECT_EQ(GameProgress::Instance(*h.engine())->GetBatteryCharger(), 3);
  drag(4);  // dead: recharged
  EXPECT_EQ(GameProgress::Instance(*h.engine())->GetBatteryCharger(), 2);
  h.RunFor(0.5f);
  EXPECT_EQ(g.Pieces().Batteries()[4]->m_volts, 6);
  drag(4);  // now full
  EXPECT_EQ(GameProgress::Instance(*h.engine())->GetBatteryCharger(), 2);
}

}  // namespace
