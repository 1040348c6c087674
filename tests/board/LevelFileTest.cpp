// Reading level files: the record rules, tolerant spacing and line ends, and a clear message
// naming the line for every kind of broken file.
#include <gtest/gtest.h>

#include "board/LevelFile.h"
#include "engine/core/Log.h"
#include "tests/support/GameHarness.h"

using lk::LevelFile;
using lk::ParseLevelFile;
using lk::test::SmallLevel;

namespace {

// The line feed text is the same level with each carriage return removed, so a difference can come
// only from line ends. Record counts are asserted before the loop, which would otherwise index
// past the shorter list. The literal hints and colours then catch a mistake that both readings
// share.
TEST(LevelFile, CrLfAndBareLineFeedsReadTheSame) {
  std::string crlf = SmallLevel("HINTS,4,2,0,1");
  std::string lf = crlf;
  std::erase(lf, '\r');
  LevelFile a = ParseLevelFile(crlf, "a"), b = ParseLevelFile(lf, "b");
  ASSERT_EQ(a.error, "");
  ASSERT_EQ(b.error, "");
  ASSERT_EQ(a.records.size(), b.records.size());
  for (size_t i = 0; i < a.records.size(); ++i) EXPECT_TRUE(a.records[i].piece == b.records[i].piece) << i;
  EXPECT_EQ(a.hints, (std::vector<int>{4, 2, 0, 1}));
  EXPECT_EQ(a.batteryColors, (std::vector<int>{2, 1, 2, 1, 1, 2, 1, 2}));
}

TEST(LevelFile, ToleratesExtraValuesSpacesAndUnknownLines) {
  LevelFile f = ParseLevelFile(
      "GRID_TYPE,2,\n"
      "CHARGE,1,2,3,\nCHARGE,2,4,3,\n"
      "BATTERY_COLORS,2,1,2,1,1,2,1,2,1,2,3,3,3,\n"  // more than 10 values: the first 10 count
      "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,3,0,\n"
      "BULB,3,3,\n"
      "SOMETHING_NEW,1,2,\n"
      "LONE_CHARGE_VARY_FIELD,5,5,1,2.5 ,4.0,\n"  // the editor's space before the comma
      "\n",
      "t");
  ASSERT_EQ(f.error, "");
  EXPECT_EQ(f.warnings, (std::vector<std::string>{"t:7: unknown keyword 'SOMETHING_NEW', line skipped"}));
  EXPECT_EQ(f.batteryColors.size(), 10u);
  EXPECT_EQ(f.batteryColors.back(), 2);
  EXPECT_EQ(f.batteryVolts[8], 3);
  // The lone charge is the last record in the text, so it must be the last one kept. get_if gives
  // null for another kind of record, and the assert stops the test before the pointer is used.
  const auto* vary = std::get_if<lk::LoneChargeVaryFieldRecord>(&f.records.back().piece);
  ASSERT_TRUE(vary);
  EXPECT_FLOAT_EQ(vary->fieldStrengthStart, 2.5f);
  EXPECT_FLOAT_EQ(vary->fieldStrengthTarget, 4.0f);
}

// Every line that is skipped but not empty is named once, with its file, line and keyword; a
// misspelt record also leaves the error it causes, so both point at the fault.
TEST(LevelFile, EachSkippedLineGivesOneWarningNamingFileLineAndKeyword) {
  // The line with one space and the empty line must add no warning, so the list holds just the
  // misspelt CHARG. The text also lacks its battery records, so the error is checked only for
  // being there, not for its wording.
  LevelFile typo = ParseLevelFile("GRID_TYPE,1,\r\nCHARGE,1,2,3,\r\nCHARG,2,4,3,\r\n \r\n\r\nBULB,3,3,\r\n", "lvl");
  EXPECT_EQ(typo.warnings, (std::vector<std::string>{"lvl:3: unknown keyword 'CHARG', line skipped"}));
  EXPECT_NE(typo.error, "");

  // SmallLevel already holds the needed records, so the two extra lines cost warnings but no
  // error. Keywords are case-sensitive, which makes 'bulb' unknown, and a keyword with no comma
  // after it is still named.
  LevelFile sound = ParseLevelFile(SmallLevel("bulb,3,3,\r\nHINT\r\n"), "mine.txt");
  EXPECT_EQ(sound.error, "");
  ASSERT_EQ(sound.warnings.size(), 2u);
  EXPECT_NE(sound.warnings[0].find("unknown keyword 'bulb'"), std::string::npos) << sound.warnings[0];
  // Only the file name at the start is compared, so the check does not depend on how many lines
  // SmallLevel has.
  EXPECT_EQ(sound.warnings[0].rfind("mine.txt:", 0), 0u) << sound.warnings[0];
  EXPECT_NE(sound.warnings[1].find("unknown keyword 'HINT', line skipped"), std::string::npos) << sound.warnings[1];
  EXPECT_TRUE(ParseLevelFile(SmallLevel(), "lvl").warnings.empty());
}

// The misspelt line follows the seven lines of SmallLevel, hence the 8 in the expected text.
// Adding a line to SmallLevel means changing that number.
TEST(LevelFile, TheGameLogsTheSkippedLineOnceAndStillPlaysTheLevel) {
  // The capture must exist before the harness, because the level is read while the harness is
  // being built.
  eng::LogCapture log;
  lk::test::GameHarness h(SmallLevel("CAGE_ONYL,3,4,1,\r\n"));
  EXPECT_EQ(h.game().LoadError(), "");
  EXPECT_EQ(h.game().Pieces().Batteries().size(), 8u);
  // Counts the matching lines instead of stopping at the first, so that a warning logged twice
  // fails the test.
  int warnings = 0;
  for (const std::string& line : log.Lines())
    if (line.find(":8: unknown keyword 'CAGE_ONYL', line skipped") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1);
}

// The text is an owned string because most cases join shared pieces at start-up; the other two
// members point at literals, which live as long as the program.
struct BrokenCase {
  const char* what;
  std::string text;
  const char* message;  ///< expected start of the error, after "name:"
};

class BrokenLevelFile : public ::testing::TestWithParam<BrokenCase> {};

// rfind with position 0 matches only at the start, so a case may give just the first part of a
// message. "lvl" is the name passed to the parser, and the expected text goes on from there with
// the line number, if the message has one.
TEST_P(BrokenLevelFile, GivesAClearMessage) {
  LevelFile f = ParseLevelFile(GetParam().text, "lvl");
  EXPECT_EQ(f.error.rfind(std::string("lvl") + GetParam().message, 0), 0u) << f.error;
}

const std::string kHead = "GRID_TYPE,1,\nCHARGE,1,2,3,\nCHARGE,2,4,3,\n";
const std::string kBatteries = "BATTERY_COLORS,2,1,2,1,1,2,1,2,\nBATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\n";

// Most cases break one thing in text that is sound up to that point, so the first error met is the
// one under test. Limits are tried from both sides of the sum: one count of 2000000000 is refused,
// and so are two of 600, because 600 + 600 = 1200 is over 1000. The size case adds 70000
// characters to the 41 bytes of kHead, giving the 70041 in its message, so a change to kHead
// changes that figure too.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenLevelFile,
    ::testing::Values(
        BrokenCase{"empty", "", ": no GRID_TYPE record"},
        BrokenCase{"grid not first", "CHARGE,1,2,3,\nGRID_TYPE,1,\n", ":1: CHARGE comes before GRID_TYPE"},
        BrokenCase{"missing field", kHead + "BULB,3,\n", ":4: BULB needs 2 values, found 1"},
        BrokenCase{"not a number", kHead + "BULB,3,x,\n", ":4: BULB field 2 'x' is not a whole number"},
        BrokenCase{"charge field", "GRID_TYPE,1,\nCHARGE,1,x,3,\n", ":2: CHARGE field 2 'x' is not a whole number"},
        BrokenCase{"float where int", kHead + "BULB,3,2.5,\n", ":4: BULB field 2 '2.5' is not a whole number"},
        BrokenCase{"bad float", kHead + "LONE_CHARGE_STATIC,1,1,1,abc,\n",
                   ":4: LONE_CHARGE_STATIC field 4 'abc' is not a number"},
        BrokenCase{"battery value", kHead + "BATTERY_VOLTS,-1,-1,one,-1,-1,-1,-1,-1,\n",
                   ":4: BATTERY_VOLTS field 3 'one' is not a whole number"},
        BrokenCase{"hint value", kHead + kBatteries + "BULB,3,3,\nHINTS,4,2,0,b\r",
                   ":7: HINTS field 4 'b' is not a whole number"},
        BrokenCase{"long garbage", kHead + "BULB,3,\x01" + std::string(40, 'z') + ",\n",
                   ":4: BULB field 2 '?zzzzzzzzzzzzzzzzzzzzzzz...' is not a whole number"},
        BrokenCase{"short battery record", kHead + "BATTERY_COLORS,1,2,3,\n",
                   ":4: BATTERY_COLORS needs 8 values, found 3"},
        BrokenCase{"battery colour", kHead + "BATTERY_COLORS,2,1,2,1,1,2,1,4,\n",
                   ":4: battery colour 4 is not 1, 2 or 3"},
        BrokenCase{"blue first", "GRID_TYPE,1,\nCHARGE,2,2,3,\n", ":2: the first CHARGE must be the red one"},
        BrokenCase{"three charges", kHead + "CHARGE,2,5,5,\n", ":4: more than two CHARGE records"},
        BrokenCase{"node before bulb", kHead + "NODE,3,3,2,3,4,3,\n", ":4: NODE comes before BULB"},
        BrokenCase{"cell off board", kHead + "BULB,7,1,\n", ":4: BULB cell (7, 1) is outside the 6 x 6 board"},
        BrokenCase{"no bulb", kHead + kBatteries, ": no BULB record"},
        BrokenCase{"no volts", kHead + "BULB,3,3,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n", ": no BATTERY_VOLTS record"},
        BrokenCase{"hint battery", kHead + kBatteries + "BULB,3,3,\nHINTS,9,1", ":7: HINTS names battery 9"},
        BrokenCase{"odd hints", kHead + kBatteries + "BULB,3,3,\nHINTS,1,1,2", ":7: HINTS must hold pairs"},
        BrokenCase{"huge number", kHead + "BULB,99999999999,3,\n",
                   ":4: BULB field 1 '99999999999' is not a whole number"},
        // Every cell field, not only a piece's own cell: values at the ends of the int range would
        // overflow wherever the game turns a cell into a position or a step.
        BrokenCase{"target at int max", kHead + "INSULATOR_TWO_POINT,2,2,2147483647,2,1,1,\n",
                   ":4: INSULATOR_TWO_POINT cell (2147483647, 2) (fields 3 and 4) is outside the 6 x 6 board"},
        BrokenCase{"second cell at int min", kHead + "BLOCKER_2,1,1,-2147483648,1,\n",
                   ":4: BLOCKER_2 cell (-2147483648, 1) (fields 3 and 4) is outside the 6 x 6 board"},
        BrokenCase{"translator target", kHead + "CONDUCTOR_TRANSLATOR,2,2,2,2147483647,90,\n",
                   ":4: CONDUCTOR_TRANSLATOR cell (2, 2147483647) (fields 3 and 4) is outside"},
        BrokenCase{"bender cell", kHead + "CONDUCTOR_BENDER,2,2,2,3,-2147483648,3,0,\n",
                   ":4: CONDUCTOR_BENDER cell (-2147483648, 3) (fields 5 and 6) is outside"},
        BrokenCase{"cage cell", kHead + "BUTTON_CAGE,2,2,0,3,1,\n",
                   ":4: BUTTON_CAGE cell (0, 3) (fields 3 and 4) is outside"},
        BrokenCase{"semiconductor target", kHead + "SEMICONDUCTOR_TRANSLATOR,2,2,7,2,1,\n",
                   ":4: SEMICONDUCTOR_TRANSLATOR cell (7, 2) (fields 3 and 4) is outside"},
        BrokenCase{"unhook cell far off", kHead + "BULB,3,3,\nNODE,3,3,2147483647,3,4,3,\n",
                   ":5: NODE cell (2147483647, 3) (fields 3 and 4) is more than one cell off the 6 x 6 board"},
        BrokenCase{"collectable points", kHead + "COLLECTABLE_COLORED,2,2,3,2147483647,\n",
                   ":4: COLLECTABLE_COLORED points 2147483647 are outside 0 to 1000"},
        // Bounds: whatever a file asks for, reading and building it stays small and quick.
        BrokenCase{"hint count", kHead + kBatteries + "BULB,3,3,\nHINTS,4,2000000000",
                   ":7: HINTS asks for 2000000000 taps; a level's hints hold at most 1000"},
        BrokenCase{"hints that add up", kHead + kBatteries + "BULB,3,3,\nHINTS,4,600,0,600",
                   ":7: HINTS asks for 1200 taps"},
        BrokenCase{"too many records",
                   kHead +
                       [] {
                         std::string nodes = "BULB,3,3,\n";
                         for (int i = 0; i < 200; ++i) nodes += "INSULATOR_STATIC,1,1,\n";
                         return nodes;
                       }(),
                   ":146: more records than a 6 x 6 board can hold (144)"},
        BrokenCase{"too large", kHead + std::string(70000, '#'),
                   ": the file holds 70041 bytes; a level file holds at most 65536"},
        // A float beyond the float range would become infinity, like "inf".
        BrokenCase{"float beyond range", kHead + "LONE_CHARGE_STATIC,1,1,1,1e39,\n",
                   ":4: LONE_CHARGE_STATIC field 4 '1e39' is beyond the range of the game's numbers"},
        BrokenCase{"float beyond double", kHead + "INSULATOR_TWO_POINT,2,2,2,3,1,-1e400,\n",
                   ":4: INSULATOR_TWO_POINT field 6 '-1e400' is beyond the range"},
        BrokenCase{"infinity", kHead + "LONE_CHARGE_STATIC,1,1,1,inf,\n",
                   ":4: LONE_CHARGE_STATIC field 4 'inf' is not a number"},
        BrokenCase{"grid type minus one", "GRID_TYPE,-1,\nCHARGE,1,1,1,\n", ":1: GRID_TYPE -1 names no board"},
        // A misspelt CHARGE is skipped; the error that follows is about the missing charge.
        BrokenCase{"misspelt keyword", "GRID_TYPE,1,\nCHARGE,1,2,3,\nCHARG,2,4,3,\n" + kBatteries + "BULB,3,3,\n",
                   ": a level needs a red and a blue CHARGE record"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them to
      // be unique, so each case needs its own description: "grid not first" becomes
      // grid_not_first.
      std::string name = info.param.what;
      // The cast in the test below matters because isalnum is undefined for negative values, which
      // a plain char can hold.
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
