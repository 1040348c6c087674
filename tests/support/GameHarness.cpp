/*
 * Writes a level to a temporary folder, opens the game scene on it and then moves the engine on
 * only by the frames a test asks for. The constructor leaves a board that has already started; the
 * waits and taps after it all go through the one headless runner. Settle and TapBattery read the
 * board again before each frame, so they need a game scene that is still open.
 */
#include "tests/support/GameHarness.h"

#include <fstream>
#include <sstream>

#include "board/Charge.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"
#include "progress/SharedState.h"
#include "scenes/GameScene.h"

namespace lk::test {

eng::EngineConfig GameHarness::ConfigFor(const LevelSetup& setup, const TempDir& dir) {
  eng::EngineConfig config;
  config.assetsDir = setup.assetsDir.empty() ? dir.path + "/assets" : setup.assetsDir;
  config.generatedDir = dir.path + "/generated";
  return config;
}

// m_dir is declared before m_engine, so the folder exists when ConfigFor reads its path, and it is
// removed only after the engine is gone.
GameHarness::GameHarness(const std::string& levelText, LevelSetup setup) : m_engine(ConfigFor(setup, m_dir)) {
  SharedState& shared = Shared(*m_engine);
  shared.m_currentLocation = setup.location;
  shared.m_currentLevel = setup.level;
  shared.m_currentObjective = setup.objective;
  shared.m_startWithHints = setup.hintMode;
  shared.m_strLevelToPlay = m_dir.Write("level.txt", levelText);
  RegisterScenes(*m_engine);
  m_engine->LoadSceneNow("game");
  m_game = m_engine.scene().FindRef<Game>("Game");
  m_runner = std::make_unique<eng::HeadlessRunner>(*m_engine);
  Step();  // the board builds in its start step
}

void GameHarness::RunFor(float seconds) {
  // The microsecond taken off absorbs rounding: frame times that add up to a hair under the target
  // would otherwise cost one extra frame.
  double until = m_engine->GetClock().Time() + seconds - 1e-6;
  while (m_engine->GetClock().Time() < until) Step();
}

void GameHarness::Settle() {
  // The wait ends quietly after 600 frames, so a charge that never rests cannot hang the test run.
  for (int i = 0; i < 600 && (m_game->Play().Moving() || m_game->Pieces().RedCharge()->m_moving ||
                              m_game->Pieces().BlueCharge()->m_moving);
       ++i)
    Step();
}

void GameHarness::TapBattery(int slot) {
  for (int i = 0; i < 600; ++i) {
    Battery* b = m_game->Pieces().Batteries().at(slot).get();
    bool moving = m_game->Play().Moving() || m_game->Pieces().RedCharge()->m_moving ||
                  m_game->Pieces().BlueCharge()->m_moving || m_game->Pieces().RedCharge()->IsAnimationTransition() ||
                  m_game->Pieces().BlueCharge()->IsAnimationTransition();
    // Animation transitions count as busy here, which Settle does not check.
    if (m_game->Play().State() == Game::GameState::PLAYING && !moving && b && !b->m_batteryCharging) break;
    Step();
  }
  // A finished level shows its scoreboard over the board: a tap there would press its buttons
  // and leave the scene, which no battery tap means to do.
  const Game::GameState state = m_game->Play().State();
  if (state == Game::GameState::WON || state == Game::GameState::LOST) return;
  // The tap is only queued; the loop below runs the frames that play it out.
  m_runner->TapAtWorld(m_game->Pieces().Batteries().at(slot)->gameObject().Position());
  while (m_runner->GesturesPending()) Step();
}

std::string BoardFixtures() { return std::string(LK_TEST_FIXTURES) + "/board"; }

GameHarness::~GameHarness() = default;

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

std::string LevelFixture(const std::string& name) {
  // Binary mode keeps the file's line ends as they are; a file that cannot be opened gives an
  // empty string.
  std::ifstream in(std::string(LK_TEST_FIXTURES) + "/levels/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace lk::test
