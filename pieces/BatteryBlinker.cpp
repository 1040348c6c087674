/*
 * Runs one routine that waits 2 to 4 seconds and then asks a random battery to blink every 0.5 to
 * 1.5 seconds. It ends for good once the level is won or lost or the board is gone.
 */
#include "pieces/BatteryBlinker.h"

#include "board/BoardForPieces.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"

namespace lk {

void BatteryBlinker::Start() {
  if (!m_gameScript) m_gameScript = FindBoard(scene());
  StartRoutine("BlinkBatteryRandomly", BlinkBatteryRandomly());
}

eng::Routine BatteryBlinker::BlinkBatteryRandomly() {
  co_await eng::WaitSeconds(2.0f + random().Range(0.0f, 2.0f));
  for (;;) {
    if (!m_gameScript) co_return;
    GameState state = m_gameScript->Play().State();
    if (state == GameState::LOST || state == GameState::WON) co_return;
    // Fetched anew each round, so batteries added or removed meanwhile are taken into account.
    const auto batteries = m_gameScript->Pieces().Batteries();
    if (!batteries.empty()) {
      int index = random().Range(0, static_cast<int>(batteries.size()));
      if (const Battery* battery = batteries[index]) battery->TryBlink();
    }
    co_await eng::WaitSeconds(0.5f + random().Range(0.0f, 1.0f));
  }
}

}  // namespace lk
