// Where cells, nodes and batteries stand on both boards and in every kind of location, and how
// the view scales with the screen's shape.
#include <gtest/gtest.h>

#include "board/Charge.h"
#include "board/Node.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"
#include "tests/support/GameHarness.h"

using namespace lk;
using lk::test::GameHarness;
using lk::test::LevelSetup;
using lk::test::SmallLevel;

namespace {

// Grid type 2 has nine rows and ten batteries, so both battery lists hold ten values. The volts
// are all -1, which keeps recharging out of the geometry checks.
std::string TallLevel() {
  return "GRID_TYPE,2,\nCHARGE,1,2,3,\nCHARGE,2,4,3,\n"
         "BATTERY_COLORS,2,1,2,1,1,2,1,1,2,1,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\n"
         "BULB,3,3,\nNODE,3,3,2,3,4,3,\n";
}

// The cell is given as row and column counted from 1, and x and y are the world position expected
// for it.
struct CellCase {
  int gridType, location, row, col;
  float x, y;
};

class CellPositions : public ::testing::TestWithParam<CellCase> {};

// Cells are 2 units apart, with x = 2 * col - 7. On the small board y = 7 - 2 * row in location 1,
// so row 1 is at 5; location 3 lowers that by half a cell, to 4. The tall board uses y = 10 - 2 *
// row and keeps it in the locations tried, so row 9 is at -8.
TEST_P(CellPositions, MatchTheBoardAndItsHalfCellShift) {
  const CellCase& c = GetParam();
  GameHarness h(c.gridType == 1 ? SmallLevel() : TallLevel(), lk::test::Playing(c.location));
  eng::Vec3 p = h.game().GetPosFromRowCol(c.row, c.col);
  EXPECT_FLOAT_EQ(p.x, c.x);
  EXPECT_FLOAT_EQ(p.y, c.y);
  EXPECT_FLOAT_EQ(p.z, 0);
}

INSTANTIATE_TEST_SUITE_P(Boards, CellPositions,
                         ::testing::Values(CellCase{1, 1, 1, 1, -5, 5}, CellCase{1, 1, 6, 6, 5, -5},
                                           CellCase{1, 3, 1, 1, -5, 4}, CellCase{1, 3, 6, 6, 5, -6},
                                           CellCase{2, 1, 9, 6, 5, -8}, CellCase{2, 5, 9, 6, 5, -8},
                                           CellCase{2, 3, 1, 1, -5, 8}));

TEST(BoardGeometry, UnknownGridTypeBuildsTheTallBoardWithItsHighlightCells) {
  std::string level = TallLevel();
  level.replace(level.find("GRID_TYPE,2"), 11, "GRID_TYPE,7");
  GameHarness h(level);
  Game& g = h.game();
  EXPECT_EQ(g.Grid().Rows(), 9);
  // Nine rows of six cells make 54, stored row by row: (3 - 1) * 6 + (2 - 1) = 13.
  ASSERT_EQ(g.Grid().Cells().size(), 54u);
  // The highlight cell of (3,2) is index 13 and stands where the cell does.
  eng::Vec3 cell = g.Grid().Cells()[13]->Position();
  eng::Vec3 expected = g.GetPosFromRowCol(3, 2);
  EXPECT_FLOAT_EQ(cell.x, expected.x);
  EXPECT_FLOAT_EQ(cell.y, expected.y);
  EXPECT_FALSE(g.Grid().CellsParent()->ActiveSelf());
  EXPECT_EQ(g.Pieces().Batteries().size(), 10u);
}

// Location 2 shifts the board, so expected heights come from GetPosFromRowCol rather than fixed
// numbers; a piece placed without the shift would be 1 unit off. The bulb stands 0.35 above the
// centre of its cell.
TEST(BoardGeometry, NodesAndChargesEndOnTheirCellsInShiftedLocations) {
  GameHarness h(SmallLevel(), lk::test::Playing(2));
  Game& g = h.game();
  ASSERT_EQ(g.Pieces().Nodes().size(), 1u);
  eng::Vec3 node = g.Pieces().Nodes()[0]->gameObject().Position();
  EXPECT_FLOAT_EQ(node.y, g.GetPosFromRowCol(3, 3).y);
  EXPECT_TRUE(g.Pieces().Nodes()[0]->m_bulbNode);
  EXPECT_FLOAT_EQ(g.Pieces().RedCharge()->gameObject().Position().y, g.GetPosFromRowCol(2, 3).y);
  EXPECT_FLOAT_EQ(g.Pieces().BulbObject()->Position().y, g.GetPosFromRowCol(3, 3).y + 0.35f);
}

// A lane runs from column left to right and from row top to bottom, both ends included; dir is 2
// for batteries above or below the board and 1 for those at its sides.
struct SlotCase {
  int gridType, slot;
  float x, y, angle;
  int left, right, top, bottom, dir;
};

class BatterySlots : public ::testing::TestWithParam<SlotCase> {};

// A battery stands one cell outside the board, centred on its lane. Slot 0 of the small board
// covers columns 1 to 3, so x is that of column 2, -3, and y is 5 + 2 = 7.
TEST_P(BatterySlots, StandOnTheirEdgeWithTheirLane) {
  const SlotCase& s = GetParam();
  GameHarness h(s.gridType == 1 ? SmallLevel() : TallLevel());
  Battery* b = h.game().Pieces().Batteries().at(s.slot).get();
  eng::Vec3 p = b->gameObject().Position();
  EXPECT_FLOAT_EQ(p.x, s.x);
  EXPECT_FLOAT_EQ(p.y, s.y);
  EXPECT_FLOAT_EQ(p.z, -1);
  EXPECT_NEAR(b->gameObject().Rotation(), s.angle, 1e-3);
  EXPECT_EQ((std::vector<int>{b->m_left, b->m_right, b->m_top, b->m_bottom, b->m_dir}),
            (std::vector<int>{s.left, s.right, s.top, s.bottom, s.dir}));
}

INSTANTIATE_TEST_SUITE_P(
    Slots, BatterySlots,
    ::testing::Values(SlotCase{1, 0, -3, 7, 0, 1, 3, 1, 6, 2}, SlotCase{1, 3, 3, -7, 180, 4, 6, 1, 6, 2},
                      SlotCase{1, 5, -7, -3, 90, 1, 6, 4, 6, 1}, SlotCase{1, 6, 7, 3, 270, 1, 6, 1, 3, 1},
                      SlotCase{2, 1, 3, 10, 0, 4, 6, 1, 9, 2}, SlotCase{2, 2, -3, -10, 180, 1, 3, 1, 9, 2},
                      SlotCase{2, 6, -7, -6, 90, 1, 6, 7, 9, 1}, SlotCase{2, 8, 7, 0, 270, 1, 6, 4, 6, 1}));

// Slot 0 is at 7 in the first location and at 6 here, the same half-cell shift as the cells, so
// batteries stay level with their lanes.
TEST(BoardGeometry, SmallBoardBatteriesMoveDownOutsideTheFirstLocation) {
  GameHarness h(SmallLevel(), lk::test::Playing(4));
  EXPECT_FLOAT_EQ(h.game().Pieces().Batteries()[0]->gameObject().Position().y, 6);
}

struct ScaleCase {
  int width, height;
  float halfExtent;
};

class ViewScale : public ::testing::TestWithParam<ScaleCase> {};

// The screen size changes after the level is built, so the scale is worked out by an explicit
// call. Height-to-width ratios of 1.33 and 1.6 both give 13.2, while 1.78 and 2 need a larger half
// extent.
TEST_P(ViewScale, FitsTheScreenShape) {
  GameHarness h(SmallLevel());
  h.engine()->SetScreenSize(GetParam().width, GetParam().height);
  h.game().SetGameScaleUnits();
  EXPECT_NEAR(h.engine()->MainCamera()->OrthographicSize(), GetParam().halfExtent, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewScale,
                         ::testing::Values(ScaleCase{1080, 1920, 14.871f}, ScaleCase{1000, 2000, 16.959f},
                                           ScaleCase{1000, 1600, 13.2f}, ScaleCase{1536, 2048, 13.2f}));

}  // namespace
