// What a win opens in the progress store: the next level, the next location after a location's
// last level, and the other two objectives of a level won for the first time.
#include "board/Game.h"
#include "progress/GameProgress.h"

namespace lk {

void Game::CheckUnlockTutorialAfterGameWon() {
  if (!m_gameProgressScript) return;
  GameProgress& progress = *m_gameProgressScript;
  int level = GameProgress::m_currentLevel;
  if (level != progress.GetLevelsUnlocked()) return;
  progress.SetNewLevelUnlocked(1);
  progress.SetLevelsUnlocked(level + 1);
  if (progress.GetLevelsUnlocked() == 1) progress.SetTutorialStage(1);
}

void Game::CheckUnlockAfterGameWon(int /*starsCollected*/) {
  if (!m_gameProgressScript) return;
  GameProgress& progress = *m_gameProgressScript;
  const int level = GameProgress::m_currentLevel;
  if (GameProgress::m_currentObjective != 1) return;  // coloured and timer wins open nothing
  const int previousProgress = progress.GetLevelProgress(level);
  const bool wasHighestUnlocked = level != GameProgress::MAX_LEVELS && level == progress.GetLevelsUnlocked();
  if (wasHighestUnlocked) {
    progress.SetLevelsUnlocked(level + 1);
    progress.SetNewLevelUnlocked(1);
  }
  if (previousProgress == 1) {
    progress.SetLevelProgress(level, 3);
    GameProgress::m_justUnlockedObjectives = true;
  }
  if (wasHighestUnlocked && level % 15 == 0) {
    progress.SetLocationsUnlocked(level / 15 + 1);
    progress.SetNewLocationUnlocked(1);
  }
}

}  // namespace lk
