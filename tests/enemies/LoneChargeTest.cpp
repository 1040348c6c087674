// Lone charges in real play: the pull of an opposite charge to its death, the push of a like one
// (straight away, diagonally, and along the board edge when straight away would leave the board),
// battery pushes onto a lone charge's cell, the varying field's swing and its ring, and hint mode.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "pieces/LoneCharges.h"
#include "tests/enemies/EnemyLevels.h"

using namespace lk;
using namespace lk::test;

namespace {

/// Lets every move end, including the pushes a lone charge starts once a move has ended.
void SettleAll(GameHarness& h) {
  for (int i = 0; i < 4; ++i) {
    h.Settle();
    h.RunFor(0.1f);
  }
}

struct PullCase {
  const char* what;
  std::string red, blue, colors, lone;
  int slot;
  int victim;
  friend void PrintTo(const PullCase& c, std::ostream* os) { *os << c.what; }
};

class LoneChargePull : public ::testing::TestWithParam<PullCase> {};

TEST_P(LoneChargePull, PullsAnOppositeChargeOntoItselfAndKillsIt) {
  const PullCase& c = GetParam();
  GameHarness h(EnemyLevel(c.red, c.blue, c.colors, "LONE_CHARGE_STATIC," + c.lone + ",1,\n"), WithBatteries());
  Game& g = h.game();
  LoneChargeBase& lone = *g.Pieces().LoneCharges().at(0);
  const Charge& victim = c.victim == 1 ? Red(h) : Blue(h);
  h.TapBattery(c.slot);
  // The field takes the charge over during the battery's move, as soon as it is inside.
  bool pulled = victim.m_chargeInPushPull;
  for (int i = 0; i < 90 && g.Play().State() == Game::GameState::PLAYING; ++i) {
    h.Step();
    pulled = pulled || victim.m_chargeInPushPull;
  }
  ASSERT_EQ(g.Play().State(), Game::GameState::LOST) << c.what;
  EXPECT_TRUE(pulled) << c.what;
  EXPECT_EQ(g.Result().Enemy(), Game::ScoreBoard_Enemy::LONE_CHARGE) << c.what;
  EXPECT_EQ(g.Result().ChargeDied(), c.victim) << c.what;
  EXPECT_LT(eng::Distance(victim.gameObject().Position(), lone.m_GO->Position()), LoneChargeBase::DEATH_DISTANCE);
  EXPECT_FALSE(g.Result().BothChargesExplode());
}

INSTANTIATE_TEST_SUITE_P(Opposites, LoneChargePull,
                         ::testing::Values(
                             // slot 6 (right, rows 1-3) of the charge's colour pushes it left, next to the lone charge
                             PullCase{"blue next to a red lone charge", "5,1", "2,6", "1,1,1,1,1,1,2,1", "2,4,1", 6, 2},
                             PullCase{"red next to a blue lone charge", "2,6", "5,1", "2,2,2,2,2,2,1,2", "2,4,2", 6,
                                      1}),
                         [](const auto& info) { return CaseName(info.param.what); });

struct PushCase {
  const char* what;
  std::string red;
  std::string lone;  // row, column of a red lone charge
  std::string strength;
  int slot;  // a red battery: 4 on the left, 6 on the right (rows 1-3)
  int row, col;
  friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.what; }
};

class LoneChargePush : public ::testing::TestWithParam<PushCase> {};

TEST_P(LoneChargePush, PushesALikeChargeOutOfItsField) {
  const PushCase& c = GetParam();
  GameHarness h(
      EnemyLevel(c.red, "6,6", "2,2,2,2,1,2,1,2", "LONE_CHARGE_STATIC," + c.lone + ",1," + c.strength + ",\n"),
      WithBatteries());
  h.TapBattery(c.slot);
  SettleAll(h);
  EXPECT_EQ(Red(h).m_row, c.row) << c.what;
  EXPECT_EQ(Red(h).m_col, c.col) << c.what;
  h.RunFor(1.0f);  // outside the field now: nothing more happens
  EXPECT_EQ(Red(h).m_row, c.row) << c.what;
  EXPECT_EQ(Red(h).m_col, c.col) << c.what;
  EXPECT_EQ(h.game().Play().State(), Game::GameState::PLAYING) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Likes, LoneChargePush,
    ::testing::Values(PushCase{"one cell to its right goes one further", "2,4", "2,2", "1", 6, 2, 4},
                      PushCase{"diagonally next to it goes diagonally away", "2,1", "3,3", "1.5", 4, 1, 1}),
    [](const auto& info) { return CaseName(info.param.what); });

