// The level checker's verdicts on files that break the level set's rules: each broken file must
// be refused with a message that says what is wrong, and a sound one must pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/GameHarness.h"
#include "tools/checker/LevelCheck.h"

namespace lk::test {
namespace {

namespace fs = std::filesystem;

std::string ShippedLevel(const std::string& stem) {
  std::ifstream in(std::string(LK_ASSETS_DIR) + "/levels/" + stem + ".txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The text with its HINTS record (always the last) replaced.
std::string WithHints(const std::string& text, const std::string& hints) {
  return text.substr(0, text.find("HINTS")) + hints;
}

/// Writes the text as `stem`.txt in a folder of its own and runs the checker's checks on it.
check::LevelCheck CheckText(const std::string& stem, const std::string& text, bool play) {
  const fs::path dir = fs::temp_directory_path() / ("lk-checker-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string path = (dir / (stem + ".txt")).string();
  std::ofstream(path, std::ios::binary) << text;
  solver::LevelModel model;
  check::LevelCheck c = check::PrepareLevel(path, model);
  check::SolveLevel(c, model, {});
  if (play) check::PlayLevel(c, model);
  fs::remove_all(dir);
  return c;
}

std::string AllProblems(const check::LevelCheck& c) {
  std::string all;
  for (const auto& p : c.problems) all += p + "\n";
  for (const auto& p : c.gameProblems) all += p + "\n";
  return all;
}

TEST(LevelChecker, ShippedTutorialsAndALevelPass) {
  for (const char* stem : {"a_1", "b_1", "17_2"}) {
    const check::LevelCheck c = CheckText(stem, ShippedLevel(stem), true);
    EXPECT_TRUE(c.Passed()) << stem << ":\n" << AllProblems(c);
    EXPECT_EQ(c.gameState, "WON") << stem;
  }
}

TEST(LevelChecker, RefusesFilesThatBreakTheRules) {
  // The charges stand either side of the bulb: the first red battery brings them together.
  const std::string oneBattery =
      "GRID_TYPE,1,\nCHARGE,1,3,2,\nCHARGE,2,3,4,\nBATTERY_COLORS,1,1,1,1,1,1,1,1,\n"
      "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\nHINTS,0,1";
  const std::string level = ShippedLevel("17_1");
  struct Case {
    const char* what;
    std::string stem, text;
    const char* expected;
  };
  const Case cases[] = {
      {"the tutorial's taps swapped", "a_1", WithHints(ShippedLevel("a_1"), "HINTS,3,2,2,2,4,2,7,2,0,1"),
       "tutorial tap"},
      {"a region skipped", "b_1", WithHints(ShippedLevel("b_1"), "HINTS,1,2,1,2,5,2,2,3,6,1"), "tutorial tap 1"},
      {"the tutorial without its finish", "a_1", WithHints(ShippedLevel("a_1"), "HINTS,2,2,3,2,4,2,7,2"), "finish"},
      {"hints longer than the shortest", "17_1", WithHints(level, "HINTS,0,2,0,2"), "hints"},
      {"no hints", "17_1", level.substr(0, level.find("HINTS")), "no HINTS record"},
      {"coloured stars in a general level", "17_1",
       [&] {
         std::string t = level;
         for (size_t at = 0; (at = t.find("COLLECTABLE_COLORED,", at)) != std::string::npos; ++at) {
           size_t colour = t.find(',', t.find(',', t.find(',', at) + 1) + 1) + 1;
           t[colour] = '1';
         }
         return t;
       }(),
       "general stars"},
      {"one battery wins", "5_1", oneBattery, "alone wins it"},
      {"a name that is no level", "106_1", level, "the name"},
  };
  for (const Case& c : cases) {
    const check::LevelCheck result = CheckText(c.stem, c.text, false);
    EXPECT_FALSE(result.Passed()) << c.what;
    EXPECT_NE(AllProblems(result).find(c.expected), std::string::npos) << c.what << ":\n" << AllProblems(result);
  }
}

TEST(LevelChecker, RefusesHintsThatWinOnlyWithALoneChargesPush) {
  // An earlier 76_1: its hints let the red lone charge push the red charge onto the bulb, which
  // hint mode never does, so a player who pays for them is left one cell short.
  const check::LevelCheck c = CheckText("76_1", LevelFixture("hints_need_a_push.txt"), true);
  EXPECT_FALSE(c.Passed());
  const std::string problems = AllProblems(c);
  EXPECT_NE(
      problems.find("in hint mode, where lone charges and insulators neither catch nor push, the hints do not win"),
      std::string::npos)
      << problems;
  EXPECT_NE(problems.find("in the game in hint mode the hints end PLAYING"), std::string::npos) << problems;
  EXPECT_EQ(c.gameState, "WON");  // tapped by a player they still win
}

TEST(LevelChecker, RefusesHintsThatLoseInTheGame) {
  // The shipped hints of 17_1 without their last tap: still the model's moves, but no win.
  std::string level = ShippedLevel("17_1");
  std::string hints = level.substr(level.find("HINTS"));
  const size_t lastCount = hints.rfind(',');
  const int count = std::stoi(hints.substr(lastCount + 1));
  hints = hints.substr(0, lastCount + 1) + std::to_string(count - 1);
  if (count == 1) hints = hints.substr(0, hints.rfind(',', lastCount - 1));
  const check::LevelCheck c = CheckText("17_1", WithHints(level, hints), true);
  EXPECT_FALSE(c.Passed());
  EXPECT_NE(AllProblems(c).find("in the game the hints end"), std::string::npos) << AllProblems(c);
}

}  // namespace
}  // namespace lk::test
