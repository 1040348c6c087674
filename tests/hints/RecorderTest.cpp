// The string recorder: a restore after real taps puts both charges and the string back as they
// were before the last tap, also when that tap unhooked a node from either end of the string.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/Charge.h"
#include "board/Node.h"
#include "pieces/GameRecorder.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;

namespace {

using Cells = std::vector<std::pair<int, int>>;

/// The nodes of the string from the red charge on; the last one must point at the blue charge.
Cells Chain(Game& g) {
  Cells cells;
  eng::GameObject* element = g.Pieces().RedCharge()->m_anchorGO.get();
  for (size_t guard = 0; element && guard <= g.Pieces().Nodes().size(); ++guard) {
    Node* node = element->GetComponent<Node>();
    if (!node) break;
    cells.emplace_back(node->m_row, node->m_col);
    element = node->m_anchorGO.get();
  }
  EXPECT_EQ(element, &g.Pieces().BlueCharge()->gameObject()) << "the string ends at the blue charge";
  return cells;
}

// Red stands on its first node (2,2), which comes off when red steps right to (2,3); the bulb's
// node (3,3) follows. Slot 4 (left of rows 1-3) is red, slot 7 (right of rows 4-6) is blue.
const std::string kRedEndLevel =
    "GRID_TYPE,1,\nCHARGE,1,2,2,\nCHARGE,2,4,4,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,3,\nNODE,2,2,2,3,2,1,\nNODE,3,3,3,2,3,4,\n";
// Blue stands on the last node (4,4), which comes off when blue steps right to (4,5), pulled by the
// red slot 7.
const std::string kBlueEndLevel =
    "GRID_TYPE,1,\nCHARGE,1,2,3,\nCHARGE,2,4,4,\nBATTERY_COLORS,2,1,2,1,1,2,1,1,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\nNODE,4,4,4,3,4,5,\n";

struct RestoreCase {
  const char* what;
  std::string level;
  std::vector<int> taps;
  Cells chainAfterTaps;
  int red[2], blue[2];  // where the restore puts them
  Cells restoredChain;
};

class Restore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(Restore, PutsBackTheBoardOfBeforeTheLastTap) {
  const RestoreCase& c = GetParam();
  lk::test::LevelSetup setup;
  setup.assetsDir = lk::test::BoardFixtures();
  GameHarness h(c.level, setup);
  Game& g = h.game();
  ASSERT_NE(g.Recorder(), nullptr);
  for (int slot : c.taps) {
    h.TapBattery(slot);
    h.Settle();
  }
  ASSERT_EQ(Chain(g), c.chainAfterTaps) << c.what;
  g.Recorder()->RestoreRecordedGame();
  EXPECT_EQ(g.Pieces().RedCharge()->m_row, c.red[0]) << c.what;
  EXPECT_EQ(g.Pieces().RedCharge()->m_col, c.red[1]) << c.what;
  EXPECT_EQ(g.Pieces().BlueCharge()->m_row, c.blue[0]) << c.what;
  EXPECT_EQ(g.Pieces().BlueCharge()->m_col, c.blue[1]) << c.what;
  eng::Vec3 p = g.Pieces().RedCharge()->gameObject().Position(), cell = g.GetPosFromRowCol(c.red[0], c.red[1]);
  EXPECT_FLOAT_EQ(p.x, cell.x) << c.what << ": put back at once";
  EXPECT_FLOAT_EQ(p.y, cell.y) << c.what;
  EXPECT_EQ(Chain(g), c.restoredChain) << c.what;

  // Play goes on from there: the next tap records afresh.
  h.TapBattery(c.taps.back());
  h.Settle();
  EXPECT_EQ(Chain(g), c.chainAfterTaps) << c.what << ": the same tap again";
}

INSTANTIATE_TEST_SUITE_P(
    Taps, Restore,
    ::testing::Values(
        RestoreCase{"an ordinary move", kRedEndLevel, {7}, {{2, 2}, {3, 3}}, {2, 2}, {4, 4}, {{2, 2}, {3, 3}}},
        RestoreCase{
            "red unhooks its node after a move", kRedEndLevel, {7, 4}, {{3, 3}}, {2, 2}, {4, 3}, {{2, 2}, {3, 3}}},
        RestoreCase{"blue unhooks its node", kBlueEndLevel, {7}, {{3, 3}}, {2, 3}, {4, 4}, {{3, 3}, {4, 4}}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Recorder, TakesItsFirstSnapshotAtTheLevelStart) {
  GameHarness h(kBlueEndLevel);
  GameRecorder& recorder = *h.game().Recorder();
  EXPECT_EQ(recorder.m_redRow, 2);
  EXPECT_EQ(recorder.m_redCol, 3);
  EXPECT_EQ(recorder.m_blueRow, 4);
  EXPECT_EQ(recorder.m_blueCol, 4);
  ASSERT_EQ(recorder.m_listNodeGO.size(), 2u);
  EXPECT_EQ(recorder.m_listNodeGO[1].get(), &h.game().Pieces().Nodes()[1]->gameObject());
}

TEST(Recorder, ARestoreEndsEveryRideAndPassageOfTheCharges) {
  GameHarness h(kRedEndLevel);
  Game& g = h.game();
  Charge& red = test::Arrange(*g.Pieces().RedCharge());
  red.m_inConduction = true;
  red.m_bInSemiconduction = true;
  red.m_chargeInPushPull = true;
  red.m_semiconductionDir = 2;
  red.m_deltasToCover = 3;
  red.m_deltasCovered = 1;
  g.Recorder()->RestoreRecordedGame();
  EXPECT_FALSE(red.m_inConduction);
  EXPECT_FALSE(red.m_bInSemiconduction);
  EXPECT_FALSE(red.m_chargeInPushPull);
  EXPECT_EQ(red.m_semiconductionDir, 0);
  EXPECT_EQ(red.m_deltasToCover, 0);
  EXPECT_EQ(red.m_deltasCovered, 0);
}

}  // namespace
