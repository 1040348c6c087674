// The string's rules on the board: a step that unhooks a node (with its effects and the string's
// snapshot), and the bulb filament that flickers as the string shortens. The chain itself is
// board/StringChain.h.
#include <algorithm>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "pieces/Bulb.h"
#include "progress/GameProgress.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

// Unhooks a node from the string when a charge's step calls for it, and makes the bulb's filament
// flicker while the string is short. For a step, the chain names the node, the flag that
// OnClickBattery reads afterwards is set, the snapshot is taken, and only then is the node
// unhooked and the effect shown. For the flicker, CheckLengthForFlicker measures the string again
// and again and restarts FilamentAnimate for each flash. ActivateFilament ends both routines and
// leaves the filament fully lit.
void Game::CheckDisconnectToNode(Charge& charge, int targetRow, int targetCol) {
  Node* found = m_string.NodeToUnhook(charge, targetRow, targetCol);
  if (!found) return;
  m_play.SetNodeDisconnected(true);
  RecordOncePerTap();  // the snapshot still holds the node being unhooked
  m_string.Unhook(charge, *found);
  ShowUnhook(*found);
}

void Game::ShowUnhook(const Node& node) {
  eng::Vec3 p = node.gameObject().Position();
  // Both effects are set to be destroyed after 1.5 seconds, so nothing else has to keep track of
  // them.
  if (eng::GameObject* fx = CreateAt("NodeDisconnectFx", p)) scene().Destroy(fx, 1.5f);
  if (Shared(engine()).m_currentLevel <= 0)
    if (eng::GameObject* tick = CreateAt("TickSpriteFx", p)) scene().Destroy(tick, 1.5f);
  if (auto* sounds = AudioManagerIngame::Instance(engine())) sounds->PlayNodeDisconnect();
}

void Game::ActivateFilament() {
  // Both routines must stop first: a fade still running would dim the filament again and switch it
  // off.
  StopRoutine("CheckLengthForFlicker");
  StopRoutine("FilamentAnimate");
  if (m_filamentGO) {
    m_filamentGO->SetActive(true);
    if (m_filamentRenderer) m_filamentRenderer->color = {1, 1, 1, 1};
  }
}

eng::Routine Game::CheckLengthForFlicker() {
  while (m_play.State() != GameState::PLAYING) co_await eng::NextFrame();
  if (m_pieces.BulbObject())
    if (eng::GameObject* filament = m_pieces.BulbObject()->FindDescendant("filament")) {
      // The filament is looked up once, when play has begun, and kept for FilamentAnimate and
      // ActivateFilament.
      m_filamentGO = filament->Self();
      m_filamentRenderer = filament->GetRef<eng::SpriteRenderer>();
    }
  co_await eng::WaitSeconds(2.0f);
  for (;;) {
    if (m_play.IsOver() || !m_pieces.RedCharge() || !m_pieces.BlueCharge()) co_return;
    const StringChain::Measure measure = m_string.Measured();
    const float length = measure.length;
    const int nodes = measure.nodes;
    float wait = 2.0f;
    // The shorter the string, the brighter and more frequent the flashes. Two nodes and a length
    // of 5 give a peak of 0.6 and a wait of 0.2 to 0.5 seconds. A longer string gives no flash and
    // is measured again after 2 seconds.
    if (nodes < 4 && length < 8.5f) {
      float peak;
      if (length <= 4) {
        peak = 0.8f;
        wait = 0.15f + random().Range(0.0f, 0.2f);
      } else if (length <= 6) {
        peak = 0.6f;
        wait = 0.2f + random().Range(0.0f, 0.3f);
      } else {
        peak = 0.4f;
        wait = 0.3f + random().Range(0.0f, 1.0f);
      }
      // The wait can be shorter than a flash: 0.15 seconds against about 0.23 for a peak of 0.8.
      // The old fade is stopped so that two do not write the same alpha.
      StopRoutine("FilamentAnimate");
      StartRoutine("FilamentAnimate", FilamentAnimate(peak));
      if (m_play.IsOver()) co_return;
    }
    co_await eng::WaitSeconds(wait);
    // Flickering goes on while the game is playing or charging; in other states the loop ends for
    // good.
    if (m_play.State() != GameState::PLAYING && m_play.State() != GameState::CHARGING) co_return;
  }
}

eng::Routine Game::FilamentAnimate(float maxAlpha) {
  // The charges react even when there is no filament to light.
  if (m_pieces.RedCharge()) m_pieces.RedCharge()->TriggerExcited();
  if (m_pieces.BlueCharge()) m_pieces.BlueCharge()->TriggerExcited();
  if (!m_filamentGO || !m_filamentRenderer) co_return;
  m_filamentGO->SetActive(true);
  m_filamentRenderer->color = {1, 1, 1, 1};
  co_await eng::WaitSeconds(0.05f);
  float alpha = maxAlpha;
  while (alpha > 0) {
    // The filament may have gone since the last frame, so both references are tested again before
    // each write.
    if (!m_filamentGO || !m_filamentRenderer) co_return;
    m_filamentRenderer->color.a = alpha;
    co_await eng::NextFrame();
    // At 4.5 a second a peak of 0.8 fades out in about 0.18 seconds; the clamp keeps alpha from
    // going below zero.
    alpha = std::max(0.0f, alpha - 4.5f * DeltaTime());
  }
  if (m_filamentGO && m_filamentRenderer) {
    m_filamentRenderer->color.a = 0;
    if (!m_play.IsOver()) m_filamentGO->SetActive(false);
  }
}

}  // namespace lk
