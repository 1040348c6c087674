// GameProgress: the player's persistent progress. Every value lives in the engine's preference
// store and is read afresh on each call, so every scene and component sees the same values
// without copies to keep in step. The few values one scene hands to the next (what is being
// played, one-shot flags) are the engine's shared state (progress/SharedState.h), never stored.
//
// In the game it is a component on the scene object "GameProgress" that survives every scene
// change; it can also run directly over a store and a device clock (tools, tests).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Math.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/SharedState.h"

namespace eng {
class Engine;
}

namespace lk {

class GameProgress : public eng::Component {
 public:
  /// What an integer key never written reads as.
  static constexpr int32_t NOT_EXISTING_KEY = 0;
  static constexpr int MAX_LEVELS = 105;
  // Numbers of hair, eyewear and neck packs (pack keys run from 0).
  static constexpr int MAX_HAIR = 7;
  static constexpr int MAX_EYE = 6;
  static constexpr int MAX_NECK = 6;
  /// Delay of a reminder for a missing charge, in seconds (one day).
  static constexpr int64_t CHARGE_NOTIFICATION_DELAY = 86400;

  /// The engine's progress keeper in charge, or null before it exists.
  static GameProgress* Instance(const eng::Engine& engine);

  // Fixed keys.
  const std::string KEY_RUN_COUNT = "run_count";
  const std::string KEY_LOCATIONS_UNLOCKED = "locations_unlocked";
  const std::string KEY_LEVELS_UNLOCKED = "levels_unlocked";
  const std::string KEY_TOTAL_STARS_COLLECTED = "total_stars_Collected";
  const std::string KEY_TOTAL_COINS_COLLECTED = "total_coins_collected";
  const std::string KEY_TOTAL_TROPHIES_COLLECTED = "total_trophies_collected";
  const std::string KEY_HINTS_LEFT = "hints_left";
  const std::string KEY_MALE_HAIR = "male_hair";
  const std::string KEY_MALE_EYE = "male_eye";
  const std::string KEY_MALE_NECK = "male_neck";
  const std::string KEY_FEMALE_HAIR = "female_hair";
  const std::string KEY_FEMALE_EYE = "female_eye";
  const std::string KEY_FEMALE_NECK = "female_neck";
  const std::string KEY_LEVEL_PLAYING = "level_playing";
  const std::string KEY_LEVEL_REPLAYING = "level_replaying";
  const std::string KEY_LEVEL_REPLAY_COUNT = "level_replay_count";
  const std::string KEY_BATTERY_CHARGER = "battery_charger";
  const std::string KEY_SPINS_LEFT = "spins_left";
  const std::string KEY_SFX_STATUS = "sfx_status";
  const std::string KEY_MUSIC_STATUS = "music_status";
  const std::string KEY_TUTORIAL_STAGE = "tutorial_stage";
  const std::string KEY_NEW_LOCATION_UNLOCKED = "new_location_unlocked";
  const std::string KEY_MEMENTO_PICKED = "memento_picked";
  const std::string KEY_NEW_LEVEL_UNLOCKED = "new_level_unlocked";
  const std::string KEY_TIP_NUMBER = "tip_number";
  const std::string KEY_FB_LOGGED_ONCE = "fb_logged_once";
  const std::string KEY_GPG_LOGGED_ONCE = "gpg_logged_once";
  const std::string KEY_REVIEW_LATER = "review_later";
  const std::string KEY_NOTIF_ID_MISSING_CHARGE = "notif_id_missing_charge";
  const std::string KEY_SCOREBOARD_SHOW_COUNT = "scoreboard_show_count";
  const std::string KEY_LANGUAGE = "language";
  const std::string KEY_IAP_NOADS = "iap_noads";
  const std::string KEY_NOTIFICATION_SPIN_TIMER = "notification_spin_timer";
  const std::string KEY_NOTIFICATION_SPIN_DAILY = "notification_spin_daily";
  const std::string KEY_IAP_STARTERPACK = "starter_pack";
  const std::string KEY_GPG_USER_CANCEL = "gpg_user_cancel";
  const std::string KEY_FIRST_RUN_TO_SETTINGS = "first_run_to_settings";
  static inline const std::string KEY_DATE_TIME = "date_time";
  static inline const std::string KEY_BATTERY_CHARGED_ONCE = "battery_charged_once";

