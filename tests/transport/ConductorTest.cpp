// Conductors through real taps: where each kind carries a charge, the bump on a filler, the
// throttled pass flash, the turned pieces, the staggered intro and the clean-up after a win.
#include <gtest/gtest.h>

#include "board/Node.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"
#include "pieces/Conductors.h"
#include "tests/transport/PieceArt.h"

using namespace lk;
using lk::test::Cell;
using lk::test::GameHarness;

namespace {

struct RideCase {
  const char* what;
  std::string red;
  std::string records;
  int slot;
  std::pair<int, int> lands;
};

void PrintTo(const RideCase& c, std::ostream* os) { *os << c.what; }

class Ride : public ::testing::TestWithParam<RideCase> {};

TEST_P(Ride, CarriesTheChargeWhereTheConductorLeadsWithOrWithoutArt) {
  const RideCase& c = GetParam();
  for (const test::LevelSetup& setup : {test::WithPieceArt(), test::Playing(1)}) {
    GameHarness h(test::BoardLevel(c.red, "6,6", test::kRedLeftTop, c.records), setup);
    const Charge& red = *h.game().Pieces().RedCharge();
    h.TapBattery(c.slot);
    h.Settle();
    EXPECT_EQ(Cell(red), c.lands) << c.what;
    eng::Vec3 p = red.gameObject().Position(), cell = h.game().GetPosFromRowCol(c.lands.first, c.lands.second);
    EXPECT_FLOAT_EQ(p.x, cell.x) << c.what;
    EXPECT_FLOAT_EQ(p.y, cell.y) << c.what;
    EXPECT_FALSE(red.m_inConduction) << c.what;
  }
}

// Slot 4 (red, left of rows 1-3) pushes red to the right.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Ride,
    ::testing::Values(
        RideCase{"single to the cell beyond", "3,2", "CONDUCTOR_SINGLE,3,3,\n", 4, {3, 4}},
        RideCase{
            "single does not test the cell beyond", "3,2", "CONDUCTOR_SINGLE,3,3,\nBLOCKER_2,2,4,3,4,\n", 4, {3, 4}},
        RideCase{"translator to its target",
                 "2,1",
                 "CONDUCTOR_TRANSLATOR,2,2,2,5,0,\nCONDUCTOR_BLOCKER,2,3,0,1,\nCONDUCTOR_BLOCKER,2,4,0,1,\n",
                 4,
                 {2, 5}},
        RideCase{"bender round its corner",
                 "1,1",
                 "CONDUCTOR_BENDER,1,2,1,4,3,4,0,\nCONDUCTOR_BLOCKER,1,3,0,1,\nCONDUCTOR_BLOCKER,1,4,0,0,\n"
                 "CONDUCTOR_BLOCKER,2,4,90,1,\n",
                 4,
                 {3, 4}},
        RideCase{"filler bumps", "3,2", "CONDUCTOR_BLOCKER,3,3,0,1,\n", 4, {3, 2}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Conductor, SingleTakesOneOrdinaryMoveAndAFillerBumpsInPlace) {
  GameHarness h(test::BoardLevel("3,2", "6,6", test::kRedLeftTop, "CONDUCTOR_SINGLE,3,3,\n"), test::WithPieceArt());
  const Charge& red = *h.game().Pieces().RedCharge();
  h.TapBattery(4);
  EXPECT_TRUE(red.m_inConduction);
  h.RunFor(0.25f);
  EXPECT_EQ(Cell(red), std::make_pair(3, 2));  // the cell changes only when the move ends
  h.RunFor(0.1f);
  EXPECT_EQ(Cell(red), std::make_pair(3, 4));
  EXPECT_FALSE(red.m_moving);

  GameHarness bump(test::BoardLevel("3,2", "6,6", test::kRedLeftTop, "CONDUCTOR_BLOCKER,3,3,0,1,\n"),
                   test::WithPieceArt());
  const Charge& bumped = *bump.game().Pieces().RedCharge();
  eng::Vec3 before = bumped.gameObject().Position();
  bump.TapBattery(4);
  EXPECT_TRUE(bumped.m_moving);  // the bump's rock
  bump.RunFor(0.15f);
  EXPECT_FLOAT_EQ(bumped.gameObject().Position().x, before.x);
  EXPECT_FALSE(bumped.m_inConduction);
}

TEST(Conductor, SingleThatWouldCarryTheChargeOffTheBoardBumpsAndSpendsTheVolt) {
  // Red stands on its end node at (3,2) beside a single conductor on the edge cell (3,1); blue
  // has a single conductor at (5,3) with the board beyond it.
  GameHarness h(test::LevelFixture("conductor_edge.txt"), test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  const Charge& blue = *g.Pieces().BlueCharge();
  Node& end = *g.Pieces().Nodes()[0];
  h.TapBattery(4);            // blue, left of rows 1-3: pulls red onto the conductor towards column 0
  EXPECT_TRUE(red.m_moving);  // the bump's rock, no ride
  EXPECT_FALSE(red.m_inConduction);
  h.Settle();
  EXPECT_EQ(Cell(red), std::make_pair(3, 2));
  EXPECT_EQ(g.Pieces().Batteries()[4]->m_volts, 1);
  EXPECT_EQ(red.m_anchorGO.get(), &end.gameObject());  // the step that would unhook it never began
  EXPECT_EQ(g.Play().State(), Game::GameState::PLAYING);

  h.TapBattery(7);  // blue, right of rows 4-6: pushes blue left to (5,4), then across (5,3)
  h.Settle();
  h.TapBattery(7);
  h.Settle();
  EXPECT_EQ(Cell(blue), std::make_pair(5, 2));
}

TEST(Conductor, BenderSetsTheChargeOnItsCornerAndUnhooksTheNodeThere) {
  // Red hangs on the node at the corner (1,4); the node lets go of a charge stepping down from it.
  GameHarness h("GRID_TYPE,1,\nCHARGE,1,1,1,\nCHARGE,2,6,6,\nBATTERY_COLORS," + test::kRedLeftTop +
                    ",\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,4,4,\nNODE,1,4,2,4,1,5,\nNODE,4,4,4,3,4,5,\n"
                    "CONDUCTOR_BENDER,1,2,1,4,3,4,0,\nCONDUCTOR_BLOCKER,1,3,0,1,\nCONDUCTOR_BLOCKER,1,4,0,0,\n"
                    "CONDUCTOR_BLOCKER,2,4,90,1,\n",
                test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  Node& corner = *g.Pieces().Nodes()[0];
  ASSERT_EQ(corner.m_row, 1);
  ASSERT_EQ(red.m_anchorGO.get(), &corner.gameObject());
  h.TapBattery(4);
  bool sawCorner = false;
  while (red.m_moving) {
    sawCorner = sawCorner || Cell(red) == std::make_pair(1, 4);
    h.Step();
  }
  EXPECT_TRUE(sawCorner);
  EXPECT_EQ(Cell(red), std::make_pair(3, 4));
  EXPECT_FALSE(corner.m_anchorGO);                                        // off the string
  EXPECT_EQ(red.m_anchorGO.get(), &g.Pieces().Nodes()[1]->gameObject());  // the bulb node
}

/// Last pass time of the conductor, and whether its animator is flashing.
struct PassSeen {
  float stamp;
  bool flashing;
};

PassSeen Pass(GameHarness& h, ConductorBase& conductor) {
  h.Step();  // the animator takes the trigger in its next step
  return {conductor.m_lastPassTimestamp, conductor.m_anim && conductor.m_anim->TargetStateName() == "pass"};
}

TEST(Conductor, PassFlashesAtMostEveryTwoSecondsAndNotInTheFirstTwo) {
  // Red crosses the single conductor at (3,3) to the right (slot 4), blue upwards (slot 0).
  GameHarness early(test::BoardLevel("3,2", "4,3", test::kRedLeftTop, "CONDUCTOR_SINGLE,3,3,\n"), test::WithPieceArt());
  ConductorBase& first = *early.game().Pieces().Conductors()[0];
  const float built = first.m_lastPassTimestamp;
  early.TapBattery(4);
  ASSERT_LT(early.game().Time(), 2.0);
  PassSeen seen = Pass(early, first);
  EXPECT_EQ(seen.stamp, built);
  EXPECT_FALSE(seen.flashing);

  GameHarness h(test::BoardLevel("3,2", "4,3", test::kRedLeftTop, "CONDUCTOR_SINGLE,3,3,\n"), test::WithPieceArt());
  ConductorBase& conductor = *h.game().Pieces().Conductors()[0];
  h.RunFor(2.2f);
  h.TapBattery(4);
  seen = Pass(h, conductor);
  EXPECT_TRUE(seen.flashing);
  const float flashed = seen.stamp;
  EXPECT_GT(flashed, 2.0f);
  h.Settle();
  h.RunFor(1.5f - static_cast<float>(h.game().Time() - flashed));
  h.TapBattery(0);
  EXPECT_EQ(Cell(*h.game().Pieces().BlueCharge()), std::make_pair(4, 3));
  h.Settle();
  EXPECT_EQ(Cell(*h.game().Pieces().BlueCharge()), std::make_pair(2, 3));
  EXPECT_EQ(conductor.m_lastPassTimestamp, flashed);  // the second charge came too soon
}

TEST(Conductor, TurnsByItsAngleExceptTheJointAndTheSingle) {
  GameHarness h(test::BoardLevel("6,1", "6,6", test::kRedLeftTop,
                                 "CONDUCTOR_BLOCKER,1,1,90,1,\nCONDUCTOR_BLOCKER,1,2,90,0,\n"
                                 "CONDUCTOR_TRANSLATOR,2,1,2,4,180,\nCONDUCTOR_BENDER,3,1,3,3,5,3,270,\n"
                                 "CONDUCTOR_SINGLE,5,5,\n"),
                test::WithPieceArt());
  const float expected[] = {90, 0, 180, 270, 0};
  auto& list = h.game().Pieces().Conductors();
  ASSERT_EQ(list.size(), 5u);
  for (size_t i = 0; i < list.size(); ++i) {
    ASSERT_TRUE(list[i]->m_GO) << i;
    EXPECT_FLOAT_EQ(list[i]->m_GO->Rotation(), expected[i]) << i;
    eng::Vec3 p = list[i]->m_GO->Position(), cell = h.game().GetPosFromRowCol(list[i]->m_row, list[i]->m_col);
    EXPECT_FLOAT_EQ(p.x, cell.x) << i;
    EXPECT_FLOAT_EQ(p.y, cell.y) << i;
  }
}

TEST(Conductor, WinTakesEveryConductorOutOfTheList) {
  // Slot 5 (red, rows 4-6) brings the couple together on the bulb.
  GameHarness h(test::BoardLevel("4,3", "4,5", "1,1,2,1,1,1,2,2",
                                 "CONDUCTOR_SINGLE,1,1,\nCONDUCTOR_TRANSLATOR,2,1,2,4,0,\nCONDUCTOR_BLOCKER,2,2,0,1,\n"
                                 "CONDUCTOR_BLOCKER,2,3,0,1,\n"),
                test::WithPieceArt());
  Game& g = h.game();
  std::vector<eng::Ref<eng::GameObject>> pictures;
  for (auto& c : g.Pieces().Conductors()) pictures.push_back(c->m_GO);
  h.TapBattery(5);
  h.Settle();
  ASSERT_EQ(g.Play().State(), Game::GameState::WON);
  h.RunFor(0.5f);
  EXPECT_TRUE(g.Pieces().Conductors().empty());
  for (auto& picture : pictures) EXPECT_FALSE(picture);
}

}  // namespace