struct EdgeCase {
  const char* what;
  std::string lone;  // row, column of a red lone charge
  std::string strength;
  std::string red;  // where the red charge starts, inside the field
  int row, col;     // where the push leaves it
  friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.what; }
};

class LoneChargeEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(LoneChargeEdge, KeepsThePushOnTheBoard) {
  const EdgeCase& c = GetParam();
  GameHarness h(
      EnemyLevel(c.red, "6,6", "2,2,2,2,2,2,2,2", "LONE_CHARGE_STATIC," + c.lone + ",1," + c.strength + ",\n"),
      WithBatteries());
  RunUntilPlaying(h);
  SettleAll(h);
  h.RunFor(1.0f);
  EXPECT_EQ(Red(h).m_row, c.row) << c.what;
  EXPECT_EQ(Red(h).m_col, c.col) << c.what;
  EXPECT_EQ(h.game().Play().State(), Game::GameState::PLAYING) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Edges, LoneChargeEdge,
                         ::testing::Values(EdgeCase{"top edge slides right", "2,3", "1", "1,3", 1, 4},
                                           EdgeCase{"top edge in the last column slides left", "2,6", "1", "1,6", 1, 5},
                                           EdgeCase{"bottom edge slides right", "5,3", "1", "6,3", 6, 4},
                                           EdgeCase{"left edge slides down", "3,2", "1", "3,1", 4, 1},
                                           EdgeCase{"left edge in the last row slides up", "6,2", "1", "6,1", 5, 1},
                                           EdgeCase{"right edge slides down", "3,5", "1", "3,6", 4, 6},
                                           EdgeCase{"diagonal into the top edge slides along it", "2,2", "1.5", "1,3",
                                                    1, 4},
                                           EdgeCase{"the corner gives no way out", "2,2", "1.5", "1,1", 1, 1}),
                         [](const auto& info) { return CaseName(info.param.what); });

struct OntoCase {
  const char* what;
  int loneColor;
  Game::GameState state;
  int col;  // the red charge's column after the tap (it starts on column 2)
  friend void PrintTo(const OntoCase& c, std::ostream* os) { *os << c.what; }
};

class BatteryOntoLoneCharge : public ::testing::TestWithParam<OntoCase> {};

