#include "tests/support/GameHarness.h"

#include "engine/core/Scene.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"

namespace lk::test {

eng::EngineConfig GameHarness::ConfigFor(const LevelSetup& setup, const TempDir& dir) {
  eng::EngineConfig config;
  config.assetsDir = setup.assetsDir.empty() ? dir.path + "/assets" : setup.assetsDir;
  config.generatedDir = dir.path + "/generated";
  return config;
}

GameHarness::GameHarness(const std::string& levelText, LevelSetup setup) : m_engine(ConfigFor(setup, m_dir)) {
  GameProgress::ResetSharedState();
  GameProgress::m_currentLocation = setup.location;
  GameProgress::m_currentLevel = setup.level;
  GameProgress::m_currentObjective = setup.objective;
  Game::m_strLevelToPlay = m_dir.Write("level.txt", levelText);
  RegisterScenes(*m_engine);
  m_engine->LoadSceneNow("game");
  m_game = m_engine.scene().FindComponent<Game>("Game");
  m_engine.Step();  // the board builds in its start step
}

GameHarness::~GameHarness() { Game::m_strLevelToPlay = "1_1"; }

std::string SmallLevel(const std::string& extraRecords) {
  return "GRID_TYPE,1,\r\n"
         "CHARGE,1,2,3,\r\n"
         "CHARGE,2,4,3,\r\n"
         "BATTERY_COLORS,2,1,2,1,1,2,1,2,\r\n"
         "BATTERY_VOLTS,-1,-1,-1,-1,-1,-1,-1,-1,\r\n"
         "BULB,3,3,\r\n"
         "NODE,3,3,2,3,4,3,\r\n" +
         extraRecords;
}

}  // namespace lk::test
