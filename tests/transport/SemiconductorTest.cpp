// Semiconductors through real taps: the four half-cell steps of a single one and the way back,
// the side shown by its direction animation, the pushes it ignores or swallows, the translator's
// longer passage, and what happens when the charge comes out.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"
#include "pieces/Cages.h"
#include "pieces/SemiconductorBody.h"
#include "pieces/Semiconductors.h"
#include "tests/transport/PieceArt.h"

using namespace lk;
using lk::test::Cell;
using lk::test::GameHarness;

namespace {

// Slots 5 and 7 (blue, left and right of rows 4-6) pull red left and right; slot 0 (red, top of
// columns 1-3) pushes it down; blue waits at (1,6), in none of these lanes.
constexpr int kLeft = 5, kRight = 7, kDown = 0;

// Fixes blue at (1,6) and the battery colours, so that a test chooses only red's cell, the pieces
// and, where it matters, the volts.
std::string SemiLevel(const std::string& red, const std::string& records,
                      const std::string& volts = "-1,-1,-1,-1,-1,-1,-1,-1") {
  return test::BoardLevel(red, "1,6", test::kRedLeftTop, records, volts);
}

// One straight passage through a single semiconductor. The length of sides is also the number of
// pushes, and its last entry is the state once the charge is out.
struct PassageCase {
  const char* what;
  std::string red, semi;
  int slot;
  std::pair<int, int> exit;
  std::vector<std::string> sides;  // the semiconductor's state after each push
};

void PrintTo(const PassageCase& c, std::ostream* os) { *os << c.what; }

class Passage : public ::testing::TestWithParam<PassageCase> {};

// Without art there is no animator, yet four pushes must still carry red from (5,2) to (5,4): the
// passage may not depend on the animation.
TEST(Semiconductor, WithoutArtThePassageIsTheSame) {
  GameHarness h(SemiLevel("5,2", "SEMICONDUCTOR_SINGLE,5,3,\n"), test::Playing(1));
  const Charge& red = *h.game().Pieces().RedCharge();
  ASSERT_FALSE(h.game().Pieces().Semiconductors()[0]->m_anim);
  for (int push = 0; push < 4; ++push) {
    h.TapBattery(kRight);
    h.Settle();
  }
  EXPECT_EQ(Cell(red), std::make_pair(5, 4));
  EXPECT_FALSE(red.m_bInSemiconduction);
}

// Pushes once per expected side and checks after each push the animation state, whether the charge
// is still inside, its cell and its size.
TEST_P(Passage, FourHalfStepsShowTheSideAndLetTheChargeOutBeyond) {
  const PassageCase& c = GetParam();
  GameHarness h(SemiLevel(c.red, "SEMICONDUCTOR_SINGLE," + c.semi + ",\n"), test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  SemiconductorBase& semi = *g.Pieces().Semiconductors()[0];
  ASSERT_TRUE(semi.m_anim);
  // Taken before the first push, because the charge keeps this cell until it comes out.
  const auto entry = Cell(red);
  for (size_t i = 0; i < c.sides.size(); ++i) {
    h.TapBattery(c.slot);
    h.Settle();
    // The animator takes its trigger in the next step, so the state is read one step after the
    // charge has settled.
    h.Step();
    EXPECT_EQ(semi.m_anim->TargetStateName(), c.sides[i]) << c.what << ", push " << i + 1;
    // With four sides this expects true after pushes 1 to 3 and false after the fourth.
    EXPECT_EQ(red.m_bInSemiconduction, i + 1 < c.sides.size()) << c.what << ", push " << i + 1;
    if (i + 1 < c.sides.size()) {
      EXPECT_EQ(Cell(red), entry) << "inside, the charge keeps the cell it came from";
      EXPECT_NEAR(red.gameObject().LocalScale().x, Charge::SHRINK_SCALE, 1e-4);
    }
  }
  EXPECT_EQ(Cell(red), c.exit) << c.what;
  eng::Vec3 p = red.gameObject().Position(), cell = g.GetPosFromRowCol(c.exit.first, c.exit.second);
  EXPECT_NEAR(p.x, cell.x, 1e-4);
  EXPECT_NEAR(p.y, cell.y, 1e-4);
  // The charge grows back after it has come out, so it gets a moment before its size is compared.
  h.RunFor(0.2f);
  EXPECT_FLOAT_EQ(red.gameObject().LocalScale().x, 1.0f) << "full size again";
}

// Cells are two units wide and a push moves the charge one. From the left, red starts at x = -3
// and stops at -2, -1 and 0, which are the left edge, centre and right edge of (5,3), then at 1,
// the centre of (5,4).
INSTANTIATE_TEST_SUITE_P(
    Axes, Passage,
    ::testing::Values(PassageCase{"from the left", "5,2", "5,3", kRight, {5, 4}, {"left", "center", "right", "idle"}},
                      PassageCase{"from the right", "5,4", "5,3", kLeft, {5, 2}, {"right", "center", "left", "idle"}},
                      PassageCase{"from above", "2,3", "3,3", kDown, {4, 3}, {"top", "center", "bottom", "idle"}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Goes in by one half step, tries a push across the passage, then steps back. The entry cell must
// be restored exactly and the charge must afterwards move like any other.
TEST(Semiconductor, PushingBackBringsTheChargeOutWhereItWentIn) {
  GameHarness h(SemiLevel("5,2", "SEMICONDUCTOR_SINGLE,5,3,\n"), test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  h.TapBattery(kRight);
  h.Settle();
  EXPECT_TRUE(red.m_bInSemiconduction);
  // Entry and exit cells lie two cells apart, which makes four half-cell steps.
  EXPECT_EQ(red.m_deltasToCover, 4);
  EXPECT_EQ(red.m_semiconductionDir, 1);
  EXPECT_FLOAT_EQ(red.gameObject().Position().x, g.GetPosFromRowCol(5, 2).x + 1.0f);  // half a cell in

  h.TapBattery(kDown);  // across the passage: ignored
  h.Settle();
  // The push across must change neither the count of steps nor the position, or the way back would
  // no longer match.
  EXPECT_EQ(red.m_deltasCovered, 1);
  EXPECT_FLOAT_EQ(red.gameObject().Position().x, g.GetPosFromRowCol(5, 2).x + 1.0f);

  // A single step was covered, so a single push back is enough to leave.
  h.TapBattery(kLeft);
  h.Settle();
  EXPECT_FALSE(red.m_bInSemiconduction);
  EXPECT_EQ(Cell(red), std::make_pair(5, 2));
  EXPECT_FLOAT_EQ(red.gameObject().Position().x, g.GetPosFromRowCol(5, 2).x);
  // Gives the animator its step to take the trigger before the state is read.
  h.Step();
  EXPECT_EQ(g.Pieces().Semiconductors()[0]->m_anim->TargetStateName(), "idle");

  h.TapBattery(kLeft);  // out again, the charge moves as usual
  h.Settle();
  EXPECT_EQ(Cell(red), std::make_pair(5, 1));
}

struct SwallowCase {
  const char* what;
  std::string records;
};

void PrintTo(const SwallowCase& c, std::ostream* os) { *os << c.what; }

class Swallow : public ::testing::TestWithParam<SwallowCase> {};

// A swallowed push still costs a volt, here from three to two, but the charge shows no reaction at
// all. Both pieces stand at (5,3), right where red would go.
TEST_P(Swallow, SpendsTheVoltButNeitherMovesNorBumps) {
  // The right battery of rows 4-6 has three volts.
  GameHarness h(SemiLevel("5,2", GetParam().records, "-1,-1,-1,-1,-1,-1,-1,3"), test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  const eng::Vec3 before = red.gameObject().Position();
  h.TapBattery(kRight);
  EXPECT_EQ(g.Pieces().Batteries()[kRight]->m_volts, 2) << GetParam().what;
  // A bump sets m_moving as well as a real move does, so reading it straight after the tap rules
  // out both.
  EXPECT_FALSE(red.m_moving) << GetParam().what << ": no bump";
  // Longer than an ordinary move takes, so a move that began late would show in the position or
  // the cell.
  h.RunFor(0.4f);
  EXPECT_FLOAT_EQ(red.gameObject().Position().x, before.x) << GetParam().what;
  EXPECT_EQ(Cell(red), std::make_pair(5, 2)) << GetParam().what;
  EXPECT_FALSE(red.m_bInSemiconduction) << GetParam().what;
}

// The test name comes from the first letter of the description. Another case needs a change here,
// since names within a suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Swallow,
    ::testing::Values(SwallowCase{"blocker", "SEMICONDUCTOR_BLOCKER,5,3,\n"},
                      SwallowCase{"translator across its axis", "SEMICONDUCTOR_TRANSLATOR,5,3,5,5,2,\n"}),
    [](const auto& info) { return std::string(info.param.what[0] == 'b' ? "Blocker" : "CrossTranslator"); });

TEST(Semiconductor, TranslatorTakesHalfCellStepsAllTheWayToItsTarget) {
  // From (5,1) through the translator at (5,2) and its blockers to (5,5): eight half-cell steps.
  GameHarness h(
      SemiLevel("5,1", "SEMICONDUCTOR_TRANSLATOR,5,2,5,5,1,\nSEMICONDUCTOR_BLOCKER,5,3,\nSEMICONDUCTOR_BLOCKER,5,4,\n"),
      test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  // Four cells of two units make eight steps of one: red goes from x = -5 to -5 + 8 = 3, the
  // centre of (5,5). It counts as inside until the last of them.
  for (int push = 1; push <= 8; ++push) {
    h.TapBattery(kRight);
    h.Settle();
    EXPECT_EQ(red.m_bInSemiconduction, push < 8) << "push " << push;
    EXPECT_NEAR(red.gameObject().Position().x, g.GetPosFromRowCol(5, 1).x + push, 1e-4) << "push " << push;
  }
  EXPECT_EQ(Cell(red), std::make_pair(5, 5));
  EXPECT_EQ(g.EngagedSemiconductor(), nullptr);  // no single one was entered
  h.RunFor(0.2f);
  EXPECT_FLOAT_EQ(red.gameObject().LocalScale().x, 1.0f);
}

TEST(Semiconductor, ComingOutOnTheButtonOpensTheCage) {
  // Blue is caged on its own cell; red leaves the semiconductor onto the button at (5,4).
  GameHarness h(SemiLevel("5,2", "BUTTON_CAGE,5,4,1,6,2,\nSEMICONDUCTOR_SINGLE,5,3,\n"), test::WithPieceArt());
  Game& g = h.game();
  // After three pushes red is at the edge between (5,3) and (5,4) but still holds cell (5,2), so
  // the button has not been reached. The fourth push sets the new cell, and only then may the cage
  // open.
  for (int push = 0; push < 3; ++push) {
    h.TapBattery(kRight);
    h.Settle();
  }
  EXPECT_FALSE(g.Pieces().TheButtonCage()->m_cageUnlocked);
  h.TapBattery(kRight);
  h.Settle();
  EXPECT_EQ(Cell(*g.Pieces().RedCharge()), std::make_pair(5, 4));
  EXPECT_TRUE(g.Pieces().TheButtonCage()->m_cageUnlocked);
}

// Bodies are placed by board coordinates instead of row and column. The test reads back type and
// angle, then checks that a wobble touches the nearest body and dies away.
TEST(Semiconductor, BodiesKeepTheirTypeAndTheNearestOneWobbles) {
  GameHarness h(
      SemiLevel("5,1", "SEMICONDUCTOR_BODY,-4,-3,0,0,\nSEMICONDUCTOR_BODY,2,5,90,1,\nSEMICONDUCTOR_BODY,0,1,0,2,\n"),
      test::WithPieceArt());
  Game& g = h.game();
  ASSERT_EQ(g.Pieces().SemiconductorBodies().size(), 3u);
  // The records list the types 0, 1 and 2 in that order, so the index in the list is also the
  // expected type.
  for (int type = 0; type < 3; ++type) {
    auto* body = g.Pieces().SemiconductorBodies()[type]->GetComponent<SemiconductorBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->m_type, type);
  }
  EXPECT_FLOAT_EQ(g.Pieces().SemiconductorBodies()[1]->Rotation(), 90);
  // The first body at (-4,-3) is 1 unit away, the third at (0,1) about 6.4 and the second at (2,5)
  // about 10.6.
  g.WobbleClosestSemiBody(*g.Pieces().RedCharge());  // red at (5,1) = (-5,-3): the first body
  h.RunFor(0.2f);
  // Read in the middle of the wobble, when the first body must be out of scale while the third has
  // not changed.
  EXPECT_NE(g.Pieces().SemiconductorBodies()[0]->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(g.Pieces().SemiconductorBodies()[2]->LocalScale().x, 1.0f);
  // By now the wobble is over, and both axes must be back at exactly full size, with no remainder
  // left to add up over later wobbles.
  h.RunFor(1.5f);
  EXPECT_FLOAT_EQ(g.Pieces().SemiconductorBodies()[0]->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(g.Pieces().SemiconductorBodies()[0]->LocalScale().y, 1.0f);
}

}  // namespace
