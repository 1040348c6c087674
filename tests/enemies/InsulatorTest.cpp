// Insulators in real play: the catch of a charge that comes too close (and which charges
// explode), the anger and its hysteresis, the growls' timing, the two-point patrol, and hint
// mode, in which an insulator catches nobody.
#include <gtest/gtest.h>

#include "board/Rules.h"
#include "pieces/Insulators.h"
#include "tests/enemies/EnemyLevels.h"

using namespace lk;
using namespace lk::test;

namespace {

float DistanceTo(const InsulatorBase& insulator, const Charge& charge) {
  return eng::Distance(insulator.m_GO->Position(), charge.gameObject().Position());
}

InsulatorBase& FirstInsulator(GameHarness& h) { return *h.game().Pieces().Insulators().at(0); }

/// Runs frames until the level is lost (at most a second).
void RunUntilLost(GameHarness& h) {
  for (int i = 0; i < 60 && h.game().Play().State() != Game::GameState::LOST; ++i) h.Step();
}

struct CatchCase {
  const char* what;
  std::string red, blue, colors, insulator;
  int slot;
  int caught;  // colour code of the charge that dies
  bool bothExplode;
  friend void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.what; }
};

class InsulatorCatch : public ::testing::TestWithParam<CatchCase> {};

TEST_P(InsulatorCatch, LosesTheLevelAsTheChargeCrossesTheCollisionDistance) {
  const CatchCase& c = GetParam();
  GameHarness h(EnemyLevel(c.red, c.blue, c.colors, "INSULATOR_STATIC," + c.insulator + ",\n"), WithBatteries());
  Game& g = h.game();
  InsulatorBase& insulator = FirstInsulator(h);
  const Charge& victim = c.caught == 1 ? Red(h) : Blue(h);
  const int row = victim.m_row, col = victim.m_col;
  h.TapBattery(c.slot);
  RunUntilLost(h);

  ASSERT_EQ(g.Play().State(), Game::GameState::LOST) << c.what;
  EXPECT_EQ(g.Result().Enemy(), Game::ScoreBoard_Enemy::INSULATOR) << c.what;
  EXPECT_EQ(g.Result().ChargeDied(), c.caught) << c.what;
  EXPECT_EQ(g.Result().InsulatorKiller(), &insulator) << c.what;
  EXPECT_EQ(g.Result().BothChargesExplode(), c.bothExplode) << c.what;
  // Caught on the way in, a few frames after crossing 1.96 (the static insulator looks every
  // third frame), not when the charge has reached its cell; the cell never changes.
  EXPECT_GT(DistanceTo(insulator, victim), 1.7f) << c.what;
  EXPECT_LT(DistanceTo(insulator, victim), INSULATOR_COLLISION_DIST) << c.what;
  EXPECT_EQ(victim.m_row, row) << c.what;
  EXPECT_EQ(victim.m_col, col) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Catches, InsulatorCatch,
                         ::testing::Values(
                             // slot 4 (left, rows 1-3) red: repels red to the right, pulls blue to the left
                             CatchCase{"red pushed onto it", "2,1", "6,1", "2,2,2,2,1,2,2,2", "2,2", 4, 1, false},
                             // slot 5 (left, rows 4-6) blue: repels blue to the right
                             CatchCase{"blue pushed onto it", "2,1", "5,4", "1,1,1,1,1,2,1,1", "5,5", 5, 2, false},
                             // slot 0 (top, columns 1-3) blue: pulls red up
                             CatchCase{"red pulled up onto it", "3,2", "6,6", "2,1,1,1,1,1,1,1", "2,2", 0, 1, false},
                             CatchCase{"both charges meet on it", "2,2", "2,4", "2,2,2,2,1,2,2,2", "2,3", 4, 1, true}),
                         [](const auto& info) { return CaseName(info.param.what); });

struct MoodCase {
  const char* what;
  std::string red;   // start cell of the red charge; the insulator stands on (2,2)
  std::string taps;  // battery slots tapped one after the other
  bool angry;
  friend void PrintTo(const MoodCase& c, std::ostream* os) { *os << c.what; }
};

class InsulatorMood : public ::testing::TestWithParam<MoodCase> {};

