// The string: unhooking a node by stepping off it the right way, the bulb node that never comes
// off, picking an unhooked node up again, and the stretch that vibrates and then breaks.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "board/Node.h"
#include "pieces/Battery.h"
#include "screens/MenuIngame.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;

namespace {

lk::test::LevelSetup WithFixtures() {
  lk::test::LevelSetup s;
  s.assetsDir = lk::test::BoardFixtures();
  return s;
}

// Slots: 4 left rows 1-3, 5 left rows 4-6, 6 right rows 1-3, 7 right rows 4-6.
const std::string kRedLeftBlueRight = "2,1,2,1,1,2,2,2";  // 4 red, 6 blue, 7 blue
const std::string kRedBothSides = "2,1,2,1,1,2,1,2";      // 4 red, 6 red

std::string Level(const std::string& charges, const std::string& nodes, const std::string& colors = kRedLeftBlueRight) {
  return "GRID_TYPE,1,\n" + charges + "BATTERY_COLORS," + colors + ",\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n" +
         "BULB,4,4,\n" + nodes;
}

std::vector<std::pair<int, int>> Chain(Game& g) {
  std::vector<std::pair<int, int>> chain;
  eng::GameObject* e = g.Pieces().RedCharge()->m_anchorGO.get();
  while (e && e != &g.Pieces().BlueCharge()->gameObject()) {
    Node* n = e->GetComponent<Node>();
    if (!n) break;
    chain.emplace_back(n->m_row, n->m_col);
    e = n->m_anchorGO.get();
  }
  return chain;
}

TEST(String, RedChargeUnhooksItsNodeByStepppingToTheDisconnectCell) {
  // Red stands on node (2,2), whose red disconnect cell is (2,3): a red push to the right frees it.
  GameHarness h(Level("CHARGE,1,2,2,\nCHARGE,2,5,4,\n", "NODE,2,2,2,3,3,2,\nNODE,4,4,4,3,4,5,\n"), WithFixtures());
  Game& g = h.game();
  EXPECT_EQ(Chain(g), (std::vector<std::pair<int, int>>{{2, 2}, {4, 4}}));
  h.TapBattery(4);
  h.Settle();
  EXPECT_EQ(Chain(g), (std::vector<std::pair<int, int>>{{4, 4}}));
  EXPECT_FALSE(g.Pieces().Nodes()[0]->m_anchorGO);
  EXPECT_FALSE(g.Pieces().Nodes()[0]->m_redLine_GO->ActiveSelf());
  EXPECT_FALSE(g.Pieces().Nodes()[0]->m_blueLine_GO->ActiveSelf());
}

TEST(String, WrongStepOrTheBulbNodeNeverUnhooks) {
  // Red on node (2,2) with its disconnect cell to the left: a push to the right keeps the node.
  GameHarness h(Level("CHARGE,1,2,2,\nCHARGE,2,5,4,\n", "NODE,2,2,2,1,3,2,\nNODE,4,4,4,3,4,5,\n"), WithFixtures());
  h.TapBattery(4);
  h.Settle();
  EXPECT_EQ(Chain(h.game()).size(), 2u);

  // Red standing on the bulb node itself: stepping to its disconnect cell changes nothing.
  GameHarness onBulb(Level("CHARGE,1,4,4,\nCHARGE,2,6,1,\n", "NODE,4,4,4,5,4,5,\n"), WithFixtures());
  onBulb.TapBattery(7);  // blue battery at the right of rows 4-6 pulls red to (4,5)
  onBulb.Settle();
  EXPECT_EQ(onBulb.game().Pieces().RedCharge()->m_col, 5);
  EXPECT_EQ(Chain(onBulb.game()).size(), 1u);
}

TEST(String, BlueChargeUnhooksTheLastNodeAndPicksItUpAgain) {
  // Blue stands on the last node (2,5); its blue disconnect cell (2,4) is to the left.
  GameHarness h(Level("CHARGE,1,5,4,\nCHARGE,2,2,5,\n", "NODE,4,4,4,3,4,5,\nNODE,2,5,3,5,2,4,\n", kRedBothSides),
                WithFixtures());
  Game& g = h.game();
  h.TapBattery(4);  // the red battery at the left pulls blue to (2,4)
  h.Settle();
  EXPECT_EQ(g.Pieces().BlueCharge()->m_col, 4);
  EXPECT_EQ(Chain(g), (std::vector<std::pair<int, int>>{{4, 4}}));
  h.TapBattery(6);  // the red battery at the right pulls blue back onto (2,5): picked up at the blue end
  h.Settle();
  EXPECT_EQ(Chain(g), (std::vector<std::pair<int, int>>{{4, 4}, {2, 5}}));
  Node& picked = *g.Pieces().Nodes()[1];
  EXPECT_TRUE(picked.m_blueLine_GO->ActiveSelf());
  EXPECT_FALSE(picked.m_redLine_GO->ActiveSelf());
  // Towards the previous node (4,4): diagonal, first (2,4), second (3,5).
  EXPECT_TRUE(picked.m_isDiagonalNode);
  EXPECT_EQ(std::make_pair(picked.m_blueRow, picked.m_blueCol), std::make_pair(2, 4));
  EXPECT_EQ(std::make_pair(picked.m_blueRow_2, picked.m_blueCol_2), std::make_pair(3, 5));
}

TEST(String, RedChargePicksUpAnUnhookedNodeAndGetsTheRedDrawing) {
  GameHarness h(Level("CHARGE,1,2,2,\nCHARGE,2,5,4,\n", "NODE,2,2,2,3,3,2,\nNODE,4,4,4,3,4,5,\n", kRedBothSides),
                WithFixtures());
  Game& g = h.game();
  h.TapBattery(4);  // unhook (2,2) by stepping to (2,3)
  h.Settle();
  ASSERT_EQ(Chain(g).size(), 1u);
  h.TapBattery(6);  // the red battery at the right pushes red back onto (2,2): picks the node up
  h.Settle();
  EXPECT_EQ(g.Pieces().RedCharge()->m_col, 2);
  EXPECT_EQ(Chain(g), (std::vector<std::pair<int, int>>{{2, 2}, {4, 4}}));
  Node& picked = *g.Pieces().Nodes()[0];
  EXPECT_TRUE(picked.m_redLine_GO->ActiveSelf());
  EXPECT_FALSE(picked.m_blueLine_GO->ActiveSelf());
  // Towards the next node (4,4): diagonal, first (2,3), second (3,2).
  EXPECT_TRUE(picked.m_isDiagonalNode);
  EXPECT_EQ(std::make_pair(picked.m_redRow, picked.m_redCol), std::make_pair(2, 3));
  EXPECT_EQ(std::make_pair(picked.m_redRow_2, picked.m_redCol_2), std::make_pair(3, 2));
}

TEST(String, NodePickedUpNextToAChargeTakesTheCellBehindTheCharge) {
  // With no node between the picked-up node and the blue charge, the disconnect cell is the cell
  // the red charge came from.
  GameHarness h(Level("CHARGE,1,2,3,\nCHARGE,2,3,4,\n", "NODE,2,2,2,1,2,1,\n", kRedBothSides), WithFixtures());
  Game& g = h.game();
  g.Pieces().Nodes()[0]->SetAnchor(nullptr);  // as if stepped off earlier: red runs straight to blue
  test::Arrange(*g.Pieces().RedCharge()).SetAnchor(&g.Pieces().BlueCharge()->gameObject());
  h.TapBattery(6);  // the red battery at the right pushes red left onto (2,2)
  h.Settle();
  Node& node = *g.Pieces().Nodes()[0];
  ASSERT_EQ(node.m_anchorGO.get(), &g.Pieces().BlueCharge()->gameObject());
  EXPECT_EQ(std::make_pair(node.m_redRow, node.m_redCol), std::make_pair(2, 3));
}

TEST(String, StretchVibratesThenBreaksAndLosesTheLevel) {
  // Red at (1,1), its anchor the bulb node (4,4): 8.49 units, vibrating from the start.
  GameHarness h(Level("CHARGE,1,1,1,\nCHARGE,2,4,5,\n", "NODE,4,4,4,3,4,5,\n"), WithFixtures());
  Game& g = h.game();
  h.RunFor(2);
  EXPECT_TRUE(g.Pieces().RedCharge()->m_vibrating);
  h.TapBattery(4);  // the red battery at the left pushes red to (1,2): 7.2 units, calm again
  h.Settle();
  EXPECT_FALSE(g.Pieces().RedCharge()->m_vibrating);
  g.Pieces().RedCharge()->gameObject().SetPosition({-7, 7, 0});  // 11.3 units from the bulb node
  h.Step(4);
  EXPECT_EQ(g.Play().State(), Game::GameState::LOST);
  EXPECT_EQ(g.Result().Enemy(), Game::ScoreBoard_Enemy::STRING);
  EXPECT_EQ(g.Result().ChargeDied(), 1);
  h.RunFor(2.5f);
  EXPECT_EQ(MenuIngame::Instance(*h.engine())->m_scoreboard, "lost");
}

TEST(String, WinsWhenTheCoupleMeetsOnTheBulbWithOnlyTheBulbNodeLeft) {
  GameHarness h(Level("CHARGE,1,4,3,\nCHARGE,2,4,5,\n", "NODE,4,4,4,3,4,5,\n"), WithFixtures());
  h.TapBattery(7);  // blue battery at the right of rows 4-6: red comes right, blue goes left, onto (4,4)
  h.Settle();
  EXPECT_EQ(h.game().Play().State(), Game::GameState::WON);
}

}  // namespace
