// What a click reaches, through real clicks: nothing of the board or the palette while a name is
// typed, a large lone charge only within its own cell, pieces stacked on one cell by clicking
// again; and each name field keeps a caret of its own.
#include <gtest/gtest.h>

#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using eng::Key;

constexpr float kSaveLevel[] = {330, 30};
constexpr float kLoadLevel[] = {240, 30};

TEST(EditorClicks, ThePaletteAndTheBoardWaitWhileANameIsTyped) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.ClickUi(kSaveLevel[0], kSaveLevel[1]);
  ASSERT_TRUE(e.m_acceptingLevelNameForSave);
  f.Click(f.Named("btn_blocker4"));
  f.Click(*e.m_bulbGO);
  EXPECT_TRUE(e.m_listBlockers4.empty()) << "no piece made";
  EXPECT_FALSE(e.m_selectedGO) << "nothing selected";
  f.Press(Key::Back);
  f.Click(f.Named("btn_blocker4"));
  EXPECT_EQ(e.m_listBlockers4.size(), 1u) << "the palette works again once the field is closed";
}

TEST(EditorClicks, ALargeLoneChargeTakesClicksOnItsOwnCellOnly) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  e.CreateInsulatorStatic(3, 4);
  e.CreateLoneStatic(3, 3, 1, 3.0f);  // made last: drawn over its neighbours
  eng::GameObject& insulator = *e.m_listInsStatic.at(0);
  eng::GameObject& lone = *e.m_listLoneStatic.at(0);
  f.Select(insulator);
  f.Select(lone);
  ASSERT_TRUE(f.runner().TapAtWorld(e.GetPosFromRowCol(3, 2)));  // the empty cell left of the charge
  while (f.runner().GesturesPending()) f.Step();
  f.Step();
  EXPECT_FALSE(e.m_selectedGO) << "the charge's field does not reach the next cell";
}

TEST(EditorClicks, ClickingTheSelectedPieceAgainSelectsThePieceUnderIt) {
  EditorFixture f;
  EditorTool& e = f.editor();
  e.CreateLevel_6x6();
  f.Click(f.Named("btn_node_red"));  // a node on the red charge's cell, selected
  eng::GameObject& node = *e.m_listNode.at(0);
  eng::GameObject& charge = *e.m_listCharge.at(0);
  ASSERT_EQ(e.m_selectedGO.get(), &node);
  f.Click(charge);
  EXPECT_EQ(e.m_selectedGO.get(), &charge);
  f.Press(Key::D);
  EXPECT_EQ(e.DescribeLevel().charges.at(0), (ChargeRecord{1, 2, 4})) << "the charge moves, the node stays";
  EXPECT_EQ(e.DescribeLevel().nodes.at(0).col, 3);
}

TEST(EditorClicks, EachNameFieldKeepsItsOwnCaret) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.CreateWinnableLevel();
  f.ClickUi(kSaveLevel[0], kSaveLevel[1]);
  f.Step(2);
  f.Type("ab");
  f.Press(Key::Return);
  f.SettleCheck();
  ASSERT_EQ(f.ReadLevel("ab").substr(0, 12), "GRID_TYPE,1,");
  e.m_strLevelFileToLoad = "lvl1";
  f.ClickUi(kLoadLevel[0], kLoadLevel[1]);
  f.Step(2);
  f.Type("X");
  EXPECT_EQ(e.m_strLevelFileToLoad, "lvl1X");
  f.Press(Key::Back);
  f.ClickUi(kSaveLevel[0], kSaveLevel[1]);  // the save field holds "ab"
  f.Step(2);
  f.Type("c");
  EXPECT_EQ(e.m_strLevelFile, "abc");
}

}  // namespace
}  // namespace lk::test