  // Prefixes of the indexed keys; the numbers follow in plain decimal.
  const std::string KEY_LEVEL_PROGRESS = "level_progress_";                      // + level
  const std::string KEY_LEVEL_PROGRESS_OBJECTIVE = "level_progress_objective_";  // + level + "_" + objective
  const std::string KEY_HAIR_PACK_BOUGHT = "hair_pack_bought_";                  // + n
  const std::string KEY_EYE_PACK_BOUGHT = "eye_pack_bought_";                    // + n
  const std::string KEY_NECK_PACK_BOUGHT = "neck_pack_bought_";                  // + n
  const std::string KEY_LEVEL_SET_UNLOCKED = "level_set_unlocked_";              // + set
  const std::string KEY_MEMENTO_STATUS = "memento_status";                       // + n
  const std::string KEY_PREVIOUS_LEVEL_OF_SET = "previous_level_of_set";         // + set
  static inline const std::string KEY_COIN_INVISIBLE = "coin_invisible";         // + level + "_" + objective + ID
  static inline const std::string KEY_COLLECTABLE_VOLTS = "collectable_volts";   // + level + "_" + objective + ID
  static inline const std::string KEY_MEMENTO = "memento";                       // + level + "_" + ID

  /// The level-list scroll position that a reset restores; a scene may set another.
  eng::Vec3 m_sliderPosDefault{27, 2436, 0};

  /// As a scene component: the engine's preference store and the device's clock.
  GameProgress() = default;
  /// Over a given store and clock, which must outlive the object.
  GameProgress(eng::PreferenceStore& store, const eng::DeviceClock& deviceClock);

  /// Start-up: the first instance runs the start of the game and stays for the whole process;
  /// any later one removes itself.
  void Awake() override;
  void OnDestroy() override;

  void CheckFIrstRunOfGame();
  void FirstRun();
  void ResetGame();
  /// Stores the current moment under "date_time".
  void SaveCurrentDateTime();
  /// A debug unlock of progress; no screen offers it.
  void CheatUnlockIAll();
  /// The reminder for a missing charge is not scheduled on this platform.
  void ChargeNotification() {}
  /// Everything written while the returned scope lives is one transaction: one event of the game
  /// (a win with its stars and unlocks, a reward, a purchase, a reset) survives a kill whole or
  /// not at all. Events nest; the outermost one commits.
  [[nodiscard]] eng::PreferenceBatch BeginEvent() { return eng::PreferenceBatch(Store()); }
  /// Makes every write so far permanent (also against a power cut).
  void Flush() { Store().Save(); }
  /// What scenes hand each other: the engine's, or, over a given store, this object's own.
  SharedState& Handover();
  /// The clock that "date_time" is taken from; its readers compare against the same one.
  const eng::DeviceClock& GetDeviceClock() const;

