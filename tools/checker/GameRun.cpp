#include "tools/checker/GameRun.h"

#include "app/LevelChoice.h"
#include "app/Options.h"
#include "board/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"
#include "scenes/GameScene.h"

namespace lk::check {

GameRun PlayInGame(const std::string& path, const std::string& as, int objective, const std::vector<SimToken>& tokens) {
  eng::LogCapture quiet;  // the game's debug lines; what matters comes back in the result
  GameProgress::ResetSharedState();
  eng::EngineConfig config;
  config.seed = 1;  // the same replay every time
  eng::Engine engine(config, eng::OpenMemoryStore(), eng::Audio::Create(false, config.generatedDir));
  RegisterScenes(engine);
  Options choice;
  choice.as = as;
  choice.objective = objective;
  ApplyLevelChoice(choice, path);
  Game::m_strLevelToPlay = path;
  engine.LoadSceneNow("game");
  eng::HeadlessRunner runner(engine);
  GameRun run;
  run.result = RunSim(engine, runner, as, tokens);
  if (Game* game = engine.GetScene().FindComponent<Game>("Game")) run.loadError = game->LoadError();
  Game::m_strLevelToPlay = "1_1";
  return run;
}

std::vector<SimToken> PacedTokens(const std::vector<int>& taps, float secondsPerTap) {
  std::vector<SimToken> tokens;
  for (int slot : taps) {
    tokens.push_back({SimToken::Kind::Wait, 0, secondsPerTap});
    tokens.push_back({SimToken::Kind::Tap, slot, 0});
  }
  return tokens;
}

}  // namespace lk::check
