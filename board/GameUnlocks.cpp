// What a win opens in the progress store: the board controller hands the won level to the
// progress bookkeeping, which writes the stars and the unlocks as one event.
#include "board/Game.h"
#include "progress/GameProgress.h"
#include "progress/WinRecord.h"

namespace lk {

// The level won is the one the progress keeper's shared state names.
void Game::CheckUnlockTutorialAfterGameWon() {
  if (m_gameProgressScript) RecordTutorialWon(*m_gameProgressScript, m_gameProgressScript->Handover().m_currentLevel);
}

void Game::CheckUnlockAfterGameWon(int starsCollected) {
  if (!m_gameProgressScript) return;
  const SharedState& shared = m_gameProgressScript->Handover();
  RecordLevelWon(*m_gameProgressScript, shared.m_currentLevel, shared.m_currentObjective, starsCollected);
}

}  // namespace lk
