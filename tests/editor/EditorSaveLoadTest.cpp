// Loading a level file onto the editor's board and saving it again: the bytes of the format, the
// same bytes after a second round, the load mapping of every record kind, and the HINTS line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "board/LevelFile.h"
#include "board/LevelWriter.h"
#include "editor/StringEditors.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/editor/EditorFixture.h"

namespace lk::test {
namespace {

// A small board holding every record kind at least once, in the editor's own order and form.
const char* const kEverySmall =
    "GRID_TYPE,1,\r\n"
    "CHARGE,1,2,3,\r\n"
    "CHARGE,2,4,3,\r\n"
    "BATTERY_COLORS,2,1,2,1,1,2,1,3,\r\n"
    "BATTERY_VOLTS,-1,0,1,2,3,4,5,6,\r\n"
    "BULB,3,3,\r\n"
    "NODE,3,3,3,2,3,4,\r\n"
    "NODE,5,2,5,1,6,2,\r\n"
    "BLOCKER_2,1,5,2,5,\r\n"
    "BLOCKER_2,6,1,6,2,\r\n"
    "BLOCKER_4,4,5,\r\n"
    "COLLECTABLE_COLORED,1,1,3,1,\r\n"
    "COLLECTABLE_COLORED,1,2,4,5,\r\n"
    "COLLECTABLE_COLORED,1,3,15,1,\r\n"
    "BUTTON_CAGE,6,6,5,6,2,\r\n"
    "CAGE_ONLY,4,6,2,\r\n"
    "EMPTY_NODE,2,6,2,5,3,6,\r\n"
    "LONE_CHARGE_STATIC,4,1,1,0.5,\r\n"
    "LONE_CHARGE_VARY_FIELD,4,2,2,0.5 ,1.5,\r\n"
    "CONDUCTOR_SINGLE,2,2,\r\n"
    "CONDUCTOR_BLOCKER,2,4,90,1,\r\n"
    "CONDUCTOR_TRANSLATOR,5,4,1,4,180,\r\n"
    "CONDUCTOR_BENDER,6,3,6,5,4,5,270,\r\n"
    "CONDUCTOR_FACE,-4.5,3,90,\r\n"
    "SEMICONDUCTOR_SINGLE,5,3,\r\n"
    "SEMICONDUCTOR_BLOCKER,5,5,\r\n"
    "SEMICONDUCTOR_TRANSLATOR,3,1,3,6,1,\r\n"
    "SEMICONDUCTOR_BODY,0,-3.5,0,2,\r\n"
    "INSULATOR_STATIC,1,4,\r\n"
    "INSULATOR_TWO_POINT,6,4,3,4,0.75,1.25,\r\n"
    "HINTS,4,2,0,1";

// A tall board with no nodes, a column-wise semiconductor translator, faces and bodies off the cells.
const char* const kTallNoNodes =
    "GRID_TYPE,2,\r\n"
    "CHARGE,1,8,1,\r\n"
    "CHARGE,2,1,6,\r\n"
    "BATTERY_COLORS,1,1,2,1,1,2,1,1,2,3,\r\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,2,\r\n"
    "BULB,5,3,\r\n"
    "COLLECTABLE_COLORED,9,6,5,1,\r\n"
    "CONDUCTOR_FACE,4,-7.5,0,\r\n"
    "SEMICONDUCTOR_TRANSLATOR,2,2,7,2,2,\r\n"
    "SEMICONDUCTOR_BODY,-3,8,90,1,\r\n"
    "INSULATOR_TWO_POINT,9,1,9,6,1,0.5,\r\n"
    "HINTS,9,1,3,2,0,4";

// One input and the text expected from it. The saved text is compared after both rounds, so it
// must be a form that the editor loads and writes back unchanged.
struct RoundTrip {
  const char* name;
  std::string file;
  std::string saved;  ///< what the editor writes after loading the file
};

// In the first three cases input and output are the same text. The last one shows what saving
// normalizes: battery colours are cut to the eight of grid type 1, 1.50 becomes 1.5, the unknown
// line goes, and NODE and INSULATOR_STATIC move to their places in the editor's order. The
// semiconductor translator's last value changes from 2 to 1 because its cells (1,1) and (1,3)
// share a row; cells sharing a column, as in the tall sample, give 2.
std::vector<RoundTrip> RoundTrips() {
  return {
      {"every record kind", kEverySmall, kEverySmall},
      {"tall board without nodes", kTallNoNodes, kTallNoNodes},
      {"no hints",
       "GRID_TYPE,1,\r\nCHARGE,1,1,1,\r\nCHARGE,2,6,6,\r\nBATTERY_COLORS,3,3,3,3,3,3,3,3,\r\n"
       "BATTERY_VOLTS,1,1,1,1,1,1,1,1,\r\nBULB,1,6,\r\n",
       "GRID_TYPE,1,\r\nCHARGE,1,1,1,\r\nCHARGE,2,6,6,\r\nBATTERY_COLORS,3,3,3,3,3,3,3,3,\r\n"
       "BATTERY_VOLTS,1,1,1,1,1,1,1,1,\r\nBULB,1,6,\r\n"},
      {"another hand's file: bare line feeds, no trailing commas, loose spaces, records out of order, "
       "extra battery values, a line the game does not know, a derived semiconductor direction",
       "GRID_TYPE,1\n"
       "CHARGE,1,2,3\n"
       "CHARGE,2,4,3\n"
       "BULB,3,3\n"
       "BATTERY_COLORS,2,1,2,1,1,2,1,2,9,9\n"
       "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1\n"
       "INSULATOR_STATIC,1,1\n"
       "LONE_CHARGE_STATIC,3,3,1, 1.50 \n"
       "NODE,3,3,3,2,3,4\n"
       "COMMENT,made by hand\n"
       "\n"
       "SEMICONDUCTOR_TRANSLATOR,1,1,1,3,2\n"
       "HINTS,4,2\r\n",
       "GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARGE,2,4,3,\r\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
       "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,3,3,\r\nNODE,3,3,3,2,3,4,\r\n"
       "LONE_CHARGE_STATIC,3,3,1,1.5,\r\nSEMICONDUCTOR_TRANSLATOR,1,1,1,3,1,\r\nINSULATOR_STATIC,1,1,\r\nHINTS,4,2"},
  };
}

TEST(EditorSaveLoad, SavingALoadedFileWritesTheFormatAndASecondRoundChangesNothing) {
  for (const RoundTrip& c : RoundTrips()) {
    // Each case gets its own fixture, so no board or level file is carried over from the case
    // before.
    EditorFixture f;
    f.WriteLevel("in", c.file);
    ASSERT_TRUE(f.Load("in")) << c.name << ": " << f.editor().m_strMessage;
    ASSERT_TRUE(f.Save("out")) << c.name;
    EXPECT_EQ(f.ReadLevel("out"), c.saved) << c.name;
    ASSERT_TRUE(f.Load("out")) << c.name;
    ASSERT_TRUE(f.Save("out2")) << c.name;
    EXPECT_EQ(f.ReadLevel("out2"), c.saved) << c.name << " (second round)";
  }
}

TEST(EditorSaveLoad, EveryShippedLevelLoadedAndSavedUnchangedKeepsItsBytes) {
  // A single fixture serves every level, unlike in the record test below. A piece or hint left
  // over from one level would show up as changed bytes in the next.
  EditorFixture f;
  const std::filesystem::path shipped = std::filesystem::path(f.engine().GetResources().AssetsDir()) / "levels";
  int levels = 0;
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    // Binary mode keeps the \r\n line ends as they are on every platform, which a comparison of
    // bytes depends on.
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(f.Load(name)) << name << ": " << f.editor().m_strMessage;
    // Saving under the level's own name puts a copy in the player's folder, where it would be
    // loaded in preference to the shipped file.
    ASSERT_TRUE(f.Save(name)) << name;
    EXPECT_EQ(f.ReadLevel(name), original) << name;
    std::filesystem::remove(f.LevelsDir() + "/" + name + ".txt");  // the next load reads the shipped file again
    ++levels;
  }
  // The exact count also keeps the test from passing on an empty folder. It changes whenever a
  // level is added or removed, and the total in the load list test changes with it.
  EXPECT_EQ(levels, 212);
}

/// A level's records grouped by keyword, each group in file order (the battery arrays and hints too).
std::map<std::string, std::vector<std::string>> RecordsByKind(const std::string& text) {
  LevelFile file = ParseLevelFile(text, "level");
  // EXPECT is used since ASSERT cannot be used in a function that returns a value. After a parse
  // error the failure is recorded and the grouping goes on with whatever records there are.
  EXPECT_EQ(file.error, "");
  std::map<std::string, std::vector<std::string>> kinds;
  // Grouping drops the order between kinds, which the editor may change, but keeps the order
  // within a kind. Two swapped NODE records still count as a difference, and they should, because
  // the string follows the nodes in file order.
  for (const LevelRecord& r : file.records) kinds[std::string(r.Keyword())].push_back(RecordText(r.piece));
  // Every value is followed by a comma, so {4, 2} gives "4,2," and an empty list gives an empty
  // text.
  auto joined = [](const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + ",";
    return text;
  };
  // These three lists are held outside file.records, so they are added by hand. Their keys exist
  // even when a list is empty, so two levels without hints still compare equal.
  kinds["BATTERY_COLORS"].push_back(joined(file.batteryColors));
  kinds["BATTERY_VOLTS"].push_back(joined(file.batteryVolts));
  kinds["HINTS"].push_back(joined(file.hints));
  return kinds;
}

TEST(EditorSaveLoad, EveryShippedLevelKeepsEveryRecordThroughTheEditor) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LK_ASSETS_DIR) + "/levels")) {
    if (entry.path().extension() != ".txt") continue;
    const std::string name = entry.path().stem().string();
    // Levels with longer names are left out and not counted, which is why the end of the test asks
    // for more than zero instead of a fixed number.
    if (name.size() > EditorTool::LEVEL_NAME_MAX_CHARS) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    EditorFixture f;
    ASSERT_TRUE(f.Load(name)) << name << ": " << f.editor().m_strMessage;  // from the shipped levels
    ASSERT_TRUE(f.Save("once"));
    const std::string once = f.ReadLevel("once");
    // The first save is compared by records, since its layout may differ from the shipped file.
    // The second is compared byte for byte with the first, since by then the text is the editor's
    // own.
    EXPECT_EQ(RecordsByKind(once), RecordsByKind(shipped.str())) << name;
    ASSERT_TRUE(f.Load("once"));
    ASSERT_TRUE(f.Save("twice"));
    EXPECT_EQ(f.ReadLevel("twice"), once) << name;
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

TEST(EditorSaveLoad, ARecordingReplacesTheLoadedHintsAndTheFileEndsWithoutALineEnd) {
  EditorFixture f;
  f.WriteLevel("in", kEverySmall);
  ASSERT_TRUE(f.Load("in"));
  EXPECT_EQ(f.editor().m_strHIntsInFIle, "HINTS,4,2,0,1");
  f.editor().HIntsRecordingStart();
  // Repeated taps on one battery are gathered into a pair of battery and count: 6, 6, 6, 1 becomes
  // 6,3,1,1. Nothing of the loaded 4,2,0,1 may remain.
  for (int battery : {6, 6, 6, 1}) f.editor().HintUpdateTapCount(battery);
  f.editor().HintsRecordingStop();
  ASSERT_TRUE(f.Save("out"));
  std::string saved = f.ReadLevel("out");
  // Matching the end of the file together with the last record shows that HINTS comes after all
  // pieces, appears once there, and has no line end behind it.
  EXPECT_TRUE(saved.ends_with("INSULATOR_TWO_POINT,6,4,3,4,0.75,1.25,\r\nHINTS,6,3,1,1")) << saved;
}

TEST(EditorSaveLoad, RecordsMapToTheEditorsPieces) {
  EditorFixture f;
  f.WriteLevel("in", kEverySmall);
  ASSERT_TRUE(f.Load("in"));
  EditorTool& e = f.editor();
  EXPECT_EQ(e.m_gridType, 1);
  EXPECT_EQ(e.m_strLevelFile, "in");
  EXPECT_TRUE(e.m_levelLoaded);
  EXPECT_EQ(e.m_listBatteries.size(), 8u);
  EXPECT_EQ(e.m_listNode.size(), 2u);
  // Empty nodes have a list of their own, so the EMPTY_NODE record does not raise the count of two
  // nodes above.
  EXPECT_EQ(e.m_listEmptyNode.size(), 1u);
  EXPECT_EQ(e.m_listCollectable.size(), 3u) << "a coin (colour 4) shows in the editor";
  EXPECT_TRUE(e.m_buttonGO && e.m_cageGO);
  EXPECT_EQ(e.m_listCondBendPoint.size(), 2u) << "the bender's two handles";
  // The string runs red charge, the nodes in file order, blue charge.
  auto anchor = [](const eng::Ref<eng::GameObject>& o) {
    // The raw pointer is used only to compare identity. The component is dereferenced without a
    // check, so the lambda may be given only objects that carry a StringElementEditor.
    return o->GetComponent<StringElementEditor>()->m_anchorGO.get();
  };
  // Each element holds the next one along the string, and the blue charge at the end holds null.
  // Swapping the two NODE records in the file would swap the middle links.
  EXPECT_EQ(anchor(e.m_listCharge[0]), e.m_listNode[0].get());
  EXPECT_EQ(anchor(e.m_listNode[0]), e.m_listNode[1].get());
  EXPECT_EQ(anchor(e.m_listNode[1]), e.m_listCharge[1].get());
  EXPECT_EQ(anchor(e.m_listCharge[1]), nullptr);
  EXPECT_EQ(anchor(e.m_listEmptyNode[0]), nullptr) << "an empty node is off the string";
}

TEST(EditorSaveLoad, WithoutNodesTheRedChargesStringRunsStraightToTheBlueCharge) {
  EditorFixture f;
  f.WriteLevel("tall", kTallNoNodes);
  ASSERT_TRUE(f.Load("tall"));
  EditorTool& e = f.editor();
  EXPECT_EQ(e.m_listCharge[0]->GetComponent<StringElementEditor>()->m_anchorGO.get(), e.m_listCharge[1].get());
  // Grid type 2 brings nine rows and ten batteries, against six and eight for grid type 1.
  EXPECT_EQ(e.MAX_ROWS, 9);
  EXPECT_EQ(e.m_listBatteries.size(), 10u);
}

TEST(EditorSaveLoad, AMissingLevelWritesTheLogLineAndLeavesTheBoardAlone) {
  EditorFixture f;
  f.WriteLevel("in", kEverySmall);
  ASSERT_TRUE(f.Load("in"));
  // The capture starts after the good load, so the single line counted below comes from the failed
  // one.
  eng::LogCapture log;
  EXPECT_FALSE(f.Load("nothere"));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0], "LEVEL EDITOR :  Could not load file !");
  EXPECT_EQ(f.editor().m_strLevelFile, "in");
  // The sample has two NODE records, so a count of two means the old pieces were not cleared
  // before the load failed.
  EXPECT_EQ(f.editor().m_listNode.size(), 2u);
  EXPECT_TRUE(f.editor().m_messageIsError);
}

