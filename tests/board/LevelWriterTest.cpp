// The level file text the editor writes, byte for byte: record order, the "," and CR LF after
// every record, the " ," after a varying field's start strength, HINTS last, shortest numbers.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/LevelFile.h"
#include "board/LevelWriter.h"

namespace lk {
namespace {

// Pins the exact bytes WriteLevelFile produces and checks that ParseLevelFile takes them back. One
// description with its record lists filled is paired with one expected text, so a changed value
// here needs the same change there. Its hints stay empty, because the tests that need a HINTS line
// add their own. The remaining tests cover a description with most lists empty and the text form
// of single floats.
LevelDescription OneOfEach() {
  LevelDescription d;
  d.gridType = 1;
  d.charges = {{1, 2, 3}, {2, 4, 3}};
  d.batteryColors = {2, 1, 2, 1, 1, 2, 1, 3};
  d.batteryVolts = {-1, 0, 1, 2, 3, 4, 5, 6};
  d.bulb = {3, 3};
  d.nodes = {{3, 3, 3, 2, 3, 4}};
  d.blockers2 = {{1, 5, 2, 5}};
  d.blockers4 = {{4, 5}};
  d.collectables = {{1, 1, 3, 1}};
  d.buttonCage = {{6, 6, 5, 6, 2}};
  d.cagesOnly = {{4, 6, 2}};
  d.emptyNodes = {{2, 6, 2, 5, 3, 6}};
  d.loneStatics = {{4, 1, 1, 0.5f}};
  d.loneVaries = {{4, 2, 2, 0.5f, 1.5f}};
  d.conductorSingles = {{2, 2}};
  d.conductorFillers = {{2, 4, 90, 1}};
  d.conductorTranslators = {{5, 4, 1, 4, 180}};
  d.conductorBenders = {{6, 3, 6, 5, 4, 5, 270}};
  d.conductorFaces = {{-4.5f, 3.0f, 90.0f}};
  d.semiconductorSingles = {{5, 3}};
  d.semiconductorFillers = {{5, 5}};
  d.semiconductorTranslators = {{3, 1, 3, 6, 1}};
  d.semiconductorBodies = {{0.0f, -3.5f, 0.0f, 2}};
  d.insulatorStatics = {{1, 4}};
  d.insulatorVaries = {{6, 4, 3, 4, 0.75f, 1.25f}};
  return d;
}

// The lines follow the order in which OneOfEach fills its fields. Whole floats lose their
// decimals: the face {-4.5, 3.0, 90.0} becomes -4.5,3,90. The text ends with a CR LF, so a HINTS
// line can be appended to it directly.
const char* const kOneOfEachRecords =
    "GRID_TYPE,1,\r\n"
    "CHARGE,1,2,3,\r\n"
    "CHARGE,2,4,3,\r\n"
    "BATTERY_COLORS,2,1,2,1,1,2,1,3,\r\n"
    "BATTERY_VOLTS,-1,0,1,2,3,4,5,6,\r\n"
    "BULB,3,3,\r\n"
    "NODE,3,3,3,2,3,4,\r\n"
    "BLOCKER_2,1,5,2,5,\r\n"
    "BLOCKER_4,4,5,\r\n"
    "COLLECTABLE_COLORED,1,1,3,1,\r\n"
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
    "INSULATOR_TWO_POINT,6,4,3,4,0.75,1.25,\r\n";

TEST(LevelWriter, WritesEveryRecordKindInTheFixedOrder) { EXPECT_EQ(WriteLevelFile(OneOfEach()), kOneOfEachRecords); }

TEST(LevelWriter, TheWrittenTextReadsBackAsALevel) {
  LevelDescription d = OneOfEach();
  d.hints = {{4, 2}, {0, 1}};
  LevelFile file = ParseLevelFile(WriteLevelFile(d), "written");
  // Stops the test on a parse error, since the checks below would then say nothing about the
  // writer.
  ASSERT_EQ(file.error, "");
  // The pairs come back as one flat list, so {4, 2}, {0, 1} reads as 4, 2, 0, 1.
  EXPECT_EQ(file.hints, (std::vector<int>{4, 2, 0, 1}));
  EXPECT_EQ(file.batteryVolts, d.batteryVolts);
  // The expected text has 26 lines; without BATTERY_COLORS and BATTERY_VOLTS that leaves 24.
  // GRID_TYPE and both CHARGE lines count.
  ASSERT_EQ(file.records.size(), 24u);  // every record but the battery arrays and HINTS
  // The start strength with its space before the comma reads as 0.5.
  auto vary = std::find_if(file.records.begin(), file.records.end(), [](const LevelRecord& r) {
    return std::holds_alternative<LoneChargeVaryFieldRecord>(r.piece);
  });
  // Must stop here when nothing was found, because the next lines dereference the iterator.
  ASSERT_NE(vary, file.records.end());
  EXPECT_FLOAT_EQ(std::get<LoneChargeVaryFieldRecord>(vary->piece).fieldStrengthStart, 0.5f);
  EXPECT_FLOAT_EQ(std::get<LoneChargeVaryFieldRecord>(vary->piece).fieldStrengthTarget, 1.5f);
}

TEST(LevelWriter, HintsComeLastFromTheRecordingOrElseFromTheLoadedFile) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> recorded;
    std::string fromFile;
    std::string ending;
  };
  // Recorded pairs win over the file's line: {7, 3} with "HINTS,4,2" ends in HINTS,7,3. With
  // nothing recorded the file's line is copied as it stands, even its space and trailing comma.
  // With neither, the output ends at the last record's CR LF.
  const Case cases[] = {
      {"recorded, no line end", {{4, 2}, {0, 1}}, "", "HINTS,4,2,0,1"},
      {"a recording replaces the file's line", {{7, 3}}, "HINTS,4,2", "HINTS,7,3"},
      {"the file's line, unchanged, last and without a line end", {}, "HINTS,4,2,0,1", "HINTS,4,2,0,1"},
      {"the file's line keeps its own spacing", {}, "HINTS, 4,2,", "HINTS, 4,2,"},
      {"no hints at all", {}, "", ""},
  };
  for (const Case& c : cases) {
    LevelDescription d = OneOfEach();
    d.hints = c.recorded;
    d.hintsLineFromFile = c.fromFile;
    EXPECT_EQ(WriteLevelFile(d), std::string(kOneOfEachRecords) + c.ending) << c.name;
  }
}

