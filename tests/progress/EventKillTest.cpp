// Each event of the game (a win with its stars and unlocks, a reward picked up) is one transaction
// of the progress store: a game killed at any of its writes leaves the stored progress exactly as
// before the event or exactly as after it. A kill between two writes of a win used to leave level
// 16 open with location 2 still locked, and location 2 then never opened.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameStore.h"
#include "board/Game.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"
#include "tests/progress/DyingStore.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/support/TestEngine.h"

namespace lk {
namespace {

/// The values of the keys an event may change.
std::string Values(const eng::PreferenceStore& store, const std::vector<std::string>& keys) {
  std::string text;
  for (const std::string& key : keys) text += key + "=" + std::to_string(store.GetInt(key)) + " ";
  return text;
}

struct EventCase {
  const char* name;
  int level;                                  ///< the level being played
  std::function<void(GameProgress&)> before;  ///< the progress when the event begins
  std::function<void(GameProgress&)> event;   ///< the event, as the game runs it
  std::vector<std::string> keys;              ///< what the event may change
  std::string after;                          ///< their values once it has run
};

void RunEvent(const EventCase& c, eng::PreferenceStore& store, const eng::DeviceClock& clock) {
  // The progress keeper over the store, on a scene object so that a board can hold it; the object
  // is not active, so the keeper's own start-up bookkeeping stays out of the event.
  test::TestEngine engine;
  eng::GameObject* holder = engine.scene().CreateObject("GameProgress");
  holder->SetActive(false);
  GameProgress& progress = *holder->AddComponent<GameProgress>(store, clock);
  progress.Handover().m_currentLevel = c.level;
  progress.Handover().m_currentObjective = c.level > 0 ? 1 : 0;
  c.event(progress);
}

/// The board controller's handling of a won level, as at the end of a level played in the game.
void WinWithThreeStars(GameProgress& progress) {
  Game game;
  game.SetProgress(progress.RefTo<GameProgress>());
  if (progress.Handover().m_currentLevel > 0)
    game.CheckUnlockAfterGameWon(3);
  else
    game.CheckUnlockTutorialAfterGameWon();
}

class EventKill : public ::testing::TestWithParam<EventCase> {
 protected:
  void SetUp() override {
    auto file = lk::OpenGameStore(path);
    GameProgress progress(*file, clock);
    progress.CheckFIrstRunOfGame();
    GetParam().before(progress);
  }

  /// Runs the event in a child process that dies just before its write number dieAt; true when
  /// it died there (rather than finishing the event).
  bool KillAt(int dieAt) {
    pid_t pid = fork();
    if (pid == 0) {
      auto* file = lk::OpenGameStore(path).release();  // never closed: the process just dies
      test::DyingStore dying(*file, dieAt);
      RunEvent(GetParam(), dying, clock);
      _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the child crashed";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  /// What the next start of the game finds.
  std::string Stored() { return Values(*lk::OpenGameStore(path), GetParam().keys); }

  test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  eng::FixedDeviceClock clock{test::June1st2018()};
};

TEST_P(EventKill, AKillAtAnyWriteLeavesTheStateBeforeOrAfterTheEvent) {
  const std::string before = Stored();
  int kills = 0;
  for (int dieAt = 1; dieAt < 100; ++dieAt) {
    if (!KillAt(dieAt)) {  // the event ran to its end
      EXPECT_EQ(Stored(), GetParam().after);
      break;
    }
    ++kills;
    EXPECT_EQ(Stored(), before) << "killed at write " << dieAt;
  }
  EXPECT_GE(kills, 1) << "the event wrote nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventKill,
    ::testing::Values(EventCase{"WinOfALocationsLastLevel",
                                15,
                                [](GameProgress& p) {
                                  p.SetLevelsUnlocked(15);
                                  p.AddTotalStarsCollectedBy(40);
                                  p.SetLevelProgressObjective(15, 1, 1);
                                },
                                WinWithThreeStars,
                                {"levels_unlocked", "new_level_unlocked", "level_progress_15", "locations_unlocked",
                                 "new_location_unlocked", "level_progress_objective_15_1", "total_stars_Collected"},
                                "levels_unlocked=16 new_level_unlocked=1 level_progress_15=3 locations_unlocked=2 "
                                "new_location_unlocked=1 level_progress_objective_15_1=3 total_stars_Collected=42 "},
                      EventCase{"WinThatCompletesALevel",
                                20,
                                [](GameProgress& p) {
                                  p.SetLevelsUnlocked(30);
                                  p.SetLevelProgress(20, 3);
                                  p.SetLevelProgressObjective(20, 2, 3);
                                  p.SetLevelProgressObjective(20, 3, 3);
                                },
                                WinWithThreeStars,
                                {"levels_unlocked", "level_progress_objective_20_1", "total_stars_Collected",
                                 "total_trophies_collected"},
                                "levels_unlocked=30 level_progress_objective_20_1=3 total_stars_Collected=3 "
                                "total_trophies_collected=1 "},
                      EventCase{"SecondTutorialWin",
                                0,
                                [](GameProgress& p) { p.SetLevelsUnlocked(0); },
                                WinWithThreeStars,
                                {"levels_unlocked", "new_level_unlocked", "tutorial_stage"},
                                "levels_unlocked=1 new_level_unlocked=1 tutorial_stage=1 "},
                      EventCase{"InvisibleCoin",
                                12,
                                [](GameProgress&) {},
                                [](GameProgress& p) { p.CollectInvisibleCoin(12, 1, 2); },
                                {"spins_left", "coin_invisible12_12"},
                                "spins_left=2 coin_invisible12_12=1 "},
                      EventCase{"VoltsCollectable",
                                7,
                                [](GameProgress&) {},
                                [](GameProgress& p) { p.CollectVolts(7, 1, 14); },
                                {"battery_charger", "collectable_volts7_114"},
                                "battery_charger=5 collectable_volts7_114=1 "},
                      EventCase{"Memento",
                                40,
                                [](GameProgress&) {},
                                [](GameProgress& p) { p.CollectMemento(40, 5, 3); },
                                {"memento_picked", "memento40_5", "memento_status3"},
                                "memento_picked=1 memento40_5=1 memento_status3=2 "}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lk
