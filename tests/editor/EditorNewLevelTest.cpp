// New levels in the editor: the board of each size without the half-cell shift, the default
// batteries in their slots with their lanes, the charges and the bulb, and the file they make.
#include <gtest/gtest.h>

#include "editor/StringEditors.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "pieces/Battery.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

// Where a battery sits, its rotation, and the lane it covers: columns left to right, rows top to
// bottom, counted from 1 with both ends included. In {-3, 7, 0, 1, 3, 1, 6, 2} the lane is columns
// 1 to 3 over rows 1 to 6. Here dir is 2 for batteries above and below the board and 1 for those
// at its sides.
struct Slot {
  float x, y, angle;
  int left, right, top, bottom, dir;
};

// The member function pointer lets one test body build either size. Entry i of colors and entry i
// of slots describe the same battery, so both vectors need the same length and the editor's
// battery order.
struct NewLevelCase {
  const char* name;
  void (EditorTool::*create)();
  int gridType, rows;
  float topLeftY;
  std::vector<int> colors;
  std::vector<Slot> slots;
};

// Slots run in the order of m_listBatteries: two above the board, two below, then the left side
// from top to bottom, then the right side. A side battery covers three rows, so six rows need two
// a side (eight batteries in all) and nine rows need three (ten in all).
std::vector<NewLevelCase> NewLevels() {
  return {
      {"6x6",
       &EditorTool::CreateLevel_6x6,
       1,
       6,
       5,
       {2, 1, 2, 1, 1, 2, 1, 2},
       {{-3, 7, 0, 1, 3, 1, 6, 2},
        {3, 7, 0, 4, 6, 1, 6, 2},
        {-3, -7, 0, 1, 3, 1, 6, 2},
        {3, -7, 0, 4, 6, 1, 6, 2},
        {-7, 3, 90, 1, 6, 1, 3, 1},
        {-7, -3, 90, 1, 6, 4, 6, 1},
        {7, 3, 90, 1, 6, 1, 3, 1},
        {7, -3, 90, 1, 6, 4, 6, 1}}},
      {"9x6",
       &EditorTool::CreateLevel_9x6,
       2,
       9,
       8,
       {2, 1, 2, 1, 1, 2, 1, 1, 2, 1},
       {{-3, 10, 0, 1, 3, 1, 9, 2},
        {3, 10, 0, 4, 6, 1, 9, 2},
        {-3, -10, 0, 1, 3, 1, 9, 2},
        {3, -10, 0, 4, 6, 1, 9, 2},
        {-7, 6, 90, 1, 6, 1, 3, 1},
        {-7, 0, 90, 1, 6, 4, 6, 1},
        {-7, -6, 90, 1, 6, 7, 9, 1},
        {7, 6, 90, 1, 6, 1, 3, 1},
        {7, 0, 90, 1, 6, 4, 6, 1},
        {7, -6, 90, 1, 6, 7, 9, 1}}},
  };
}