TEST(LevelWriter, EmptyListsWriteNoRecordsButTheBatteryLinesStay) {
  LevelDescription d;
  d.gridType = 2;
  d.charges = {{1, 1, 1}, {2, 9, 6}};
  // Ten batteries here against eight in OneOfEach, so the length of both battery lines has to
  // follow the vectors.
  d.batteryColors = std::vector<int>(10, 3);
  d.batteryVolts = std::vector<int>(10, -1);
  d.bulb = {5, 3};
  EXPECT_EQ(WriteLevelFile(d),
            "GRID_TYPE,2,\r\nCHARGE,1,1,1,\r\nCHARGE,2,9,6,\r\nBATTERY_COLORS,3,3,3,3,3,3,3,3,3,3,\r\n"
            "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,\r\nBULB,5,3,\r\n");
}

TEST(LevelWriter, RealsTakeTheirShortestForm) {
  struct Case {
    float value;
    const char* text;
  };
  // Negative zero loses its sign, and 0.1f gives "0.1" instead of the longer digits of its exact
  // binary value. Very small values use an exponent of at least two digits, as in 1e-05.
  const Case cases[] = {{0.5f, "0.5"}, {1.0f, "1"},     {-4.5f, "-4.5"}, {0.1f, "0.1"},   {0.6f, "0.6"},   {3.0f, "3"},
                        {-0.0f, "0"},  {270.0f, "270"}, {1.25f, "1.25"}, {0.35f, "0.35"}, {1e-5f, "1e-05"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
    // Exact equality is intended: the short text must still identify the same float. For -0.0f the
    // text "0" reads back as positive zero, which compares equal.
    EXPECT_EQ(std::stof(FormatReal(c.value)), c.value) << "reads back";
  }
}

}  // namespace
}  // namespace lk
