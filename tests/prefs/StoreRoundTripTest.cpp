// The preference store's contract, on both the file store and the memory store: what goes in
// comes back exactly, keys are arbitrary case-sensitive texts, never-written keys read as the
// fallback, and integer and text values do not leak into each other.
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStore.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/prefs/StoreFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using eng::PreferenceStore;
using StoreFactory = std::function<std::unique_ptr<PreferenceStore>(const std::string& dir)>;

// Runs one set of contract tests against two ways of opening a store, then adds tests for what
// only one kind can show, such as reopening a file. Each StoreKind pairs a test name with a
// factory; the fixture calls the factory with a temporary folder, which the memory kind ignores.
// Tests then talk to the store only through the PreferenceStore interface, so a difference between
// the two kinds shows up as a failure of one named variant.
struct StoreKind {
  const char* name;
  StoreFactory open;
};

class StoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // The log capture already exists at this point, so a warning given while opening also counts in
  // the tests that expect no lines.
  void SetUp() override { store = GetParam().open(dir.path); }
  lk::test::TempDir dir;
  eng::LogCapture log;
  // Declared last so that it is destroyed first: the store closes before the log capture and the
  // folder go away.
  std::unique_ptr<PreferenceStore> store;
};

// Keys that break careless storage: empty, differing only in case, holding quotes or SQL
// placeholders, non-ASCII, very long. The length 10 for the NUL key is 3 + 1 + 6 characters;
// without it the string would end at the NUL.
const std::string kOddKeys[] = {
    "",
    "run_count",
    "Run_Count",
    "'; DROP TABLE prefs; --",
    "?1 ?2 %s %d",
    "level_progress_objective_-1_0",
    std::string("nul\0inside", 10),
    "ключ 鍵 キー",
    std::string(2000, 'k'),
};

TEST_P(StoreContract, IntegersComeBackExactlyUnderAnyKey) {
  const int32_t values[] = {0, 1, -1, 500, INT32_MAX, INT32_MIN};
  int i = 0;
  // Nine keys share six values, so the list starts over: the seventh key gets 0 again.
  // Neighbouring keys always get different values.
  for (const auto& key : kOddKeys) store->SetInt(key, values[i++ % 6]);
  i = 0;
  // Reading starts only after every key is written, so two keys that were mixed up would show the
  // later value. For example, run_count holds 1 and Run_Count holds -1.
  for (const auto& key : kOddKeys) {
    EXPECT_TRUE(store->HasKey(key)) << key;
    // The fallback 77 is none of the values, so a stored 0 cannot be confused with a missing key.
    EXPECT_EQ(store->GetInt(key, 77), values[i++ % 6]) << key;
  }
  EXPECT_TRUE(log.Lines().empty());
}

TEST_P(StoreContract, TextsComeBackExactly) {
  const std::string texts[] = {
      "", "a_1", "-8586737956854775808", std::string("x\0y", 3), "Привет, 世界", std::string(5000, 'z')};
  // Every text replaces the one before under the same key. The long number must come back as text,
  // digit for digit, and the empty text must not turn into the fallback.
  for (const auto& text : texts) {
    store->SetString("level_replaying", text);
    EXPECT_EQ(store->GetString("level_replaying", "fallback"), text);
  }
}

TEST_P(StoreContract, KeysAreCaseSensitive) {
  store->SetInt("total_stars_Collected", 12);
  EXPECT_EQ(store->GetInt("total_stars_collected"), 0);
  EXPECT_FALSE(store->HasKey("total_stars_collected"));
  store->SetInt("total_stars_collected", 3);
  EXPECT_EQ(store->GetInt("total_stars_Collected"), 12);
}

TEST_P(StoreContract, NeverWrittenKeysReadAsTheFallback) {
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", -5), -5);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->GetString("missing", "dflt"), "dflt");
  EXPECT_FALSE(store->HasKey("missing"));
}

