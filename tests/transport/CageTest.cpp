// Cages through real taps: the cage rule for the caged charge and the other one, the button that
// opens the cage for good (whichever charge steps on it), and the bathroom's merged cage walls.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/Cages.h"
#include "tests/transport/PieceArt.h"

using namespace lk;
using lk::test::Cell;
using lk::test::GameHarness;

namespace {

TEST(Cage, KeepsTheCagedChargeInAndTheOtherOutUntilTheButtonOpensIt) {
  // Red is caged on (3,2) with a second cage cell at (3,3); the button is at (2,4).
  // Slot 4 (red, left of rows 1-3) pushes red right and pulls blue left; slot 1 (red, top of
  // columns 4-6) pulls blue up.
  GameHarness h(test::BoardLevel("3,2", "3,5", test::kRedLeftTop, "BUTTON_CAGE,2,4,3,2,1,\nCAGE_ONLY,3,3,1,\n"),
                test::WithPieceArt());
  Game& g = h.game();
  const Charge& red = *g.Pieces().RedCharge();
  const Charge& blue = *g.Pieces().BlueCharge();
  const std::pair<int, int> redAt[] = {{3, 3}, {3, 3}}, blueAt[] = {{3, 4}, {3, 4}};
  for (int tap = 0; tap < 2; ++tap) {
    h.TapBattery(4);
    h.Settle();
    EXPECT_EQ(Cell(red), redAt[tap]) << "tap " << tap << ": red moves within the cage cells only";
    EXPECT_EQ(Cell(blue), blueAt[tap]) << "tap " << tap << ": blue may not enter a cage cell";
  }
  EXPECT_FALSE(g.Pieces().TheButtonCage()->m_cageUnlocked);

  h.TapBattery(1);  // blue onto the button
  h.Settle();
  EXPECT_EQ(Cell(blue), std::make_pair(2, 4));
  ASSERT_TRUE(g.Pieces().TheButtonCage()->m_cageUnlocked);
  EXPECT_FALSE(g.Pieces().TheButtonCage()->m_cageGO);
  EXPECT_FALSE(g.Pieces().CagesOnly()[0]->m_GO);
  ASSERT_TRUE(g.Pieces().TheButtonCage()->m_buttonGO);
  auto* button = g.Pieces().TheButtonCage()->m_buttonGO->GetComponent<eng::SpriteRenderer>();
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->material.color.r, 0.5f);
  EXPECT_TRUE(h.engine().scene().Find("CageGridFx")) << "the cage cell's sparkle";
  EXPECT_TRUE(g.IsInvoking("InvokeChargeSpinCageOpen"));
  h.RunFor(2.1f);
  EXPECT_FALSE(h.engine().scene().Find("CageGridFx"));

  h.TapBattery(4);  // now red leaves and blue walks into the old cage cells
  h.Settle();
  EXPECT_EQ(Cell(red), std::make_pair(3, 4));
  EXPECT_EQ(Cell(blue), std::make_pair(2, 3));
}

TEST(Cage, ASecondArrivalOnTheButtonDoesNothing) {
  // Blue is caged; red walks onto the button at (3,3), off it and back (slots 4 and 6).
  GameHarness h(test::BoardLevel("3,2", "6,6", "1,1,2,1,1,2,1,2", "BUTTON_CAGE,3,3,6,6,2,\n"), test::WithPieceArt());
  Game& g = h.game();
  h.TapBattery(4);
  h.Settle();
  ASSERT_TRUE(g.Pieces().TheButtonCage()->m_cageUnlocked);
  h.RunFor(0.5f);
  EXPECT_FALSE(g.IsInvoking("InvokeChargeSpinCageOpen"));
  h.TapBattery(6);
  h.Settle();
  h.TapBattery(4);
  h.Settle();
  EXPECT_EQ(Cell(*g.Pieces().RedCharge()), std::make_pair(3, 3));
  EXPECT_FALSE(g.IsInvoking("InvokeChargeSpinCageOpen"));
  EXPECT_TRUE(g.Pieces().TheButtonCage()->m_cageUnlocked);
}

/// Which walls of a cage cell are still standing: a subset of "trbl" (top, right, bottom, left).
std::string Walls(const eng::Ref<eng::GameObject>& t, const eng::Ref<eng::GameObject>& r,
                  const eng::Ref<eng::GameObject>& b, const eng::Ref<eng::GameObject>& l) {
  std::string s;
  if (t) s += 't';
  if (r) s += 'r';
  if (b) s += 'b';
  if (l) s += 'l';
  return s;
}

struct WallCase {
  const char* what;
  int location;
  std::string records;
  std::vector<std::string> walls;  // the button's cage cell (when there is one), then each cage without button
};

void PrintTo(const WallCase& c, std::ostream* os) { *os << c.what; }

class CageWalls : public ::testing::TestWithParam<WallCase> {};

TEST_P(CageWalls, NeighbouringCageCellsShareNoWallInTheBathroom) {
  const WallCase& c = GetParam();
  GameHarness h(test::BoardLevel("6,1", "6,6", test::kRedLeftTop, c.records), test::WithPieceArt(c.location));
  Game& g = h.game();
  std::vector<std::string> walls;
  if (const ButtonCage* cage = g.Pieces().TheButtonCage())
    walls.push_back(Walls(cage->m_topGO, cage->m_rightGO, cage->m_bottomGO, cage->m_leftGO));
  for (auto& only : g.Pieces().CagesOnly())
    walls.push_back(Walls(only->m_topGO, only->m_rightGO, only->m_bottomGO, only->m_leftGO));
  EXPECT_EQ(walls, c.walls) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CageWalls,
    ::testing::Values(
        WallCase{"side by side", 4, "BUTTON_CAGE,1,6,3,2,1,\nCAGE_ONLY,3,3,1,\n", {"tbl", "trb"}},
        WallCase{
            "side by side outside the bathroom", 3, "BUTTON_CAGE,1,6,3,2,1,\nCAGE_ONLY,3,3,1,\n", {"trbl", "trbl"}},
        WallCase{"only corners touch", 4, "BUTTON_CAGE,1,6,3,2,1,\nCAGE_ONLY,2,3,1,\n", {"trbl", "trbl"}},
        WallCase{
            "an L of three", 4, "BUTTON_CAGE,1,6,3,2,1,\nCAGE_ONLY,2,2,1,\nCAGE_ONLY,2,3,1,\n", {"rbl", "tl", "trb"}},
        WallCase{"a column under the cage",
                 4,
                 "BUTTON_CAGE,1,6,1,2,1,\nCAGE_ONLY,2,2,1,\nCAGE_ONLY,3,2,1,\n",
                 {"trl", "rl", "rbl"}},
        WallCase{"cages without a button", 4, "CAGE_ONLY,2,2,1,\nCAGE_ONLY,2,3,1,\n", {"trbl", "trbl"}}),
    [](const auto& info) {
      std::string n = info.param.what;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

}  // namespace