TEST(EditorSaveLoad, ABrokenFileIsRefusedWithItsReasonAndLeavesTheBoardAlone) {
  EditorFixture f;
  f.WriteLevel("in", kEverySmall);
  ASSERT_TRUE(f.Load("in"));
  f.WriteLevel("broken", "GRID_TYPE,1,\r\nCHARGE,1,2,x,\r\n");
  EXPECT_FALSE(f.Load("broken"));
  EXPECT_NE(f.editor().m_strMessage.find("broken:2"), std::string::npos) << f.editor().m_strMessage;
  EXPECT_EQ(f.editor().m_strLevelFile, "in");
  EXPECT_EQ(f.editor().m_listNode.size(), 2u);
}

TEST(EditorSaveLoad, TheLevelsFolderComesBeforeTheShippedLevels) {
  EditorFixture f;
  // This level has no NODE record, and that absence is what tells it from the shipped level of the
  // same name.
  const std::string own =
      "GRID_TYPE,1,\r\nCHARGE,1,1,1,\r\nCHARGE,2,6,6,\r\nBATTERY_COLORS,3,3,3,3,3,3,3,3,\r\n"
      "BATTERY_VOLTS,1,1,1,1,1,1,1,1,\r\nBULB,1,6,\r\n";
  f.WriteLevel("1_1", own);
  ASSERT_TRUE(f.Load("1_1"));
  EXPECT_TRUE(f.editor().m_listNode.empty()) << "the player's own 1_1, which has no node";
}

}  // namespace
}  // namespace lk::test