TEST_P(InsulatorMood, AngerStartsInsideTwoCellsAndEndsAFractionBeyond) {
  const MoodCase& c = GetParam();
  // slot 4 (left, rows 1-3) red: repels red to the right; slot 6 (right, rows 1-3) red: repels it
  // to the left; slot 1 (top, columns 4-6) red: repels it down.
  GameHarness h(EnemyLevel(c.red, "6,1", "2,1,2,2,1,2,1,2", "INSULATOR_STATIC,2,2,\n"), WithBatteries());
  RunUntilPlaying(h);
  h.RunFor(0.1f);
  for (char slot : c.taps) {
    h.TapBattery(slot - '0');
    h.Settle();
    h.RunFor(0.1f);
  }
  EXPECT_EQ(h.game().Play().State(), Game::GameState::PLAYING) << c.what;
  EXPECT_EQ(FirstInsulator(h).IsAngry(), c.angry)
      << c.what << ": red at distance " << DistanceTo(FirstInsulator(h), Red(h));
}

INSTANTIATE_TEST_SUITE_P(Distances, InsulatorMood,
                         ::testing::Values(MoodCase{"one cell away angers but is not caught", "2,3", "", true},
                                           MoodCase{"two cells away leaves a calm one calm", "2,5", "6", false},
                                           MoodCase{"an angry one stays angry at two cells", "2,3", "4", true},
                                           MoodCase{"an angry one calms at 4.47", "2,3", "41", false},
                                           MoodCase{"an angry one calms at three cells", "2,3", "44", false}),
                         [](const auto& info) { return CaseName(info.param.what); });

TEST(InsulatorGrowl, FirstGrowlOneAndAHalfToThreeSecondsAfterAngerThenEveryFourToEight) {
  GameHarness h(EnemyLevel("2,3", "6,1", "2,2,2,2,2,2,2,2", "INSULATOR_STATIC,2,2,\n"), WithBatteries());
  InsulatorBase& insulator = FirstInsulator(h);
  RunUntilPlaying(h);
  for (int i = 0; i < 10 && !insulator.IsAngry(); ++i) h.Step();
  ASSERT_TRUE(insulator.IsAngry());
  EXPECT_FLOAT_EQ(insulator.m_baseDelayAnger, InsulatorBase::FIRST_GROWL_DELAY);

  // Each growl restarts the clock; the time between is the base delay plus up to as much again.
  auto nextGrowl = [&] {
    float last = insulator.m_angerDetectTImestamp;
    for (int i = 0; i < 60 * 10 && insulator.m_angerDetectTImestamp == last; ++i) h.Step();
    return insulator.m_angerDetectTImestamp - last;
  };
  float first = nextGrowl();
  EXPECT_GT(first, 1.5f);
  EXPECT_LE(first, 3.0f + 3 * kFrame);
  EXPECT_FLOAT_EQ(insulator.m_baseDelayAnger, InsulatorBase::GROWL_DELAY);
  for (int growl = 0; growl < 3; ++growl) {
    float gap = nextGrowl();
    EXPECT_GT(gap, 4.0f);
    EXPECT_LE(gap, 8.0f + 3 * kFrame);
  }
  EXPECT_TRUE(insulator.IsAngry());
}

// The patrol lane of row 4 from column 1 (x = -5) to column 4 (x = 1), with the charges far off.
std::string PatrolLevel(float speed, float wait, const std::string& red = "1,6") {
  return EnemyLevel(red, "6,6", "2,2,2,2,2,2,2,2",
                    "INSULATOR_TWO_POINT,4,1,4,4," + std::to_string(speed) + "," + std::to_string(wait) + ",\n");
}

TEST(InsulatorPatrol, ShuttlesBetweenItsCellsOneLegPerInverseSpeedAndRestsAtEachEnd) {
  GameHarness h(PatrolLevel(0.5f, 1.0f), WithBatteries());
  auto& insulator = static_cast<InsulatorTwoPoint&>(FirstInsulator(h));
  const float y = h.game().GetPosFromRowCol(4, 1).y;
  const double start = RunUntilPlaying(h);
  struct Sample {
    double at;  // seconds into the play
    float x;
    InsulatorTwoPoint::STATE state;
  };
  // Out in 2 s, a rest of 1 s, back in 2 s, a rest, and out again.
  const Sample samples[] = {{0.0, -5, InsulatorTwoPoint::STATE::MOVING},  {1.0, -2, InsulatorTwoPoint::STATE::MOVING},
                            {2.5, 1, InsulatorTwoPoint::STATE::WAITING},  {4.0, -2, InsulatorTwoPoint::STATE::MOVING},
                            {5.5, -5, InsulatorTwoPoint::STATE::WAITING}, {7.0, -2, InsulatorTwoPoint::STATE::MOVING}};
  for (const Sample& s : samples) {
    h.RunFor(static_cast<float>(start + s.at - Now(h)));
    eng::Vec3 p = insulator.m_GO->Position();
    // Each turn costs a frame or two (the frame that ends the rest moves nothing): 0.05 a frame.
    EXPECT_NEAR(p.x, s.x, 0.25f) << "at " << s.at << " s";
    EXPECT_FLOAT_EQ(p.y, y) << "at " << s.at << " s";
    EXPECT_EQ(insulator.m_state, s.state) << "at " << s.at << " s";
  }
}