  int GetFirstRunToSettings() const;
  void SetFirstRunToSettings(int status);
  int GetLocationsUnlocked() const;
  void SetLocationsUnlocked(int location);
  int GetLevelsUnlocked() const;
  /// Stores at most MAX_LEVELS.
  void SetLevelsUnlocked(int level);
  int GetTotalStarsCollected() const;
  void AddTotalStarsCollectedBy(int starsCollected);
  int GetTotalCoinsCollected() const;
  void AddTotalCoinsCollectedBy(int coinsCollected);
  int GetTotalTrophiesCollected() const;
  void AddTotalTrophiesCollectedBy(int trophiesCollected);
  int GetHintsLeft() const;
  void AddHintsLeftBy(int hintsAdd);
  void SetHintsLeft(int hintsLeft);
  int GetLevelPlaying() const;
  void SetLevelPlaying(int level);
  std::string GetLevelReplaying() const;
  void SetLevelReplaying(const std::string& strLevel);
  int GetLevelReplayCount() const;
  void SetLevelReplayCount(int count);
  int GetBatteryCharger() const;
  void AddBatteryChargerBy(int chargerAdd);
  void SetBatteryCharger(int chargerValue);
  int GetBatteryChargedOnce() const;
  void SetBatteryChargedOnce(int charged);
  int GetSpinsLeft() const;
  void SetSpinsLeft(int count);
  void AddSpinsLeftBy(int spinsAdd);
  int GetSfxStatus() const;
  void SetSfxStatus(int status);
  int GetMusicStatus() const;
  void SetMusicStatus(int status);
  int GetMaleHair() const;
  void SetMaleHair(int num);
  int GetMaleEye() const;
  void SetMaleEye(int num);
  int GetMaleNeck() const;
  void SetMaleNeck(int num);
  int GetFemaleHair() const;
  void SetFemaleHair(int num);
  int GetFemaleEye() const;
  void SetFemaleEye(int num);
  int GetFemaleNeck() const;
  void SetFemaleNeck(int num);
  int GetTutorialStage() const;
  void SetTutorialStage(int stage);
  int GetNewLocationUnlocked() const;
  void SetNewLocationUnlocked(int status);
  int GetMementoPicked() const;
  void SetMementoPicked(int picked);
  int GetNewLevelUnlocked() const;
  void SetNewLevelUnlocked(int status);
  int GetTipNumber() const;
  void SetTipNumber(int tipNumber);
  int GetFBLoggedOnce() const;
  void SetFBLoggedOnce(int logged);
  int GetGPGLoggedOnce() const;
  void SetGPGLoggedOnce(int logged);
  int GetReviewLater() const;
  void SetReviewLater(int review);
  int GetScoreboardShowCount() const;
  void AddScoreboardShowCountBy(int countToAdd);
  int GetLanguage() const;
  void SetLanguage(int language);
  int GetIAPNoAds() const;
  void SetIAPNoAds(int status);
  int GetIAPStarterPack() const;
  void SetIAPStarterpack(int status);
  int GetGPGUserCancel() const;
  void SetGPGUserCancel(int status);
  int GetNotificationSpinTimer() const;
  void SetNotificationSpinTimer(int notificationID);
  int GetNotificationSpinDaily() const;
  void SetNotificationSpinDaily(int notificationID);

  // Indexed keys. Indexes are not checked: any number composes a key.
  int GetLevelProgress(int level) const;
  void SetLevelProgress(int level, int levelProgress);
  int GetLevelProgressObjective(int level, int objective) const;
  void SetLevelProgressObjective(int level, int objective, int progress);
  int GetHairPackBought(int hairNum) const;
  void SetHairPackBought(int hairNum);
  int GetEyePackBought(int eyeNum) const;
  void SetEyePackBought(int eyeNum);
  int GetNeckPackBought(int neckNum) const;
  void SetNeckPackBought(int neckNum);
  /// The argument is the level set's number.
  int GetLevelSetUnlocked(int location) const;
  void SetLevelSetUnlocked(int location);
  int GetMementoStatus(int memento_num) const;
  void SetMementoStatus(int memento_num, int status);
  int GetPreviousLevelToSet(int set) const;
  void SetPreviousLevelToSet(int set, int status);
  int GetInvisibleCoinCollected(int level, int objective, int ID) const;
  void SetInvisibleCoinCollected(int level, int objective, int ID);
  int GetVoltCollected(int level, int objective, int ID) const;
  void SetVoltCollected(int level, int objective, int ID);
  int GetMementoCollected(int level, int ID) const;
  void SetMementoCollected(int level, int ID);

  // Rewards picked up in play, each written as one event.
  /// A memento: its announcement, the collectable taken in this level and the memento found.
  void CollectMemento(int level, int ID, int mementoNumber);
  /// The invisible coin: one more spin, and the coin taken in this level under this objective.
  void CollectInvisibleCoin(int level, int objective, int ID);
  /// The volts collectable: two more battery chargers, and the collectable taken.
  void CollectVolts(int level, int objective, int ID);

 private:
  eng::PreferenceStore& Store() const;
  int Read(const std::string& key) const;
  void Write(const std::string& key, int value);
  /// Adds without clamping; the sum wraps like the store's 32-bit integers.
  void Add(const std::string& key, int amount);

  // Raw, and sound: set only for a keeper run directly over a store and a clock (tools, tests),
  // whose maker keeps both alive longer than the keeper; null in the game (the engine's are used).
  eng::PreferenceStore* m_store = nullptr;
  const eng::DeviceClock* m_deviceClock = nullptr;
  SharedState m_ownHandover;
  bool m_inCharge = false;
};

}  // namespace lk
