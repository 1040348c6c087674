// A sound store file that cannot be used right now (a full disk, read or write errors, no
// permission, a read-only file, a newer game's store) is never moved aside or changed: the game
// plays on in memory, from what the file holds when it can be read, with one warning line, and
// the next start picks the file up again as it was.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/FaultyVfs.h"
#include "tests/prefs/StoreFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using lk::test::DiskFault;
using lk::test::FileExists;
using lk::test::ReadBytes;

/// A closed store file with some progress in it.
void MakeProgressFile(const std::string& path) {
  auto store = lk::OpenGameStore(path);
  store->SetInt("run_count", 2);
  store->SetInt("levels_unlocked", 33);
  store->SetString("level_replaying", "33_1");
}

/// What the store holds on disk: the main file's bytes and the frames in its journal, if any
/// (SQLite's scratch file beside them holds no data).
std::string OnDisk(const std::string& path) {
  std::string wal = FileExists(path + "-wal") ? ReadBytes(path + "-wal") : "";
  return ReadBytes(path) + "|journal:" + wal;
}

/// The next start, with the disk well again: the file is the old one, opened without a word.
void ExpectPickedUpAgain(const std::string& path) {
  eng::LogCapture quiet;
  auto store = lk::OpenGameStore(path);
  EXPECT_TRUE(quiet.Lines().empty()) << quiet.Lines().front();
  EXPECT_EQ(store->GetInt("run_count"), 2);
  EXPECT_EQ(store->GetInt("levels_unlocked"), 33);
  EXPECT_FALSE(FileExists(path + ".damaged-1"));
}

struct FaultCase {
  const char* name;
  DiskFault fault;
  bool progressReadable;  ///< the file can still be read, so this run starts from its progress
};

class UnusableStore : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnusableStore, IsLeftAloneAndTheGamePlaysOnInMemory) {
  lk::test::TempDir dir;
  const std::string path = dir.path + "/prefs.sqlite3";
  MakeProgressFile(path);
  const std::string before = OnDisk(path);
  {
    lk::test::FaultyVfs vfs;
    vfs.Set(GetParam().fault);
    eng::LogCapture log;
    auto store = lk::OpenGameStore(path);
    ASSERT_NE(store, nullptr);
    // The start of the game, then a win, as one batch.
    store->SetInt("run_count", store->GetInt("run_count") + 1);
    {
      eng::PreferenceBatch batch(*store);
      store->SetInt("levels_unlocked", 34);
      store->SetInt("level_progress_33", 3);
    }
    EXPECT_EQ(store->GetInt("run_count"), GetParam().progressReadable ? 3 : 1);
    EXPECT_EQ(store->GetInt("levels_unlocked"), 34);
    EXPECT_EQ(store->GetInt("level_progress_33"), 3);
    if (GetParam().progressReadable) {
      EXPECT_EQ(store->GetString("level_replaying"), "33_1");
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(path)) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("memory")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("left as it was")) << log.Lines()[0];
  }
  EXPECT_TRUE(OnDisk(path) == before) << "the file changed";
  ExpectPickedUpAgain(path);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnusableStore,
                         ::testing::Values(FaultCase{"DiskFull", DiskFault::Full, true},
                                           FaultCase{"WriteError", DiskFault::WriteError, true},
                                           FaultCase{"ReadOnly", DiskFault::ReadOnly, true},
                                           FaultCase{"ReadError", DiskFault::ReadError, false},
                                           FaultCase{"CannotOpen", DiskFault::CannotOpen, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnusableStoreFile, ADiskThatFillsDuringPlayKeepsTheRestOfTheRunInMemory) {
  lk::test::TempDir dir;
  const std::string path = dir.path + "/prefs.sqlite3";
  MakeProgressFile(path);
  lk::test::FaultyVfs vfs;
  eng::LogCapture log;
  auto store = lk::OpenGameStore(path);
  store->SetInt("hints_left", 3);
  vfs.Set(DiskFault::Full);
  {
    eng::PreferenceBatch batch(*store);
    store->SetInt("levels_unlocked", 34);
    store->SetInt("locations_unlocked", 3);
  }
  store->SetInt("hints_left", 4);
  EXPECT_EQ(store->GetInt("levels_unlocked"), 34);
  EXPECT_EQ(store->GetInt("locations_unlocked"), 3);
  EXPECT_EQ(store->GetInt("hints_left"), 4);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("memory"));
  vfs.Set(DiskFault::None);
  store.reset();

  auto again = lk::OpenGameStore(path);
  EXPECT_EQ(again->GetInt("levels_unlocked"), 33) << "the batch the disk refused is not half in the file";
  EXPECT_EQ(again->GetInt("locations_unlocked"), 0);
  EXPECT_EQ(again->GetInt("hints_left"), 3) << "what was written before the disk filled stays";
  EXPECT_FALSE(FileExists(path + ".damaged-1"));
}

TEST(UnusableStoreFile, ANewerGamesStoreIsLeftForThatGame) {
  lk::test::TempDir dir;
  const std::string path = dir.path + "/prefs.sqlite3";
  MakeProgressFile(path);
  std::string bytes = ReadBytes(path);
  bytes.at(60 + 3) = '\x07';  // the schema version in the file header
  lk::test::WriteBytes(path, bytes);
  eng::LogCapture log;
  auto store = lk::OpenGameStore(path);
  store->SetInt("run_count", 1);
  EXPECT_EQ(store->GetInt("run_count"), 1);
  store.reset();
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("newer version"));
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_FALSE(FileExists(path + ".damaged-1"));
}

/// Runs body in a child process; its exit status is the number of failed checks.
int InChild(const std::function<int()>& body) {
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

/// In the child: the store opens, works in memory, and said so in one line.
int PlaysOnInMemory(const std::string& path) {
  eng::LogCapture log;
  auto store = lk::OpenGameStore(path);
  if (!store) return 1;
  store->SetInt("levels_unlocked", 40);
  int failures = store->GetInt("levels_unlocked") == 40 ? 0 : 1;
  if (log.Lines().size() != 1 || !log.Contains("memory")) ++failures;
  return failures;
}

TEST(UnusableStoreFile, AWriteTheSystemRefusesLeavesTheFileAlone) {
  // A real refusal by the kernel: no write may grow any file, as on a full disk.
  lk::test::TempDir dir;
  const std::string path = dir.path + "/prefs.sqlite3";
  MakeProgressFile(path);
  const std::string before = OnDisk(path);
  EXPECT_EQ(InChild([&] {
              signal(SIGXFSZ, SIG_IGN);
              rlimit none{0, 0};
              setrlimit(RLIMIT_FSIZE, &none);
              return PlaysOnInMemory(path);
            }),
            0);
  EXPECT_TRUE(OnDisk(path) == before) << "the file changed";
  ExpectPickedUpAgain(path);
}

TEST(UnusableStoreFile, AFileThePlayerMayNotReadIsLeftAlone) {
  // Mode 000 in the player's own folder, as left by another user.
  lk::test::TempDir dir;
  const std::string path = dir.path + "/prefs.sqlite3";
  MakeProgressFile(path);
  ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  EXPECT_EQ(InChild([&] {
              if (getuid() == 0 && setuid(65534) != 0) return 50;  // root reads anything: play as nobody
              return PlaysOnInMemory(path);
            }),
            0);
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  EXPECT_FALSE(FileExists(path + ".damaged-1"));
  ExpectPickedUpAgain(path);
}

}  // namespace
