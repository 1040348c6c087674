// A damaged or foreign store file never stops the game: the file is kept aside untouched under
// path + ".damaged-N", a fresh store starts in its place, and one warning line says so. A healthy
// file that is merely in use is never moved.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameNames.h"
#include "app/GameStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/StoreFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using lk::test::FileExists;
using lk::test::ReadBytes;
using lk::test::WriteBytes;

/// A real store file, closed, with enough rows to span many pages.
void MakeStoreFile(const std::string& path) {
  auto store = lk::OpenGameStore(path);
  eng::PreferenceBatch batch(*store);
  for (int i = 0; i < 3000; ++i) store->SetString("key_" + std::to_string(i), std::string(64, 'a' + i % 26));
}

void PatchByte(std::string& bytes, size_t offset, char value) { bytes.at(offset) = value; }

struct DamageCase {
  const char* name;
  /// Turns the file at path into a damaged one.
  std::function<void(const std::string& path)> damage;
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, IsMovedAsideAndAFreshStoreStarts) {
  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  GetParam().damage(path);
  const std::string damagedBytes = ReadBytes(path);

  eng::LogCapture log;
  {
    auto store = lk::OpenGameStore(path);
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->HasKey("key_1"));
    store->SetInt("coins", 500);
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find(path), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("damaged"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find(path + ".damaged-1"), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(log.Lines()[0].find('\n'), std::string::npos) << "one line, not SQLite's whole report";

  ASSERT_TRUE(FileExists(path + ".damaged-1"));
  EXPECT_EQ(ReadBytes(path + ".damaged-1"), damagedBytes) << "the damaged file is kept byte for byte";

  // The fresh store is a real file: it comes back on the next start without complaint.
  eng::LogCapture quiet;
  EXPECT_EQ(lk::OpenGameStore(path)->GetInt("coins"), 500);
  EXPECT_TRUE(quiet.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedStore,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const std::string& p) { WriteBytes(p, std::string(3000, '\x5a') + "not a database"); }},
        DamageCase{"TextFile", [](const std::string& p) { WriteBytes(p, "run_count=3\nlevels_unlocked=12\n"); }},
        DamageCase{"ForeignDatabase",  // a sound SQLite file that another program made
                   [](const std::string& p) {
                     MakeStoreFile(p);
                     std::string bytes = ReadBytes(p);
                     PatchByte(bytes, 68 + 3, '\x01');  // the application id in the file header
                     PatchByte(bytes, 18, '\x01');      // a rollback journal instead of a write-ahead one
                     PatchByte(bytes, 19, '\x01');
                     WriteBytes(p, bytes);
                   }},
        DamageCase{"AnotherGamesStore",  // a sound store of the same engine, made by a game with another mark
                   [](const std::string& p) { eng::OpenSqliteStore(p, lk::STORE_MARK + 1)->SetString("key_1", "x"); }},
        DamageCase{"CutShort",
                   [](const std::string& p) {
                     MakeStoreFile(p);
                     std::string bytes = ReadBytes(p);
                     WriteBytes(p, bytes.substr(0, bytes.size() / 3));
                   }},
        DamageCase{"ScribbledPages",
                   [](const std::string& p) {
                     MakeStoreFile(p);
                     std::string bytes = ReadBytes(p);
                     for (size_t i = 4096 * 3; i < 4096 * 6 && i < bytes.size(); ++i) bytes[i] = '\xff';
                     WriteBytes(p, bytes);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedStoreFile, EarlierDamagedCopiesAreKept) {
  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  WriteBytes(path, "first damage, first damage, first damage, first damage, first");
  eng::LogCapture log;
  lk::OpenGameStore(path).reset();
  WriteBytes(path, "second damage, second damage, second damage, second damage!!");
  lk::OpenGameStore(path).reset();
  EXPECT_EQ(ReadBytes(path + ".damaged-1"), "first damage, first damage, first damage, first damage, first");
  EXPECT_EQ(ReadBytes(path + ".damaged-2"), "second damage, second damage, second damage, second damage!!");
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(DamagedStoreFile, AStaleJournalGoesAsideWithItsFile) {
  // A journal beside a fresh file would be replayed into it; it must travel with the damaged one.
  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  WriteBytes(path, std::string(2048, 'x'));
  WriteBytes(path + "-wal", "journal of the old file");
  eng::LogCapture log;
  auto store = lk::OpenGameStore(path);
  EXPECT_EQ(ReadBytes(path + ".damaged-1-wal"), "journal of the old file");
  store->SetInt("k", 1);
  EXPECT_EQ(store->GetInt("k"), 1);
}

TEST(DamagedStoreFile, AnEmptyFileIsAFreshStoreWithoutWarning) {
  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  WriteBytes(path, "");
  eng::LogCapture log;
  auto store = lk::OpenGameStore(path);
  store->SetInt("k", 2);
  EXPECT_EQ(store->GetInt("k"), 2);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(FileExists(path + ".damaged-1"));
}

TEST(DamagedStoreFile, AFolderThatCannotHoldTheFileGivesAMemoryStore) {
  lk::test::TempDir dir;
  // The data folder's place is taken by a plain file, so nothing can be created below it.
  std::string blocker = dir.Write("data", "I am a file");
  eng::LogCapture log;
  auto store = lk::OpenGameStore(blocker + "/prefs.sqlite3");
  ASSERT_NE(store, nullptr);
  store->SetInt("k", 3);
  EXPECT_EQ(store->GetInt("k"), 3);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("memory"));
  EXPECT_EQ(ReadBytes(blocker), "I am a file");
}

TEST(DamagedStoreFile, AFileInUseByAnotherWriterIsNotMoved) {
  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  auto owner = lk::OpenGameStore(path);
  owner->SetInt("coins", 900);
  owner->BeginBatch();  // holds the write lock, as a second copy of the game might
  owner->SetInt("coins", 901);

  eng::LogCapture log;
  auto second = lk::OpenGameStore(path);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_FALSE(FileExists(path + ".damaged-1"));
  EXPECT_EQ(second->GetInt("coins"), 900) << "only committed values are seen";

  owner->EndBatch();
  second->SetInt("hints_left", 4);
  EXPECT_EQ(owner->GetInt("hints_left"), 4);
  EXPECT_EQ(second->GetInt("coins"), 901);
}

}  // namespace