class InsulatorRest : public ::testing::TestWithParam<float> {};

TEST_P(InsulatorRest, WaitsItsWaitTimeAtTheEnd) {
  const float wait = GetParam();
  GameHarness h(PatrolLevel(2.0f, wait), WithBatteries());
  auto& insulator = static_cast<InsulatorTwoPoint&>(FirstInsulator(h));
  RunUntilPlaying(h);
  for (int i = 0; i < 120 && insulator.m_state == InsulatorTwoPoint::STATE::MOVING; ++i) h.Step();
  ASSERT_EQ(insulator.m_state, InsulatorTwoPoint::STATE::WAITING);
  int frames = 0;
  for (; frames < 600 && insulator.m_state == InsulatorTwoPoint::STATE::WAITING; ++frames) h.Step();
  // It turns round on the first frame whose waited time exceeds the wait time.
  int expected = static_cast<int>(wait * 60) + 1;
  EXPECT_GE(frames, expected - 1);
  EXPECT_LE(frames, expected);
  EXPECT_EQ(insulator.m_inPointNumber, 1);
}

INSTANTIATE_TEST_SUITE_P(WaitTimes, InsulatorRest, ::testing::Values(0.0f, 0.5f, 1.0f));

TEST(InsulatorPatrol, CatchesAChargeStandingInItsLane) {
  GameHarness h(PatrolLevel(0.5f, 1.0f, "4,3"), WithBatteries());
  Game& g = h.game();
  InsulatorBase& insulator = FirstInsulator(h);
  RunUntilPlaying(h);
  h.RunFor(3.0f);
  ASSERT_EQ(g.Play().State(), Game::GameState::LOST);
  EXPECT_EQ(g.Result().Enemy(), Game::ScoreBoard_Enemy::INSULATOR);
  EXPECT_EQ(g.Result().ChargeDied(), 1);
  EXPECT_EQ(g.Result().InsulatorKiller(), &insulator);
  // The moving insulator checks every frame: it stops as it comes within 1.96 of the charge.
  float d = DistanceTo(insulator, Red(h));
  EXPECT_LT(d, INSULATOR_COLLISION_DIST);
  EXPECT_GT(d, INSULATOR_COLLISION_DIST - 0.1f);
  eng::Vec3 stopped = insulator.m_GO->Position();
  h.RunFor(1.0f);
  EXPECT_EQ(insulator.m_GO->Position(), stopped);
}

TEST(InsulatorHints, InHintModeAChargeOnTheInsulatorIsNotCaughtAndKeepsItAngry) {
  // The hints ask for the red battery at the left twice: red crosses the insulator's cell.
  GameHarness h(EnemyLevel("2,1", "6,1", "2,2,2,2,1,2,2,2", "INSULATOR_STATIC,2,2,\nHINTS,4,2,\n"), WithBatteries());
  Game& g = h.game();
  InsulatorBase& insulator = FirstInsulator(h);
  RunUntilPlaying(h);
  g.LaunchHints();
  h.RunFor(0.2f);
  ASSERT_TRUE(insulator.IsAngry());
  h.TapBattery(4);
  h.Settle();
  EXPECT_EQ(Red(h).m_col, 2);
  h.RunFor(1.0f);
  EXPECT_EQ(g.Play().State(), Game::GameState::PLAYING);
  EXPECT_TRUE(insulator.IsAngry());
  h.TapBattery(4);
  h.Settle();
  EXPECT_EQ(Red(h).m_col, 3);
  EXPECT_EQ(g.Play().State(), Game::GameState::PLAYING);
  EXPECT_FALSE(g.Result().BothChargesExplode());
}

}  // namespace
