// The board controller's side of the hints: the hint button, hint mode, the taps it lets through,
// and the editor's test play of a level's hints.
#include "board/Game.h"
#include "engine/core/Scene.h"
#include "pieces/GameRecorder.h"
#include "pieces/Hints.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

GameRecorder* Game::Recorder() const { return m_gameRecorder.get(); }

Hints* Game::HintsPlayer() {
  if (!m_hintsScript) m_hintsScript = scene().FindRef<Hints>("Hints");
  return m_hintsScript.get();
}

void Game::OnHintsBtnClick() {
  if ((m_menuIngameScript && m_menuIngameScript->m_gamePaused) || m_play.HintsMode()) return;
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayBtnClick();
  if (!m_play.TapTaken()) {
    LaunchHints();
    return;
  }
  // The board has changed already: the level starts over, guided from its first tap.
  Shared(engine()).m_startWithHints = true;
  if (m_menuIngameScript) m_menuIngameScript->RestartGame();
}

void Game::LaunchHints() {
  if (m_menuIngameScript) {
    m_menuIngameScript->DisableHintsBtn();
    m_menuIngameScript->AnimateHintsButton("idle");
  }
  m_play.EnterHintsMode();
  if (Hints* hints = HintsPlayer()) hints->StartHintMode();
}

bool Game::AcceptHintTap(eng::GameObject* batteryGO) {
  Hints* hints = HintsPlayer();
  if (!hints) return true;  // without a hint player every tap is the player's own
  if (!hints->CheckTapExpectedBattery(batteryGO)) return false;
  if (Shared(engine()).m_currentLevel <= 0) m_play.CountHintTap();
  hints->MoveHintsCharToNextPosition();
  return true;
}

eng::Routine Game::SimulateHints() {
  co_await eng::WaitSeconds(2.5f);
  OnHintsBtnClick();
  while (m_play.State() == GameState::PLAYING) {
    co_await eng::WaitSeconds(1.0f);
    if (m_play.State() != GameState::PLAYING) break;
    if (Hints* hints = HintsPlayer()) OnClickBattery(hints->m_currentBatteryGO.get());
  }
}

}  // namespace lk
