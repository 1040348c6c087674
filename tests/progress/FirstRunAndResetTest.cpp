// The first run and the full reset: every stored value they leave, what a reset keeps from
// before (language, purchases, rating answer, sign-in refusal) and what it drops.
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/progress/ProgressFixture.h"

namespace lk {
namespace {

using test::ProgressTest;

/// The example moment of the stored format: 2018-06-01 00:00 UTC.
constexpr const char* kJune1st2018Text = "-8586737956854775808";

/// The values that both the first run and a reset leave, by literal key.
void ExpectResetValues(const eng::PreferenceStore& store) {
  // Keys and values are spelled out as literals, so a renamed key or a changed start value in the
  // game fails here.
  const std::pair<const char*, int> fixed[] = {
      {"run_count", 1},
      {"locations_unlocked", 1},
      {"levels_unlocked", -1},
      {"total_stars_Collected", 0},
      {"total_coins_collected", 500},
      {"total_trophies_collected", 0},
      {"hints_left", 3},
      {"male_hair", 0},
      {"male_eye", 0},
      {"male_neck", 0},
      {"female_hair", 0},
      {"female_eye", 0},
      {"female_neck", 0},
      {"level_playing", -1},
      {"level_replay_count", 0},
      {"battery_charger", 3},
      {"spins_left", 1},
      {"tutorial_stage", 0},
      {"new_location_unlocked", 0},
      {"memento_picked", 0},
      {"tip_number", 1},
      {"fb_logged_once", 0},
      {"gpg_logged_once", 0},
      {"scoreboard_show_count", 0},
      {"first_run_to_settings", 0},
      {"battery_charged_once", 0},
  };
  for (auto [key, value] : fixed) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    // The fallback -999 is in no row, so a missing key cannot pass for a stored value; -1 would
    // hide a missing levels_unlocked or level_playing.
    EXPECT_EQ(store.GetInt(key, -999), value) << key;
  }
  EXPECT_EQ(store.GetString("level_replaying"), "a_1");