TEST_P(StoreContract, AKeyHoldsOneValueOfOneType) {
  store->SetString("k", "12");
  EXPECT_EQ(store->GetInt("k", -1), -1) << "a text is not read as a number";
  // Writing the other type replaces the text entirely, so the old "12" is not left behind for
  // GetString to find.
  store->SetInt("k", 12);
  EXPECT_EQ(store->GetString("k", "none"), "none") << "a number is not read as a text";
  EXPECT_EQ(store->GetInt("k"), 12);
  store->SetInt("k", 13);
  EXPECT_EQ(store->GetInt("k"), 13);
}

TEST_P(StoreContract, DeleteKeyAndDeleteAll) {
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetString("c", "3");
  store->DeleteKey("a");
  // Deleting a key that does not exist is allowed and changes nothing.
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  store->SetInt("a", 4);
  EXPECT_EQ(store->GetInt("a"), 4) << "the store stays usable after DeleteAll";
}

TEST_P(StoreContract, WritesInsideNestedBatchesAreVisibleAtOnce) {
  {
    eng::PreferenceBatch outer(*store);
    store->SetInt("a", 1);
    {
      eng::PreferenceBatch inner(*store);
      store->SetInt("b", 2);
      store->Save();  // inside a batch: nothing to do, and no harm
    }
    // The inner batch has ended but the outer one is still open, so this reads a value that is not
    // yet final.
    EXPECT_EQ(store->GetInt("b"), 2);
    store->DeleteKey("a");
    EXPECT_FALSE(store->HasKey("a"));
  }
  EXPECT_EQ(store->GetInt("b"), 2);
  store->EndBatch();  // an unmatched end is ignored
  store->SetInt("c", 3);
  store->Save();
  EXPECT_EQ(store->GetInt("c"), 3);
  EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    BothStores, StoreContract,
    ::testing::Values(StoreKind{"memory", [](const std::string&) { return eng::OpenMemoryStore(); }},
                      StoreKind{"file", [](const std::string& d) { return lk::OpenGameStore(d + "/prefs.sqlite3"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, ValuesSurviveClosingAndReopening) {
  lk::test::TempDir dir;
  std::string path = dir.path + "/p.sqlite3";
  {
    auto store = lk::OpenGameStore(path);
    store->SetInt("coins", 1234);
    store->SetString("level_replaying", "12_1");
    store->SetInt("gone", 1);
    store->DeleteKey("gone");
  }
  // The block above has closed the first store, so these values can only come from the file.
  auto again = lk::OpenGameStore(path);
  EXPECT_EQ(again->GetInt("coins"), 1234);
  EXPECT_EQ(again->GetString("level_replaying"), "12_1");
  EXPECT_FALSE(again->HasKey("gone"));
}

TEST(SqliteStore, TheGamesFileCarriesTheMarkPlayersStoresHave) {
  // Every player's store was written with this mark: a game that wrote another would shelve them all.
  lk::test::TempDir dir;
  std::string path = dir.path + "/prefs.sqlite3";
  // The temporary store is destroyed at the end of this statement, so the file is closed before
  // its header is read.
  lk::OpenGameStore(path)->SetInt("coins", 1);
  EXPECT_EQ(lk::test::ReadBytes(path).substr(68, 4), "LKPR") << "the application id in the file header";
}

TEST(SqliteStore, CreatesMissingParentFolders) {
  lk::test::TempDir dir;
  std::string path = dir.path + "/a/b/c/prefs.sqlite3";
  eng::LogCapture log;
  {
    auto store = lk::OpenGameStore(path);
    store->SetInt("x", 5);
  }
  EXPECT_EQ(lk::OpenGameStore(path)->GetInt("x"), 5);
  EXPECT_TRUE(log.Lines().empty()) << "a missing file is a fresh start, not a fault";
}

TEST(SqliteStore, MemoryStoresAreIndependent) {
  auto a = eng::OpenMemoryStore();
  auto b = eng::OpenMemoryStore();
  // Both stores are open before the write, so shared storage would show the key in b.
  a->SetInt("k", 1);
  EXPECT_FALSE(b->HasKey("k"));
}

}  // namespace