TEST_P(BatteryOntoLoneCharge, NeverCarriesAChargeOntoItsOwnColour) {
  const OntoCase& c = GetParam();
  // A weak field (reach 1.75) leaves the neighbouring cell alone; slot 4 pushes red to the right.
  GameHarness h(
      EnemyLevel("2,2", "6,6", "2,2,2,2,1,2,2,2", "LONE_CHARGE_STATIC,2,3," + std::to_string(c.loneColor) + ",0.5,\n"),
      WithBatteries());
  h.TapBattery(4);
  SettleAll(h);
  EXPECT_EQ(h.game().Play().State(), c.state) << c.what;
  EXPECT_EQ(Red(h).m_targetCol, c.col) << c.what;
  if (c.state == Game::GameState::LOST) {
    EXPECT_EQ(h.game().Result().Enemy(), Game::ScoreBoard_Enemy::LONE_CHARGE);
    EXPECT_EQ(h.game().Result().ChargeDied(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Colours, BatteryOntoLoneCharge,
                         ::testing::Values(OntoCase{"same colour bumps", 1, Game::GameState::PLAYING, 2},
                                           OntoCase{"other colour lets it in to die", 2, Game::GameState::LOST, 3}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(LoneChargeVaryingField, SwingsAtATenthOfACellPerSecondAndPushesOnceItReaches) {
  // Start 1, target 2: the field reaches 2 s + 0.75, so the red charge two cells away (4.0) is
  // inside once the strength passes 1.625, 6.25 s into the play.
  GameHarness h(EnemyLevel("2,4", "6,6", "2,2,2,2,2,2,2,2", "LONE_CHARGE_VARY_FIELD,2,2,1,1,2,\n"), WithBatteries());
  LoneChargeBase& lone = *h.game().Pieces().LoneCharges().at(0);
  const double start = RunUntilPlaying(h);
  auto runTo = [&](double at) { h.RunFor(static_cast<float>(start + at - Now(h))); };
  runTo(6.0);
  EXPECT_NEAR(lone.m_fieldStrength, 1.6f, 0.01f);
  EXPECT_EQ(Red(h).m_targetCol, 4);
  runTo(6.5);
  EXPECT_EQ(Red(h).m_targetCol, 5);
  struct Sample {
    double at;
    float strength;
  };
  for (Sample s : {Sample{10, 2.0f}, Sample{15, 1.5f}, Sample{20, 1.0f}, Sample{25, 1.5f}}) {
    runTo(s.at);
    EXPECT_NEAR(lone.m_fieldStrength, s.strength, 0.01f) << "at " << s.at << " s";
  }
  EXPECT_EQ(Red(h).m_col, 5);
  EXPECT_EQ(h.game().Play().State(), Game::GameState::PLAYING);
}

TEST(LoneChargeRing, StartsItsRingsAtTheFieldsSize) {
  GameHarness h(
      EnemyLevel("6,1", "6,6", "2,2,2,2,2,2,2,2", "LONE_CHARGE_STATIC,1,1,2,1.5,\nLONE_CHARGE_VARY_FIELD,2,5,1,1,2,\n"),
      WithGameArt());
  Game& g = h.game();
  ASSERT_EQ(g.Pieces().LoneCharges().size(), 2u);
  auto ringSize = [&](size_t i) {
    eng::ParticleSystem* ring = g.Pieces().LoneCharges()[i]->m_particleSystem.get();
    return ring ? ring->config.size.x : -1.0f;
  };
  EXPECT_FLOAT_EQ(ringSize(0), 1.5f * 4.4f);
  EXPECT_FLOAT_EQ(ringSize(1), 1.0f * 4.4f);
  const double start = RunUntilPlaying(h);
  h.RunFor(static_cast<float>(start + 5 - Now(h)));
  EXPECT_FLOAT_EQ(ringSize(0), 1.5f * 4.4f);
  EXPECT_NEAR(ringSize(1), 1.5f * 4.4f, 0.05f);
  EXPECT_FLOAT_EQ(ringSize(1), g.Pieces().LoneCharges()[1]->m_fieldStrength * 4.4f);
  // The ring stands on the lone charge's cell, and goes with it after a win.
  eng::GameObject* field = g.Pieces().LoneCharges()[1]->m_fieldGO.get();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Position(), g.GetPosFromRowCol(2, 5));
  g.DestroyLoneCharges();
  EXPECT_TRUE(g.Pieces().LoneCharges().empty());
  EXPECT_FALSE(field->IsAlive());
}

TEST(LoneChargeHints, InHintModeAChargeStandsNextToAndPassesAnOppositeOneUnharmed) {
  // Red starts inside a blue lone charge's field; the hints ask for the left red battery twice.
  GameHarness h(EnemyLevel("2,1", "6,6", "2,2,2,2,1,2,2,2", "LONE_CHARGE_STATIC,2,2,2,1,\nHINTS,4,2,\n"),
                WithBatteries());
  Game& g = h.game();
  g.LaunchHints();
  RunUntilPlaying(h);
  h.RunFor(0.5f);
  EXPECT_EQ(Red(h).m_targetCol, 1);
  EXPECT_FALSE(Red(h).m_chargeInPushPull);
  h.TapBattery(4);
  SettleAll(h);
  EXPECT_EQ(Red(h).m_col, 2);  // on the lone charge itself
  EXPECT_EQ(g.Play().State(), Game::GameState::PLAYING);
  h.TapBattery(4);
  SettleAll(h);
  EXPECT_EQ(Red(h).m_col, 3);
  EXPECT_EQ(g.Play().State(), Game::GameState::PLAYING);
}

}  // namespace
