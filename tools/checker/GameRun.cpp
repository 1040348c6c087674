/*
 * Builds an engine around one level file and drives it headless. The constructor fills the shared
 * state before it loads the "game" scene, and each Play then runs its tokens on that same engine
 * and runner, so the board and the clock carry on from call to call. Play and LoadError look the
 * board up in the scene each time and cope with its absence.
 */
#include "tools/checker/GameRun.h"

#include "app/LevelChoice.h"
#include "app/Options.h"
#include "board/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/SharedState.h"
#include "scenes/GameScene.h"

namespace lk::check {

GamePlay::GamePlay(const std::string& path, const std::string& as, int objective, bool hintMode,
                   std::unique_ptr<eng::PreferenceStore> store)
    : m_name(as) {
  eng::EngineConfig config;
  config.seed = 1;  // the same replay every time
  if (!store) store = eng::OpenMemoryStore();
  m_engine = std::make_unique<eng::Engine>(config, std::move(store), eng::Audio::Create(false, config.generatedDir));
  RegisterScenes(*m_engine);
  Options choice;
  choice.as = as;
  choice.objective = objective;
  ApplyLevelChoice(Shared(*m_engine), choice, path);
  Shared(*m_engine).m_strLevelToPlay = path;
  Shared(*m_engine).m_startWithHints = hintMode;
  // Taken before the scene loads, so Seconds() also counts any clock time that loading uses.
  m_start = m_engine->GetClock().Time();
  m_engine->LoadSceneNow("game");
  m_runner = std::make_unique<eng::HeadlessRunner>(*m_engine);
}

// The runner is built on *m_engine, so it goes first.
GamePlay::~GamePlay() {
  m_runner.reset();
  m_engine.reset();
}

SimResult GamePlay::Play(const std::vector<SimToken>& tokens) {
  // The board notes every tap it takes; clear the note to see whether this one was.
  Game* game = m_engine->GetScene().FindComponent<Game>("Game");
  if (game) game->ClearTapTaken();
  SimResult result = RunSim(*m_engine, *m_runner, m_name, tokens);
  // Looked up again rather than kept across the run, in which the scene could change.
  game = m_engine->GetScene().FindComponent<Game>("Game");
  m_tapTaken = game && game->Play().TapTaken();
  return result;
}

std::string GamePlay::LoadError() const {
  Game* game = m_engine->GetScene().FindComponent<Game>("Game");
  return game ? game->LoadError() : "the game scene has no board";
}

double GamePlay::Seconds() const { return m_engine->GetClock().Time() - m_start; }

}  // namespace lk::check
