// The store across processes: a child process writes and dies without any clean-up (_exit or
// SIGKILL), and the parent opens the file afterwards. Finished writes survive, a batch survives
// whole or not at all, Save() puts the data into the main file, and the file is never damaged.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/StoreFiles.h"
#include "tests/support/TestEngine.h"

namespace {

/// Runs body in a child process that ends with _exit(0) right after it: no destructor, no close.
void InChildThatDies(const std::function<void()>& body) {
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class CrashSafety : public ::testing::Test {
 protected:
  /// Opens the store as the next start of the game would and checks that it opened cleanly.
  std::unique_ptr<eng::PreferenceStore> Reopen() {
    eng::LogCapture log;
    auto store = lk::OpenGameStore(path);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_FALSE(lk::test::FileExists(path + ".damaged-1"));
    return store;
  }

  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
};

TEST_F(CrashSafety, FinishedWritesSurviveADeathWithoutSave) {
  InChildThatDies([&] {
    auto store = lk::OpenGameStore(path).release();  // never closed
    store->SetInt("levels_unlocked", 12);
    store->SetString("level_replaying", "12_1");
    store->SetInt("total_coins_collected", 500);
    store->SetInt("total_coins_collected", 450);
  });
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("levels_unlocked"), 12);
  EXPECT_EQ(store->GetString("level_replaying"), "12_1");
  EXPECT_EQ(store->GetInt("total_coins_collected"), 450);
}

TEST_F(CrashSafety, ABatchCutShortLeavesNoneOfItsWrites) {
  InChildThatDies([&] {
    auto store = lk::OpenGameStore(path).release();
    store->SetInt("run_count", 7);
    store->SetInt("iap_noads", 1);
    store->BeginBatch();
    store->DeleteAll();
    store->SetInt("run_count", 1);
  });
  auto store = Reopen();
  EXPECT_EQ(store->GetInt("run_count"), 7);
  EXPECT_EQ(store->GetInt("iap_noads"), 1);
}

TEST_F(CrashSafety, SaveWritesTheDataIntoTheMainFile) {
  InChildThatDies([&] {
    auto store = lk::OpenGameStore(path).release();
    {
      eng::PreferenceBatch batch(*store);
      for (int i = 0; i < 200; ++i) store->SetInt("level_progress_" + std::to_string(i), i);
    }
    store->Save();
  });
  // Without its journal, the main file alone must hold everything saved.
  std::string alone = dir.path + "/alone.sqlite3";
  std::filesystem::copy_file(path, alone);
  eng::LogCapture log;
  auto store = lk::OpenGameStore(alone);
  EXPECT_TRUE(log.Lines().empty());
  for (int i = 0; i < 200; i += 37) EXPECT_EQ(store->GetInt("level_progress_" + std::to_string(i), -1), i);
}

TEST_F(CrashSafety, KilledInTheMiddleOfBatchesTheStoreStaysWhole) {
  // The child rewrites two keys that must always agree, in batch after batch, until it is killed.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    close(ready[0]);
    auto store = lk::OpenGameStore(path).release();
    for (int round = 1;; ++round) {
      {
        eng::PreferenceBatch batch(*store);
        store->SetInt("first", round);
        for (int i = 0; i < 20; ++i) store->SetString("filler_" + std::to_string(i), std::string(300, 'f'));
        store->SetInt("second", round);
      }
      if (round == 50 && write(ready[1], "r", 1) != 1) _exit(1);
    }
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  kill(pid, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = Reopen();
  int first = store->GetInt("first");
  EXPECT_GE(first, 50);
  EXPECT_EQ(store->GetInt("second"), first);
}

}  // namespace
