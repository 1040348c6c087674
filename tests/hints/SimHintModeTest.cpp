// `lumenknot sim --hint-mode`: the replay starts in hint mode, as a level restarted for a hint
// does, so only the hinted taps move anything; the stars it reports are the ones picked up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "progress/GameProgress.h"
#include "tests/support/TestEngine.h"

namespace {

// The hints: the blue slot 2 three times (red down to (5,2)), then the blue slot 5 (red to (5,1),
// blue to (5,6)).
// A red star and a general star lie on red's way, a blue star off everybody's.
const char* kLevel =
    "GRID_TYPE,1,\nCHARGE,1,2,2,\nCHARGE,2,5,5,\nBATTERY_COLORS,2,1,2,1,1,2,1,2,\n"
    "BATTERY_VOLTS,-1,-1,-1,-1,-1,3,-1,-1,\nBULB,3,3,\nNODE,3,3,3,2,3,4,\n"
    "COLLECTABLE_COLORED,4,2,1,1,\nCOLLECTABLE_COLORED,5,1,3,1,\nCOLLECTABLE_COLORED,1,6,2,1,\nHINTS,2,3,5,1\n";

nlohmann::json Sim(const std::string& level, const std::string& taps, bool hintMode) {
  std::vector<std::string> args = {"lumenknot", "sim", level, "--taps", taps, "--json"};
  if (hintMode) args.push_back("--hint-mode");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  int status = lk::RunCommandLine(static_cast<int>(argv.size()), argv.data());
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0) << out;
  return nlohmann::json::parse(out, nullptr, false);
}

TEST(SimHintMode, OnlyTheHintedTapsMoveTheBoard) {
  lk::test::TempDir dir;
  std::string level = dir.Write("guided.txt", kLevel);
  nlohmann::json guided = Sim(level, "5 0 2 2 2 5", true);
  ASSERT_TRUE(guided.is_object());
  EXPECT_EQ(guided["red"], nlohmann::json::array({5, 1}));
  EXPECT_EQ(guided["blue"], nlohmann::json::array({5, 6}));
  EXPECT_EQ(guided["volts"][5], 2);  // the refused first tap on slot 5 spent nothing
  EXPECT_EQ(guided["stars"], 2);
  EXPECT_EQ(guided["taps"], 6);

  nlohmann::json free = Sim(level, "5 0 2 2 2 5", false);
  ASSERT_TRUE(free.is_object());
  EXPECT_EQ(free["volts"][5], 1);
  EXPECT_EQ(free["red"], nlohmann::json::array({4, 1}));  // slot 0 first pulled red up a row
  EXPECT_EQ(free["stars"], 1);
}

TEST(SimHintMode, ReportsTheStarsThatThePlayPicksUp) {
  lk::test::TempDir dir;
  std::string level = dir.Write("guided.txt", kLevel);
  EXPECT_EQ(Sim(level, "2", false)["stars"], 0);
  EXPECT_EQ(Sim(level, "2 2", false)["stars"], 1);
  EXPECT_EQ(Sim(level, "hints", true)["stars"], 2);
}

}  // namespace
