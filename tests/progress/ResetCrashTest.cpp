// A reset that the process does not survive leaves the old progress whole: the next start must
// not find half a store (purchases wiped but "run_count" gone, so the first run would zero them).
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "app/GameStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"
#include "tests/progress/DyingStore.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/support/TestEngine.h"

namespace lk {
namespace {

TEST(ResetCrash, DyingHalfwayThroughAResetKeepsTheOldProgress) {
  test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  eng::FixedDeviceClock clock(test::June1st2018());
  {
    auto store = lk::OpenGameStore(path);
    GameProgress progress(*store, clock);
    progress.CheckFIrstRunOfGame();
    progress.CheckFIrstRunOfGame();
    progress.SetIAPNoAds(1);
    progress.SetLevelsUnlocked(33);
  }
  for (int dieAt : {3, 200, 400}) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto* store = lk::OpenGameStore(path).release();
      test::DyingStore dying(*store, dieAt);
      GameProgress(dying, clock).ResetGame();
      _exit(3);  // the reset must have died before its end
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dieAt;

    auto store = lk::OpenGameStore(path);
    GameProgress progress(*store, clock);
    EXPECT_EQ(store->GetInt("run_count"), 2) << dieAt;
    EXPECT_EQ(progress.GetLevelsUnlocked(), 33) << dieAt;
    EXPECT_EQ(progress.GetIAPNoAds(), 1) << dieAt;
    EXPECT_EQ(progress.GetLevelProgress(105), 1) << dieAt;
  }
}

}  // namespace
}  // namespace lk
