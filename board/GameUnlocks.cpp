// What a win opens in the progress store: the board controller hands the won level to the
// progress bookkeeping, which writes the stars and the unlocks as one event.
#include "board/Game.h"
#include "progress/GameProgress.h"
#include "progress/WinRecord.h"

namespace lk {

void Game::CheckUnlockTutorialAfterGameWon() {
  if (m_gameProgressScript) RecordTutorialWon(*m_gameProgressScript, GameProgress::m_currentLevel);
}

void Game::CheckUnlockAfterGameWon(int starsCollected) {
  if (m_gameProgressScript)
    RecordLevelWon(*m_gameProgressScript, GameProgress::m_currentLevel, GameProgress::m_currentObjective, starsCollected);
}

}  // namespace lk
