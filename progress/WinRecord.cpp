// The bookkeeping of a won level, written as one event of the progress store.
#include "progress/WinRecord.h"

#include "progress/GameProgress.h"
#include "progress/LevelSets.h"

namespace lk {

namespace {

constexpr int LEVELS_PER_LOCATION = 15;

bool AllObjectivesCompleted(const GameProgress& progress, int level) {
  for (int objective = 1; objective <= 3; ++objective)
    if (progress.GetLevelProgressObjective(level, objective) != 3) return false;
  return true;
}

/// A better result than the stored one is kept, and each star gained adds to the star total and
/// pays its coins; the third star adds a trophy when it completes the level's last objective.
int RecordStars(GameProgress& progress, int level, int objective, int stars) {
  const int before = progress.GetLevelProgressObjective(level, objective);
  if (before >= stars) return before;
  progress.SetLevelProgressObjective(level, objective, stars);
  for (int star = before + 1; star <= stars; ++star) {
    progress.AddTotalStarsCollectedBy(1);
    progress.AddTotalCoinsCollectedBy(GetCoinsToAddBy(objective, star));
    if (star == 3 && AllObjectivesCompleted(progress, level)) progress.AddTotalTrophiesCollectedBy(1);
  }
  return before;
}

/// The next level, the next location after a location's last level, and the coloured and timer
/// objectives of a level won for the first time; only a general win opens anything.
void OpenAfterWin(GameProgress& progress, int level, int objective) {
  if (objective != 1) return;
  const int previousProgress = progress.GetLevelProgress(level);
  const bool wasHighestUnlocked = level != GameProgress::MAX_LEVELS && level == progress.GetLevelsUnlocked();
  if (wasHighestUnlocked) {
    progress.SetLevelsUnlocked(level + 1);
    progress.SetNewLevelUnlocked(1);
    // The player now stands right before a level set: its coins offer opens.
    if (int set = LevelSetStartingAt(level + 2)) progress.SetPreviousLevelToSet(set, 1);
  }
  if (previousProgress == 1) {
    progress.SetLevelProgress(level, 3);
    progress.Handover().m_justUnlockedObjectives = true;
  }
  if (wasHighestUnlocked && level % LEVELS_PER_LOCATION == 0) {
    progress.SetLocationsUnlocked(level / LEVELS_PER_LOCATION + 1);
    progress.SetNewLocationUnlocked(1);
  }
}

}  // namespace

int GetCoinsToAddBy(int currentObjective, int progressMarker) {
  static constexpr int kCoins[3][3] = {{10, 15, 25}, {20, 25, 30}, {25, 30, 50}};
  if (currentObjective < 1 || currentObjective > 3 || progressMarker < 1 || progressMarker > 3) return 100;
  return kCoins[currentObjective - 1][progressMarker - 1];
}

int RecordLevelWon(GameProgress& progress, int level, int objective, int stars) {
  int before = 0;
  {
    auto event = progress.BeginEvent();
    before = RecordStars(progress, level, objective, stars);
    OpenAfterWin(progress, level, objective);
  }
  progress.Flush();
  return before;
}

void RecordTutorialWon(GameProgress& progress, int level) {
  auto event = progress.BeginEvent();
  if (level != progress.GetLevelsUnlocked()) return;
  progress.SetNewLevelUnlocked(1);
  progress.SetLevelsUnlocked(level + 1);
  if (progress.GetLevelsUnlocked() == 1) progress.SetTutorialStage(1);
}

}  // namespace lk
