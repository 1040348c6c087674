// The list under the load field: the player's levels, then the shipped ones in play order, narrowed
// by what is typed; a click loads a row, Up / Down and Return load the row chosen, and a typed name
// with no row chosen still loads as typed.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "editor/LevelList.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

using eng::Key;

// Reference-pixel x and y handed to ClickUi. A click here opens the load field, which the tests
// see as m_acceptingLevelNameForLoad turning true.
constexpr float kLoadLevel[] = {240, 30};
/// The centre of a row of the list, in reference pixels.
constexpr float kListX = 260;
// Rows lie 18 reference pixels apart and row 0 is centred at 137, so row 1 is at 155. A change in
// the list's layout has to be matched here, or the click below lands on another row.
float RowY(int row) { return 137 + 18.0f * static_cast<float>(row); }

// Grid type 1 goes with eight battery values. The click test relies on this grid type to tell a
// file with this text from one of grid type 2.
const char* const kTinyLevel =
    "GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\n";

TEST(EditorLoadList, ThePlayersLevelsComeFirstThenTheShippedOnesInPlayOrder) {
  EditorFixture f;
  for (const char* name : {"mine", "1_1", "Zed"}) f.WriteLevel(name, kTinyLevel);
  // From here on nothing may reach the list: a name with a space, a twelve-character name, a file
  // that is not .txt, and a folder that merely ends in .txt.
  f.WriteLevel("has space", kTinyLevel);
  f.WriteLevel("far_too_long", kTinyLevel);
  std::ofstream(f.LevelsDir() + "/notes.md") << "not a level";
  std::filesystem::create_directories(f.LevelsDir() + "/folder.txt");
  const std::string shipped = f.engine().GetResources().AssetsDir() + "/levels";
  const std::vector<LevelListEntry> all = ListLevels(f.LevelsDir(), shipped, EditorTool::LEVEL_NAME_MAX_CHARS);
  // The shipped folder holds 212 levels. The player's 1_1 takes the place of one of them, which
  // leaves 211, and the three own levels make 214.
  ASSERT_EQ(all.size(), 3u + 211u) << "the player's copy of 1_1 stands for the shipped one";
  const std::vector<LevelListEntry> first(all.begin(), all.begin() + 7);
  // The player's names are in character order, where digits come before capitals and capitals
  // before small letters. The shipped ones are not sorted by name: a_1 and b_1 stand before 1_2.
  EXPECT_EQ(first, (std::vector<LevelListEntry>{{"1_1", true},
                                                {"Zed", true},
                                                {"mine", true},
                                                {"a_1", false},
                                                {"b_1", false},
                                                {"1_2", false},
                                                {"2_1", false}}));
  EXPECT_EQ(all.back(), (LevelListEntry{"105_2", false}));

  EXPECT_EQ(FilterLevels(all, "zE"), (std::vector<LevelListEntry>{{"Zed", true}})) << "either case";
  // The typed text may match anywhere in a name, not just at its start: "05_" is found inside
  // 105_1.
  EXPECT_EQ(FilterLevels(all, "05_"), (std::vector<LevelListEntry>{{"105_1", false}, {"105_2", false}}));
  EXPECT_TRUE(FilterLevels(all, "nothing").empty());
  EXPECT_EQ(ListLevels(f.LevelsDir() + "/missing", "", 8).size(), 0u) << "no folders, no levels";
}

TEST(EditorLoadList, KeysChooseARowAndReturnLoadsIt) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.ClickUi(kLoadLevel[0], kLoadLevel[1]);
  ASSERT_TRUE(e.m_acceptingLevelNameForLoad);
  f.Step(2);
  f.Type("10");
  ASSERT_EQ(FilterLevels(e.m_levelList, "10").at(1).name, "10_2");
  f.Press(Key::Up);  // nothing chosen yet: stays so
  EXPECT_EQ(e.ChosenLevel(), "");
  // Three Downs go to rows 0, 1 and 2, and Up returns to row 1, which the assertion above found to
  // be 10_2. The filter leaves at least four rows, since 105_1 and 105_2 also contain "10".
  f.Press(Key::Down);
  f.Press(Key::Down);
  f.Press(Key::Down);
  f.Press(Key::Up);
  EXPECT_EQ(e.ChosenLevel(), "10_2");
  f.Press(Key::Return);
  EXPECT_FALSE(e.m_acceptingLevelNameForLoad);
  EXPECT_EQ(e.m_strLevelFile, "10_2");
  EXPECT_TRUE(e.m_levelLoaded);
}

TEST(EditorLoadList, AClickLoadsARowAndATypedNameStillLoadsAsTyped) {
  EditorFixture f;
  EditorTool& e = f.editor();
  f.WriteLevel("aab", kTinyLevel);
  // "aab" also contains "ab" and sorts before it, so row 0 is not the level typed. The two files
  // differ in grid type, which shows which one really reached the board.
  f.WriteLevel("ab",
               "GRID_TYPE,2,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,1,2,1,\r\n"
               "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\n");
  f.ClickUi(kLoadLevel[0], kLoadLevel[1]);
  f.Step(2);
  f.Type("ab");  // the rows: aab, ab
  f.Press(Key::Return);
  EXPECT_EQ(e.m_strLevelFile, "ab") << "the typed name, not the first row";
  EXPECT_EQ(e.DescribeLevel().gridType, 2);

  f.ClickUi(kLoadLevel[0], kLoadLevel[1]);
  f.Step(2);
  // The reopened field holds the loaded name, and that text filters the list to aab and ab again.
  // Row 0 is therefore aab without any typing.
  ASSERT_EQ(e.m_strLevelFileToLoad, "ab");
  f.ClickUi(kListX, RowY(0));  // "aab (yours)"
  EXPECT_FALSE(e.m_acceptingLevelNameForLoad);
  EXPECT_EQ(e.m_strLevelFile, "aab");
  EXPECT_EQ(e.DescribeLevel().gridType, 1);
}

}  // namespace
}  // namespace lk::test
