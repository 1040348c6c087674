// Every name docs/ui.md lists for a scene exists in that scene, so scripts that use it keep
// working: a renamed button fails here rather than in a script far away.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/ScriptObjects.h"
#include "board/Game.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"
#include "tests/support/TestEngine.h"

namespace {

/// The names listed in docs/ui.md under "### Scene `NAME`", by scene.
std::map<std::string, std::vector<std::string>> ListedNames() {
  std::ifstream in(std::string(LK_TEST_FIXTURES) + "/../../docs/ui.md");
  std::map<std::string, std::vector<std::string>> names;
  std::string line, scene;
  const std::regex heading("^### Scene `([^`]+)`"), row("^\\| `([^`]+)` \\|");
  std::smatch m;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) scene.clear();
    if (std::regex_search(line, m, heading))
      scene = m[1];
    else if (!scene.empty() && std::regex_search(line, m, row))
      names[scene].push_back(m[1]);
  }
  return names;
}

TEST(UiNames, EveryListedNameIsInItsScene) {
  auto listed = ListedNames();
  ASSERT_FALSE(listed["game"].empty()) << "docs/ui.md lists no names for the game scene";
  for (const auto& [sceneName, names] : listed) {
    lk::test::TestEngine engine;
    lk::RegisterScenes(*engine);
    lk::SharedState& shared = lk::Shared(*engine);
    shared.m_currentLevel = 1;
    shared.m_currentLocation = 1;
    shared.m_currentObjective = 1;
    shared.m_strLevelToPlay = "1_1";
    ASSERT_TRUE(engine->HasScene(sceneName)) << sceneName;
    engine->LoadSceneNow(sceneName);
    engine.Step(2);
    for (const std::string& name : names)
      EXPECT_FALSE(lk::FindNamed(engine.scene(), name).empty()) << "scene " << sceneName << " has no " << name;
  }
}

}  // namespace