  struct Range {
    // The key is the prefix with the number added, so memento_status and 3 give memento_status3;
    // first and last are both included.
    const char* prefix;
    int first, last, value;
  };
  const Range ranges[] = {{"level_progress_", 1, 105, 1},    {"hair_pack_bought_", 0, 6, 0},
                          {"eye_pack_bought_", 0, 5, 0},     {"neck_pack_bought_", 0, 5, 0},
                          {"level_set_unlocked_", 1, 7, 0},  {"memento_status", 1, 10, 0},
                          {"previous_level_of_set", 1, 7, 0}};
  for (const auto& r : ranges) {
    for (int n = r.first; n <= r.last; ++n)
      EXPECT_EQ(store.GetInt(r.prefix + std::to_string(n), -999), r.value) << r.prefix << n;
    // The numbers just outside the range must have no key, which catches a loop that runs one step
    // too far: level_progress_0 and level_progress_106 for the first row.
    EXPECT_FALSE(store.HasKey(r.prefix + std::to_string(r.first - 1))) << r.prefix << r.first - 1;
    EXPECT_FALSE(store.HasKey(r.prefix + std::to_string(r.last + 1))) << r.prefix << r.last + 1;
  }
  // One zero for each of three objectives on 105 levels, 315 keys; the fallback -9 makes a missing
  // one fail.
  for (int level = 1; level <= 105; ++level)
    for (int objective = 1; objective <= 3; ++objective)
      EXPECT_EQ(store.GetInt("level_progress_objective_" + std::to_string(level) + "_" + std::to_string(objective), -9),
                0);
  EXPECT_FALSE(store.HasKey("level_progress_objective_1_4"));
  EXPECT_FALSE(store.HasKey("level_progress_objective_106_1"));
  // These must be absent, which is not the same as a stored 0: HasKey would be true for that.
  for (const char* absent : {"notif_id_missing_charge", "notification_spin_timer", "notification_spin_daily"})
    EXPECT_FALSE(store.HasKey(absent)) << absent;
}

TEST_F(ProgressTest, FirstStartLeavesEveryKeyAtItsStartValue) {
  progress.CheckFIrstRunOfGame();
  ExpectResetValues(*store);
  // These stand apart from the shared list because a reset does not set them: it keeps five as
  // they were and removes the two sound settings.
  const std::pair<const char*, int> firstRunOnly[] = {{"sfx_status", 1},     {"music_status", 1}, {"language", 0},
                                                      {"iap_noads", 0},      {"starter_pack", 0}, {"review_later", 0},
                                                      {"gpg_user_cancel", 0}};
  for (auto [key, value] : firstRunOnly) {
    EXPECT_TRUE(store->HasKey(key)) << key;
    EXPECT_EQ(store->GetInt(key, -999), value) << key;
  }
  EXPECT_EQ(store->GetString("date_time"), kJune1st2018Text);
}

TEST_F(ProgressTest, LaterStartsOnlyCountTheRun) {
  progress.CheckFIrstRunOfGame();
  // A second initialisation would put back 500 coins and sound 1; the expected 500 - 120 = 380 and
  // 0 show that later starts leave both alone.
  progress.AddTotalCoinsCollectedBy(-120);
  progress.SetSfxStatus(0);
  progress.CheckFIrstRunOfGame();
  progress.CheckFIrstRunOfGame();
  EXPECT_EQ(store->GetInt("run_count"), 3);
  EXPECT_EQ(progress.GetTotalCoinsCollected(), 380);
  EXPECT_EQ(progress.GetSfxStatus(), 0);
}

TEST_F(ProgressTest, ResetKeepsPurchasesLanguageAndAnswersAndDropsTheRest) {
  progress.CheckFIrstRunOfGame();
  const std::pair<const char*, int> kept[] = {
      {"language", 5}, {"review_later", 3}, {"iap_noads", 1}, {"starter_pack", 1}, {"gpg_user_cancel", 1}};
  // Each value differs from its first-run 0, so a reset that initialised these again would be
  // noticed.
  for (auto [key, value] : kept) store->SetInt(key, value);
  progress.SetLevelsUnlocked(40);
  progress.AddTotalCoinsCollectedBy(9000);
  progress.SetLevelProgressObjective(12, 3, 3);
  progress.SetInvisibleCoinCollected(12, 3, 1);
  progress.SetVoltCollected(7, 1, 14);
  progress.SetMementoCollected(40, 5);
  progress.SetNotificationSpinTimer(77);
  progress.SetNotificationSpinDaily(78);
  progress.SetNewLevelUnlocked(1);
  // A key outside the lists above shows that the reset does not just remove a fixed set of names.
  store->SetInt("some_other_key", 4);
  // The run count is now 5, so the 1 expected after the reset cannot be a left-over.
  for (int i = 0; i < 4; ++i) progress.CheckFIrstRunOfGame();
  clock.Advance(std::chrono::hours(24 * 3));

  progress.ResetGame();

  ExpectResetValues(*store);
  for (auto [key, value] : kept) EXPECT_EQ(store->GetInt(key, -999), value) << key;
  // Keys of picked-up objects may join their last two numbers without a separator: 12, 3 and 1
  // give coin_invisible12_31.
  for (const char* gone : {"sfx_status", "music_status", "coin_invisible12_31", "collectable_volts7_114", "memento40_5",
                           "new_level_unlocked", "some_other_key"})
    EXPECT_FALSE(store->HasKey(gone)) << gone;
  EXPECT_EQ(progress.GetSfxStatus(), 0) << "sound reads as off until the caller restores it";
  EXPECT_EQ(progress.GetInvisibleCoinCollected(12, 3, 1), 0) << "collectables can be picked up again";
  // Three days are 3 * 864000000000 = 2592000000000 ticks, added to the number stored for 1 June.
  EXPECT_EQ(store->GetString("date_time"), "-8586735364854775808") << "the moment of the reset, three days on";
}

TEST_F(ProgressTest, ResetRestoresOnlyTheLevelListPosition) {
  progress.Handover().m_contentSliderLevelPos = {5, 900, 0};
  progress.Handover().m_currentLevel = 12;
  progress.Handover().m_currentObjective = 3;
  progress.Handover().bFromGame = true;
  progress.Handover().m_spinCollected = true;
  // The reset puts this default in place of the handover's list position; the other handover
  // values set above must come through unchanged.
  progress.m_sliderPosDefault = {27, 1200, 0};

  progress.ResetGame();

  EXPECT_EQ(progress.Handover().m_contentSliderLevelPos, eng::Vec3(27, 1200, 0));
  EXPECT_EQ(progress.Handover().m_currentLevel, 12);
  EXPECT_EQ(progress.Handover().m_currentObjective, 3);
  EXPECT_TRUE(progress.Handover().bFromGame);
  EXPECT_TRUE(progress.Handover().m_spinCollected);
}

TEST_F(ProgressTest, DebugUnlockOpensEveryObjectiveAndNothingElse) {
  progress.CheckFIrstRunOfGame();
  progress.CheatUnlockIAll();
  EXPECT_EQ(progress.GetLocationsUnlocked(), 4);
  EXPECT_EQ(progress.GetLevelsUnlocked(), 60);
  // Progress is raised from 1 to 4 on all 105 levels, although the unlocked count is 60.
  for (int level = 1; level <= 105; ++level) EXPECT_EQ(progress.GetLevelProgress(level), 4) << level;
  EXPECT_FALSE(store->HasKey("level_progress_106"));
  EXPECT_EQ(progress.GetTotalStarsCollected(), 0);
  EXPECT_EQ(progress.GetTotalCoinsCollected(), 500);
  EXPECT_EQ(progress.GetLevelSetUnlocked(1), 0);
}

}  // namespace
}  // namespace lk
