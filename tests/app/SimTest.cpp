// The headless replay: reading the tap list, playing it through real taps, and its JSON report.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/SimCommand.h"
#include "board/Game.h"
#include "board/LevelFile.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"
#include "tests/support/TestEngine.h"

using namespace lk;

namespace {

TEST(SimTokens, ReadsTapsWaitsAndChargerDrags) {
  std::vector<SimToken> tokens;
  std::string error;
  // A bare digit is a tap, w a wait in seconds and c a charger drag to a slot, so the wait is at
  // index 2 and the charger at index 3.
  ASSERT_TRUE(ParseSimTokens("4 4 w1.5 c3 0", tokens, error)) << error;
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[2].kind, SimToken::Kind::Wait);
  EXPECT_FLOAT_EQ(tokens[2].seconds, 1.5f);
  EXPECT_EQ(tokens[3].kind, SimToken::Kind::Charger);
  EXPECT_EQ(tokens[3].slot, 3);
  // Refused are a two-digit tap, a w or c without its number, a negative or enormous wait, a
  // two-digit slot and a comma as separator.
  for (const char* bad : {"10", "x", "w", "w-1", "c", "c12", "4,4", "w1e9"}) {
    tokens.clear();
    EXPECT_FALSE(ParseSimTokens(bad, tokens, error)) << bad;
  }
  EXPECT_EQ(HintTokens({4, 2, 0, 1}).size(), 3u);
}

TEST(SimOptions, RefuseLevelsThatAreNeitherNamesNorFiles) {
  // These hold a path that climbs upwards, a space and a shell separator. None may pass as a
  // level, while the plain name 12_1 below must.
  for (const char* level : {"../etc/passwd", "a b", "12_1;rm"}) {
    const char* argv[] = {"lumenknot", "sim", level, "--taps", "4"};
    ParsedOptions parsed = ParseOptions(5, const_cast<char**>(argv));
    EXPECT_FALSE(parsed.options) << level;
  }
  const char* argv[] = {"lumenknot", "sim", "12_1", "--taps", "4 4", "--json"};
  ParsedOptions parsed = ParseOptions(6, const_cast<char**>(argv));
  ASSERT_TRUE(parsed.options);
  EXPECT_TRUE(parsed.options->json);
  EXPECT_EQ(parsed.options->taps, "4 4");
}

TEST(Sim, PlaysTheHintsToAWinAndReportsTheBoard) {
  lk::test::TempDir dir;
  // The charges start at 3,1 and 3,5, on either side of the bulb at 3,3. The hints are 4 and 2,
  // the same two taps the test plays.
  std::string level = dir.Write("duo.txt",
                                "GRID_TYPE,1,\r\nCHARGE,1,3,1,\r\nCHARGE,2,3,5,\r\n"
                                "BATTERY_COLORS,2,1,2,1,1,2,1,2,\r\nBATTERY_VOLTS,-1,-1,-1,-1,3,-1,-1,-1,\r\n"
                                "BULB,3,3,\r\nNODE,3,3,3,2,3,4,\r\nHINTS,4,2");
  eng::EngineConfig config;
  // Nothing creates this folder, so the result can't depend on asset files.
  config.assetsDir = dir.path + "/none";
  lk::test::TestEngine engine(config);
  RegisterScenes(*engine);
  lk::SharedState& shared = lk::Shared(*engine);
  // The level choice has to be in the shared state before the game scene is loaded below, and the
  // scenes must be registered before that too.
  shared.m_currentLevel = 1;
  shared.m_currentLocation = 1;
  shared.m_currentObjective = 1;
  shared.m_strLevelToPlay = level;
  engine->LoadSceneNow("game");
  eng::HeadlessRunner runner(*engine);
  // The scene gets the level's full path through the shared state. The name "duo" given here is
  // what the report prints as its level, which keeps the temporary path out of the JSON.
  SimResult result = RunSim(*engine, runner, "duo", HintTokens({4, 2}));
  EXPECT_EQ(result.state, "WON");
  EXPECT_EQ(result.taps, 2);
  // The whole report is compared, so the order of fields and the spacing count. Both charges end
  // on the bulb at 3,3, and the fifth battery goes from 3 to 1. Frames and seconds are filled in
  // from the result itself, so this fixes their format, not how long the win takes.
  EXPECT_EQ(
      result.ToJson(),
      "{\"level\": \"duo\", \"state\": \"WON\", \"enemy\": null, \"charge_died\": null, \"red\": [3, 3], "
      "\"blue\": [3, 3], \"chain\": [[3, 3]], \"volts\": [-1, -1, -1, -1, 1, -1, -1, -1], \"stars\": 0, "
      "\"taps\": 2, \"frames\": " +
          std::to_string(result.frames) + ", \"seconds\": " +
          [&] {
            char b[32];
            std::snprintf(b, sizeof b, "%.3f", result.seconds);
            return std::string(b);
          }() +
          "}");
}

}  // namespace
