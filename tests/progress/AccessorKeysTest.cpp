// Every accessor reads and writes exactly the key of the stored format, at the moment it is
// called: values written behind its back are seen at once, and its writes land under the literal
// key strings that the rest of the game (and saved progress on players' phones) uses.
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/progress/ProgressFixture.h"

namespace lk {
namespace {

using test::ProgressTest;

// Checks that GameProgress is a thin layer over the store: tables pair each literal key with the
// accessors meant for it, and the tests write on one side and read on the other. Getters are
// tested by changing the store directly, setters and adders by looking in the store afterwards.
// Keys are spelled out here and not taken from the game's code, so a renamed key fails a test
// instead of silently losing saved progress. A new accessor needs a row in the table that fits its
// shape.
struct IntAccessor {
  const char* key;
  std::function<int(const GameProgress&)> get;
  std::function<void(GameProgress&, int)> set;  // null when the key has only an adder
  std::function<void(GameProgress&, int)> add;  // null when the key has no adder
};

// These macros build a method name from one word: GET(HintsLeft) calls GetHintsLeft,
// SET(HintsLeft) calls SetHintsLeft and ADD(HintsLeft) calls AddHintsLeftBy.
#define GET(Name) [](const GameProgress& p) { return p.Get##Name(); }
#define SET(Name) [](GameProgress& p, int v) { p.Set##Name(v); }
#define ADD(Name) [](GameProgress& p, int v) { p.Add##Name##By(v); }

// The key texts are the stored format, so their odd spellings must stay: keys are case-sensitive,
// and total_stars_Collected has a capital C. The starter pack row writes out its setter because
// the method is spelled SetIAPStarterpack, which differs from its getter and so does not fit the
// macros.
const IntAccessor kIntAccessors[] = {
    {"first_run_to_settings", GET(FirstRunToSettings), SET(FirstRunToSettings), nullptr},
    {"locations_unlocked", GET(LocationsUnlocked), SET(LocationsUnlocked), nullptr},
    {"levels_unlocked", GET(LevelsUnlocked), SET(LevelsUnlocked), nullptr},
    {"total_stars_Collected", GET(TotalStarsCollected), nullptr, ADD(TotalStarsCollected)},
    {"total_coins_collected", GET(TotalCoinsCollected), nullptr, ADD(TotalCoinsCollected)},
    {"total_trophies_collected", GET(TotalTrophiesCollected), nullptr, ADD(TotalTrophiesCollected)},
    {"hints_left", GET(HintsLeft), SET(HintsLeft), ADD(HintsLeft)},
    {"level_playing", GET(LevelPlaying), SET(LevelPlaying), nullptr},
    {"level_replay_count", GET(LevelReplayCount), SET(LevelReplayCount), nullptr},
    {"battery_charger", GET(BatteryCharger), SET(BatteryCharger), ADD(BatteryCharger)},
    {"battery_charged_once", GET(BatteryChargedOnce), SET(BatteryChargedOnce), nullptr},
    {"spins_left", GET(SpinsLeft), SET(SpinsLeft), ADD(SpinsLeft)},
    {"sfx_status", GET(SfxStatus), SET(SfxStatus), nullptr},
    {"music_status", GET(MusicStatus), SET(MusicStatus), nullptr},
    {"male_hair", GET(MaleHair), SET(MaleHair), nullptr},
    {"male_eye", GET(MaleEye), SET(MaleEye), nullptr},
    {"male_neck", GET(MaleNeck), SET(MaleNeck), nullptr},
    {"female_hair", GET(FemaleHair), SET(FemaleHair), nullptr},
    {"female_eye", GET(FemaleEye), SET(FemaleEye), nullptr},
    {"female_neck", GET(FemaleNeck), SET(FemaleNeck), nullptr},
    {"tutorial_stage", GET(TutorialStage), SET(TutorialStage), nullptr},
    {"new_location_unlocked", GET(NewLocationUnlocked), SET(NewLocationUnlocked), nullptr},
    {"memento_picked", GET(MementoPicked), SET(MementoPicked), nullptr},
    {"new_level_unlocked", GET(NewLevelUnlocked), SET(NewLevelUnlocked), nullptr},
    {"tip_number", GET(TipNumber), SET(TipNumber), nullptr},
    {"fb_logged_once", GET(FBLoggedOnce), SET(FBLoggedOnce), nullptr},
    {"gpg_logged_once", GET(GPGLoggedOnce), SET(GPGLoggedOnce), nullptr},
    {"review_later", GET(ReviewLater), SET(ReviewLater), nullptr},
    {"scoreboard_show_count", GET(ScoreboardShowCount), nullptr, ADD(ScoreboardShowCount)},
    {"language", GET(Language), SET(Language), nullptr},
    {"iap_noads", GET(IAPNoAds), SET(IAPNoAds), nullptr},
    {"starter_pack", GET(IAPStarterPack), [](GameProgress& p, int v) { p.SetIAPStarterpack(v); }, nullptr},
    {"gpg_user_cancel", GET(GPGUserCancel), SET(GPGUserCancel), nullptr},
    {"notification_spin_timer", GET(NotificationSpinTimer), SET(NotificationSpinTimer), nullptr},
    {"notification_spin_daily", GET(NotificationSpinDaily), SET(NotificationSpinDaily), nullptr},
};

#undef GET
#undef SET
#undef ADD

TEST_F(ProgressTest, EveryGetterReadsItsOwnKeyAfresh) {
  for (const auto& a : kIntAccessors) {
    EXPECT_EQ(a.get(progress), 0) << a.key << " never written reads as 0";
    store->SetInt(a.key, 41);
    EXPECT_EQ(a.get(progress), 41) << a.key;
    // A second direct write catches a getter that keeps the first value it read: it would still
    // return 41 here.
    store->SetInt(a.key, -7);
    EXPECT_EQ(a.get(progress), -7) << a.key << " is read again, not remembered";
  }
}

TEST_F(ProgressTest, EverySetterWritesItsOwnKey) {
  // Values rise by one per setter, so each key receives a different number: first_run_to_settings
  // gets 2, locations_unlocked 3, levels_unlocked 4. They stay well below 105, where
  // SetLevelsUnlocked starts to cap.
  int value = 2;
  for (const auto& a : kIntAccessors) {
    if (!a.set) continue;
    a.set(progress, value);
    // The fallback -999 is never written here, so a setter that used another key fails this check.
    EXPECT_EQ(store->GetInt(a.key, -999), value) << a.key;
    ++value;
  }
  // Each setter wrote one distinct key: no two accessors share one by mistake.
  value = 2;
  // Goes through the table again in the same order, now that all writes are done. Had two setters
  // shared a key, the later value would have replaced the earlier one. The counter moves only for
  // rows with a setter, in step with the first loop.
  for (const auto& a : kIntAccessors) {
    if (a.set) {
      EXPECT_EQ(store->GetInt(a.key), value++) << a.key;
    }
  }
}

TEST_F(ProgressTest, AddersAddWithoutClamping) {
  struct Case {
    // When false, the key is left missing and start serves only the failure message.
    bool written;
    int start;
    int add;
    int expected;
  };
  const Case cases[] = {
      {false, 0, 5, 5},          // a missing key counts as 0
      {true, 500, -1000, -500},  // nothing stops a balance going negative
      {true, 3, -1, 2},
      {true, INT_MAX, 1, INT_MIN},  // wraps like a 32-bit integer, no overflow trap
      {true, INT_MIN, -1, INT_MAX},
  };
  for (const auto& a : kIntAccessors) {
    if (!a.add) continue;
    for (const auto& c : cases) {
      // Clears the result of the previous case, so that the row without a written value really
      // starts from a missing key.
      store->DeleteKey(a.key);
      if (c.written) store->SetInt(a.key, c.start);
      a.add(progress, c.add);
      // Reads the store and not the getter, so the sum must have landed under the literal key. For
      // example, 500 with -1000 added must be stored as -500.
      EXPECT_EQ(store->GetInt(a.key), c.expected) << a.key << " " << c.start << " + " << c.add;
    }
  }
}

TEST_F(ProgressTest, LevelsUnlockedNeverStoresMoreThanTheLastLevel) {
  // Pairs of given and stored value. The cap works only from above: 106 becomes 105, while -1 is
  // stored as it is.
  const std::pair<int, int> cases[] = {{-1, -1}, {0, 0}, {1, 1}, {104, 104}, {105, 105}, {106, 105}, {100000, 105}};
  for (auto [given, stored] : cases) {
    progress.SetLevelsUnlocked(given);
    EXPECT_EQ(store->GetInt("levels_unlocked"), stored) << given;
  }
}

TEST_F(ProgressTest, LevelReplayingIsAText) {
  EXPECT_EQ(progress.GetLevelReplaying(), "");
  progress.SetLevelReplaying("12_3");
  EXPECT_EQ(store->GetString("level_replaying"), "12_3");
  // A text that does not start with a number is returned unchanged too, so the getter does not
  // parse or check it.
  store->SetString("level_replaying", "b_1");
  EXPECT_EQ(progress.GetLevelReplaying(), "b_1");
}

// Like IntAccessor, but for keys built from arguments. The lambdas fix the arguments, so each row
// tests one complete key, and written is separate because some setters take no value and store 1.
struct IndexedAccessor {
  const char* key;
  std::function<int(const GameProgress&)> get;
  std::function<void(GameProgress&)> set;
  int written;  // what the setter stores
};

// The separators differ between families and are part of the stored format. Level 12 with 3 and 1
// gives coin_invisible12_31, where the last two numbers touch; 7, 1 and 14 give
// collectable_volts7_114. memento_status10 has no underscore before its number, while
// level_progress_12 has one. Negative and zero arguments are written out as they are, as in
// level_progress_-1.
const IndexedAccessor kIndexedAccessors[] = {
    {"level_progress_12", [](const GameProgress& p) { return p.GetLevelProgress(12); },
     [](GameProgress& p) { p.SetLevelProgress(12, 3); }, 3},
    {"level_progress_-1", [](const GameProgress& p) { return p.GetLevelProgress(-1); },
     [](GameProgress& p) { p.SetLevelProgress(-1, 2); }, 2},
    {"level_progress_objective_12_3", [](const GameProgress& p) { return p.GetLevelProgressObjective(12, 3); },
     [](GameProgress& p) { p.SetLevelProgressObjective(12, 3, 2); }, 2},
    {"level_progress_objective_105_1", [](const GameProgress& p) { return p.GetLevelProgressObjective(105, 1); },
     [](GameProgress& p) { p.SetLevelProgressObjective(105, 1, 3); }, 3},
    {"hair_pack_bought_6", [](const GameProgress& p) { return p.GetHairPackBought(6); },
     [](GameProgress& p) { p.SetHairPackBought(6); }, 1},
    {"eye_pack_bought_0", [](const GameProgress& p) { return p.GetEyePackBought(0); },
     [](GameProgress& p) { p.SetEyePackBought(0); }, 1},
    {"neck_pack_bought_5", [](const GameProgress& p) { return p.GetNeckPackBought(5); },
     [](GameProgress& p) { p.SetNeckPackBought(5); }, 1},
    {"level_set_unlocked_3", [](const GameProgress& p) { return p.GetLevelSetUnlocked(3); },
     [](GameProgress& p) { p.SetLevelSetUnlocked(3); }, 1},
    {"memento_status10", [](const GameProgress& p) { return p.GetMementoStatus(10); },
     [](GameProgress& p) { p.SetMementoStatus(10, 2); }, 2},
    {"previous_level_of_set3", [](const GameProgress& p) { return p.GetPreviousLevelToSet(3); },
     [](GameProgress& p) { p.SetPreviousLevelToSet(3, 1); }, 1},
    {"coin_invisible12_31", [](const GameProgress& p) { return p.GetInvisibleCoinCollected(12, 3, 1); },
     [](GameProgress& p) { p.SetInvisibleCoinCollected(12, 3, 1); }, 1},
    {"coin_invisible-1_02", [](const GameProgress& p) { return p.GetInvisibleCoinCollected(-1, 0, 2); },
     [](GameProgress& p) { p.SetInvisibleCoinCollected(-1, 0, 2); }, 1},
    {"collectable_volts7_114", [](const GameProgress& p) { return p.GetVoltCollected(7, 1, 14); },
     [](GameProgress& p) { p.SetVoltCollected(7, 1, 14); }, 1},
    {"memento40_5", [](const GameProgress& p) { return p.GetMementoCollected(40, 5); },
     [](GameProgress& p) { p.SetMementoCollected(40, 5); }, 1},
    {"memento0_1", [](const GameProgress& p) { return p.GetMementoCollected(0, 1); },
     [](GameProgress& p) { p.SetMementoCollected(0, 1); }, 1},
};

TEST_F(ProgressTest, IndexedAccessorsComposeTheirKeys) {
  for (const auto& a : kIndexedAccessors) {
    EXPECT_EQ(a.get(progress), 0) << a.key;
    a.set(progress);
    EXPECT_EQ(store->GetInt(a.key, -999), a.written) << a.key;
    // No setter in the table stores 9, so the getter must have read this direct write.
    store->SetInt(a.key, 9);
    EXPECT_EQ(a.get(progress), 9) << a.key;
  }
}

TEST_F(ProgressTest, TwoInstancesShareEverythingThroughTheStore) {
  // Both objects use the same store and keep no totals of their own. The second addition has to
  // start from the 250 written by the first object to reach 200; starting from 0 it would store
  // -50.
  GameProgress other(*store, clock);
  progress.AddTotalCoinsCollectedBy(250);
  other.AddTotalCoinsCollectedBy(-50);
  EXPECT_EQ(progress.GetTotalCoinsCollected(), 200);
  other.SetMementoCollected(40, 5);
  EXPECT_EQ(progress.GetMementoCollected(40, 5), 1);
}

}  // namespace
}  // namespace lk