TEST(EditorNewLevel, EachSizeStartsWithItsBatteriesChargesAndBulb) {
  for (const NewLevelCase& c : NewLevels()) {
    SCOPED_TRACE(c.name);
    EditorFixture f;
    EditorTool& e = f.editor();
    (e.*c.create)();
    EXPECT_TRUE(e.m_levelLoaded);
    EXPECT_EQ(e.m_gridType, c.gridType);
    EXPECT_EQ(e.MAX_ROWS, c.rows);
    EXPECT_EQ(e.MAX_COLUMNS, 6);
    // No half-cell shift: cell (1,1) is the top left corner itself.
    EXPECT_EQ(e.GetPosFromRowCol(1, 1), (eng::Vec3{-5, c.topLeftY, 0}));
    // Cells are 2 units apart and y falls as the row grows: row 9 of the tall board is at 8 - 8 *
    // 2 = -8. Checking both corners pins the spacing as well as the origin.
    EXPECT_EQ(e.GetPosFromRowCol(c.rows, 6), (eng::Vec3{5, -c.topLeftY, 0}));
    EXPECT_TRUE(e.m_gridGO) << "the board art";
    ASSERT_EQ(e.m_listBatteries.size(), c.slots.size());
    for (size_t i = 0; i < c.slots.size(); ++i) {
      SCOPED_TRACE("battery " + std::to_string(i));
      const Slot& s = c.slots[i];
      const eng::GameObject& object = *e.m_listBatteries[i];
      const Battery& b = *object.GetComponent<Battery>();
      EXPECT_EQ(b.m_color, c.colors[i]);
      EXPECT_EQ(b.m_volts, -1);
      EXPECT_EQ(object.Position(), (eng::Vec3{s.x, s.y, 0}));
      EXPECT_EQ(object.Rotation(), s.angle);
      EXPECT_EQ((std::array<int, 5>{b.m_left, b.m_right, b.m_top, b.m_bottom, b.m_dir}),
                (std::array<int, 5>{s.left, s.right, s.top, s.bottom, s.dir}));
    }
    LevelDescription d = e.DescribeLevel();
    EXPECT_EQ(d.charges, (std::vector<ChargeRecord>{{1, 2, 3}, {2, 4, 3}}));
    EXPECT_EQ(d.bulb, (BulbRecord{3, 3}));
    EXPECT_TRUE(d.nodes.empty());
    // With no nodes on a new board, the red charge is anchored straight to the blue one.
    EXPECT_EQ(e.m_listCharge[0]->GetComponent<StringElementEditor>()->m_anchorGO.get(), e.m_listCharge[1].get());
  }
}

TEST(EditorNewLevel, ANewLevelForgetsTheLoadedOnesNameAndHints) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_9x6();
  ASSERT_TRUE(f.Save("old"));
  // Hints live in two fields. Both are filled by hand here, so a reset that clears just one of
  // them fails the test.
  e.m_strHIntsInFIle = "HINTS,1,1";
  e.m_listHints = {{1, 1}};
  e.CreateLevel_6x6();
  EXPECT_EQ(e.m_strLevelFile, "?");
  EXPECT_EQ(e.m_strHIntsInFIle, "");
  EXPECT_TRUE(e.m_listHints.empty());
  // The 9x6 board had ten batteries. Eight means they were removed, as batteries merely added to
  // the old ones would give eighteen.
  EXPECT_EQ(e.m_listBatteries.size(), 8u) << "the old board is gone";
}

TEST(EditorNewLevel, ANewSmallLevelSavesAsTheDefaultFile) {
  EditorFixture f;
  f.editor().CreateLevel_6x6();
  ASSERT_TRUE(f.Save("new"));
  // A level without hints has no HINTS line, so the file ends with the line end of the BULB
  // record.
  EXPECT_EQ(f.ReadLevel("new"),
            "GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
            "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\n");
}

TEST(EditorNewLevel, TheViewFitsTheBoardsWidthOnEveryPortraitScreen) {
  for (auto [w, h] : {std::pair{1080, 1920}, std::pair{500, 1000}, std::pair{1080, 2340}}) {
    EditorFixture f;
    f.engine().SetScreenSize(w, h);
    // The camera is read only after a frame has run at the new screen size.
    f.Step();
    const float aspect = static_cast<float>(w) / static_cast<float>(h);
    ASSERT_NE(f.engine().MainCamera(), nullptr);
    // For 1080x1920, 1 / aspect is 1.7778, which gives 12.8 + 0.1778 * 7.8947 = 14.2035. That size
    // times the aspect stays near 8 on all three screens (7.99, 7.98 and 7.97), so the width in
    // view hardly changes while the height grows.
    EXPECT_FLOAT_EQ(f.engine().MainCamera()->OrthographicSize(), 12.8f + (1 / aspect - 1.6f) * 7.8947372f)
        << w << "x" << h;
  }
}

}  // namespace
}  // namespace lk::test
