// GameProgress: start-up, first run, reset and the accessors of the stored progress.
#include "progress/GameProgress.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/DateTimeText.h"

namespace lk {

namespace {
std::string Num(int n) { return std::to_string(n); }
/// prefix + a + "_" + b, the form of the two-number keys.
std::string Pair(const std::string& prefix, int a, int b) { return prefix + Num(a) + "_" + Num(b); }
}  // namespace

// A non-null m_store is also what makes Handover() return this object's own shared state, so a
// keeper built this way does not need an engine for its store, clock or handover values.
GameProgress::GameProgress(eng::PreferenceStore& store, const eng::DeviceClock& deviceClock)
    : m_store(&store), m_deviceClock(&deviceClock) {}

GameProgress* GameProgress::Instance(const eng::Engine& engine) { return engine.Registered<GameProgress>(); }

SharedState& GameProgress::Handover() { return m_store ? m_ownHandover : Shared(engine()); }

eng::PreferenceStore& GameProgress::Store() const { return m_store ? *m_store : prefs(); }

const eng::DeviceClock& GameProgress::GetDeviceClock() const {
  return m_deviceClock ? *m_deviceClock : eng::DeviceClock::System();
}

// A missing key and a stored 0 look the same here; code that must tell them apart asks the store
// with HasKey, as CheckFIrstRunOfGame does.
int GameProgress::Read(const std::string& key) const { return Store().GetInt(key, NOT_EXISTING_KEY); }
void GameProgress::Write(const std::string& key, int value) { Store().SetInt(key, value); }
// Reads the old value and writes the sum back, so a missing key counts from 0 and a negative
// amount subtracts, past zero if it is large enough: 3 plus -5 stores -2.
void GameProgress::Add(const std::string& key, int amount) {
  // The sum is formed in unsigned arithmetic because signed overflow is undefined in C++;
  // 2147483647 plus 1 becomes -2147483648.
  Write(key, static_cast<int32_t>(static_cast<uint32_t>(Read(key)) + static_cast<uint32_t>(amount)));
}

// ---- Start-up, first run, reset ----

void GameProgress::Awake() {
  SharedState& shared = Handover();
  // The flag lives in the shared state, so it outlasts a scene change and a second keeper finds it
  // set. That one leaves before m_inCharge is set, so its OnDestroy does not clear the flag of the
  // first.
  if (shared.bObjectExists) {
    scene().Destroy(&gameObject());
    return;
  }
  // The store is filled or its run count raised before the keeper is registered, so whoever gets
  // it through Instance() finds the starting values already written.
  CheckFIrstRunOfGame();
  scene().DontDestroyOnLoad(&gameObject());
  shared.bObjectExists = true;
  m_inCharge = true;
  engine().Register(*this);
  // Cleared at each start of the game, whatever the last run left. ResetGame does not write this
  // key; after its DeleteAll the key is simply missing and reads 0.
  SetNewLevelUnlocked(0);
}

void GameProgress::OnDestroy() {
  // Only the end of the engine removes the instance in charge.
  if (m_inCharge) Handover().bObjectExists = false;
}

void GameProgress::CheckFIrstRunOfGame() {
  if (IsAlive()) engine().GetClock().SetTargetFrameRate(60);
  // The presence of the key decides, not its value. ResetGame writes it as 1, so the next start
  // takes the other branch and makes it 2.
  if (!Store().HasKey(KEY_RUN_COUNT))
    FirstRun();
  else
    Add(KEY_RUN_COUNT, 1);
}

void GameProgress::FirstRun() {
  // ResetGame opens its own event inside this one, and the outermost commits. A kill during the
  // first run therefore leaves no run count behind, and the next start runs it again from the
  // beginning.
  auto event = BeginEvent();
  // These four are among the values ResetGame reads before it empties the store and writes back
  // afterwards, so they come through the call below as 0.
  Write(KEY_IAP_NOADS, 0);
  Write(KEY_IAP_STARTERPACK, 0);
  Write(KEY_REVIEW_LATER, 0);
  Write(KEY_GPG_USER_CANCEL, 0);
  ResetGame();
  // The sound settings and the language must follow ResetGame: its DeleteAll would wipe the first
  // two if they were written earlier.
  Write(KEY_SFX_STATUS, 1);
  Write(KEY_MUSIC_STATUS, 1);
  Write(KEY_LANGUAGE, 0);
}

void GameProgress::ResetGame() {
  // One batch: a reset cut short by the process dying must not leave half a store behind.
  eng::PreferenceStore& store = Store();
  auto event = BeginEvent();
  // These five values outlive a reset. They have to be read before DeleteAll, and each needs its
  // matching Write below; a further value to be kept needs both lines. One that was missing is
  // written back as 0.
  const int gpgUserCancel = Read(KEY_GPG_USER_CANCEL);
  const int starterPack = Read(KEY_IAP_STARTERPACK);
  const int noAds = Read(KEY_IAP_NOADS);
  const int reviewLater = Read(KEY_REVIEW_LATER);
  const int language = Read(KEY_LANGUAGE);

  // Emptying the store also clears keys that the loops below do not list, such as the coins, volts
  // and mementos taken in each level, which then read 0 again.
  store.DeleteAll();

  Write(KEY_GPG_USER_CANCEL, gpgUserCancel);
  Write(KEY_IAP_STARTERPACK, starterPack);
  Write(KEY_IAP_NOADS, noAds);
  Write(KEY_REVIEW_LATER, reviewLater);
  Write(KEY_LANGUAGE, language);

  // Without this key the next start would count as a first run and would overwrite the five values
  // kept above, purchases included.
  Write(KEY_RUN_COUNT, 1);
  Write(KEY_LOCATIONS_UNLOCKED, 1);
  // The -1 has to be written out, since a missing key would read as 0; the same holds for the
  // level being played further down.
  Write(KEY_LEVELS_UNLOCKED, -1);
  for (int level = 1; level <= MAX_LEVELS; ++level) SetLevelProgress(level, 1);
  // Three objectives for each of 105 levels make 315 keys, from level_progress_objective_1_1 to
  // level_progress_objective_105_3.
  for (int level = 1; level <= MAX_LEVELS; ++level)
    for (int objective = 1; objective <= 3; ++objective) SetLevelProgressObjective(level, objective, 0);
  Write(KEY_TOTAL_STARS_COLLECTED, 0);
  Write(KEY_TOTAL_COINS_COLLECTED, 500);
  Write(KEY_TOTAL_TROPHIES_COLLECTED, 0);
  Write(KEY_HINTS_LEFT, 3);
  for (const std::string* look :
       {&KEY_MALE_HAIR, &KEY_MALE_EYE, &KEY_MALE_NECK, &KEY_FEMALE_HAIR, &KEY_FEMALE_EYE, &KEY_FEMALE_NECK})
    Write(*look, 0);
  // Packs count from 0, so hair uses 0 to 6, while levels, objectives, level sets and mementos
  // count from 1. A loop with the wrong start would leave one key unwritten and add a stray one.
  for (int n = 0; n < MAX_HAIR; ++n) Write(KEY_HAIR_PACK_BOUGHT + Num(n), 0);
  for (int n = 0; n < MAX_EYE; ++n) Write(KEY_EYE_PACK_BOUGHT + Num(n), 0);
  for (int n = 0; n < MAX_NECK; ++n) Write(KEY_NECK_PACK_BOUGHT + Num(n), 0);
  SaveCurrentDateTime();
  Write(KEY_LEVEL_PLAYING, -1);
  Write(KEY_BATTERY_CHARGER, 3);
  store.SetString(KEY_LEVEL_REPLAYING, "a_1");
  Write(KEY_LEVEL_REPLAY_COUNT, 0);
  Write(KEY_BATTERY_CHARGED_ONCE, 0);
  Write(KEY_SPINS_LEFT, 1);
  // The key is written directly because SetLevelSetUnlocked can only store 1.
  for (int set = 1; set <= 7; ++set) Write(KEY_LEVEL_SET_UNLOCKED + Num(set), 0);
  for (int n = 1; n <= 10; ++n) SetMementoStatus(n, 0);
  // This one is shared state and not a stored value, so the surrounding batch does not cover it:
  // it changes at once, whether or not the writes are committed.
  Handover().m_contentSliderLevelPos = m_sliderPosDefault;
  Write(KEY_TUTORIAL_STAGE, 0);
  Write(KEY_NEW_LOCATION_UNLOCKED, 0);
  Write(KEY_MEMENTO_PICKED, 0);
  for (int set = 1; set <= 7; ++set) SetPreviousLevelToSet(set, 0);
  Write(KEY_TIP_NUMBER, 1);
  Write(KEY_FB_LOGGED_ONCE, 0);
  Write(KEY_GPG_LOGGED_ONCE, 0);
  Write(KEY_SCOREBOARD_SHOW_COUNT, 0);
  Write(KEY_FIRST_RUN_TO_SETTINGS, 0);
}

void GameProgress::SaveCurrentDateTime() {
  // The saved text holds universal time, so a later change of the device's time zone does not
  // alter which moment it names; readers convert it to local time when they load it.
  Store().SetString(KEY_DATE_TIME, DateTimeText(UtcTicks(GetDeviceClock().Now())));
}

// Raises only the unlock counts and the progress of the levels. Objectives, stars, coins and level
// sets keep their values, and there is no way back except a reset.
void GameProgress::CheatUnlockIAll() {
  auto event = BeginEvent();
  Write(KEY_LOCATIONS_UNLOCKED, 4);
  Write(KEY_LEVELS_UNLOCKED, 60);
  for (int level = 1; level <= MAX_LEVELS; ++level) SetLevelProgress(level, 4);
}

// ---- Plain accessors ----

int GameProgress::GetFirstRunToSettings() const { return Read(KEY_FIRST_RUN_TO_SETTINGS); }
void GameProgress::SetFirstRunToSettings(int status) { Write(KEY_FIRST_RUN_TO_SETTINGS, status); }
int GameProgress::GetLocationsUnlocked() const { return Read(KEY_LOCATIONS_UNLOCKED); }
void GameProgress::SetLocationsUnlocked(int location) { Write(KEY_LOCATIONS_UNLOCKED, location); }
int GameProgress::GetLevelsUnlocked() const { return Read(KEY_LEVELS_UNLOCKED); }
// Only the upper end is limited: 106 is stored as 105, while the -1 of a fresh game passes
// unchanged.
void GameProgress::SetLevelsUnlocked(int level) { Write(KEY_LEVELS_UNLOCKED, std::min(level, MAX_LEVELS)); }
int GameProgress::GetTotalStarsCollected() const { return Read(KEY_TOTAL_STARS_COLLECTED); }
void GameProgress::AddTotalStarsCollectedBy(int starsCollected) { Add(KEY_TOTAL_STARS_COLLECTED, starsCollected); }
int GameProgress::GetTotalCoinsCollected() const { return Read(KEY_TOTAL_COINS_COLLECTED); }
void GameProgress::AddTotalCoinsCollectedBy(int coinsCollected) { Add(KEY_TOTAL_COINS_COLLECTED, coinsCollected); }
int GameProgress::GetTotalTrophiesCollected() const { return Read(KEY_TOTAL_TROPHIES_COLLECTED); }
void GameProgress::AddTotalTrophiesCollectedBy(int trophiesCollected) {
  Add(KEY_TOTAL_TROPHIES_COLLECTED, trophiesCollected);
}
int GameProgress::GetHintsLeft() const { return Read(KEY_HINTS_LEFT); }
void GameProgress::AddHintsLeftBy(int hintsAdd) { Add(KEY_HINTS_LEFT, hintsAdd); }
void GameProgress::SetHintsLeft(int hintsLeft) { Write(KEY_HINTS_LEFT, hintsLeft); }
int GameProgress::GetLevelPlaying() const { return Read(KEY_LEVEL_PLAYING); }
void GameProgress::SetLevelPlaying(int level) { Write(KEY_LEVEL_PLAYING, level); }
// The value is text, set to "a_1" by a reset, so it goes to the store's string calls and not
// through Read and Write, which handle integers.
std::string GameProgress::GetLevelReplaying() const { return Store().GetString(KEY_LEVEL_REPLAYING); }
void GameProgress::SetLevelReplaying(const std::string& strLevel) { Store().SetString(KEY_LEVEL_REPLAYING, strLevel); }
int GameProgress::GetLevelReplayCount() const { return Read(KEY_LEVEL_REPLAY_COUNT); }
void GameProgress::SetLevelReplayCount(int count) { Write(KEY_LEVEL_REPLAY_COUNT, count); }
int GameProgress::GetBatteryCharger() const { return Read(KEY_BATTERY_CHARGER); }
void GameProgress::AddBatteryChargerBy(int chargerAdd) { Add(KEY_BATTERY_CHARGER, chargerAdd); }
void GameProgress::SetBatteryCharger(int chargerValue) { Write(KEY_BATTERY_CHARGER, chargerValue); }
int GameProgress::GetBatteryChargedOnce() const { return Read(KEY_BATTERY_CHARGED_ONCE); }
void GameProgress::SetBatteryChargedOnce(int charged) { Write(KEY_BATTERY_CHARGED_ONCE, charged); }
int GameProgress::GetSpinsLeft() const { return Read(KEY_SPINS_LEFT); }
void GameProgress::SetSpinsLeft(int count) { Write(KEY_SPINS_LEFT, count); }
void GameProgress::AddSpinsLeftBy(int spinsAdd) { Add(KEY_SPINS_LEFT, spinsAdd); }
int GameProgress::GetSfxStatus() const { return Read(KEY_SFX_STATUS); }
void GameProgress::SetSfxStatus(int status) { Write(KEY_SFX_STATUS, status); }
int GameProgress::GetMusicStatus() const { return Read(KEY_MUSIC_STATUS); }
void GameProgress::SetMusicStatus(int status) { Write(KEY_MUSIC_STATUS, status); }
int GameProgress::GetMaleHair() const { return Read(KEY_MALE_HAIR); }
void GameProgress::SetMaleHair(int num) { Write(KEY_MALE_HAIR, num); }
int GameProgress::GetMaleEye() const { return Read(KEY_MALE_EYE); }
void GameProgress::SetMaleEye(int num) { Write(KEY_MALE_EYE, num); }
int GameProgress::GetMaleNeck() const { return Read(KEY_MALE_NECK); }
void GameProgress::SetMaleNeck(int num) { Write(KEY_MALE_NECK, num); }
int GameProgress::GetFemaleHair() const { return Read(KEY_FEMALE_HAIR); }
void GameProgress::SetFemaleHair(int num) { Write(KEY_FEMALE_HAIR, num); }
int GameProgress::GetFemaleEye() const { return Read(KEY_FEMALE_EYE); }
void GameProgress::SetFemaleEye(int num) { Write(KEY_FEMALE_EYE, num); }
int GameProgress::GetFemaleNeck() const { return Read(KEY_FEMALE_NECK); }
void GameProgress::SetFemaleNeck(int num) { Write(KEY_FEMALE_NECK, num); }
int GameProgress::GetTutorialStage() const { return Read(KEY_TUTORIAL_STAGE); }
void GameProgress::SetTutorialStage(int stage) { Write(KEY_TUTORIAL_STAGE, stage); }
int GameProgress::GetNewLocationUnlocked() const { return Read(KEY_NEW_LOCATION_UNLOCKED); }
void GameProgress::SetNewLocationUnlocked(int status) { Write(KEY_NEW_LOCATION_UNLOCKED, status); }
int GameProgress::GetMementoPicked() const { return Read(KEY_MEMENTO_PICKED); }
void GameProgress::SetMementoPicked(int picked) { Write(KEY_MEMENTO_PICKED, picked); }
int GameProgress::GetNewLevelUnlocked() const { return Read(KEY_NEW_LEVEL_UNLOCKED); }
void GameProgress::SetNewLevelUnlocked(int status) { Write(KEY_NEW_LEVEL_UNLOCKED, status); }
int GameProgress::GetTipNumber() const { return Read(KEY_TIP_NUMBER); }
void GameProgress::SetTipNumber(int tipNumber) { Write(KEY_TIP_NUMBER, tipNumber); }
int GameProgress::GetFBLoggedOnce() const { return Read(KEY_FB_LOGGED_ONCE); }
void GameProgress::SetFBLoggedOnce(int logged) { Write(KEY_FB_LOGGED_ONCE, logged); }
int GameProgress::GetGPGLoggedOnce() const { return Read(KEY_GPG_LOGGED_ONCE); }
void GameProgress::SetGPGLoggedOnce(int logged) { Write(KEY_GPG_LOGGED_ONCE, logged); }
int GameProgress::GetReviewLater() const { return Read(KEY_REVIEW_LATER); }
void GameProgress::SetReviewLater(int review) { Write(KEY_REVIEW_LATER, review); }
int GameProgress::GetScoreboardShowCount() const { return Read(KEY_SCOREBOARD_SHOW_COUNT); }
void GameProgress::AddScoreboardShowCountBy(int countToAdd) { Add(KEY_SCOREBOARD_SHOW_COUNT, countToAdd); }
int GameProgress::GetLanguage() const { return Read(KEY_LANGUAGE); }
void GameProgress::SetLanguage(int language) { Write(KEY_LANGUAGE, language); }
int GameProgress::GetIAPNoAds() const { return Read(KEY_IAP_NOADS); }
void GameProgress::SetIAPNoAds(int status) { Write(KEY_IAP_NOADS, status); }
int GameProgress::GetIAPStarterPack() const { return Read(KEY_IAP_STARTERPACK); }
void GameProgress::SetIAPStarterpack(int status) { Write(KEY_IAP_STARTERPACK, status); }
int GameProgress::GetGPGUserCancel() const { return Read(KEY_GPG_USER_CANCEL); }
void GameProgress::SetGPGUserCancel(int status) { Write(KEY_GPG_USER_CANCEL, status); }
int GameProgress::GetNotificationSpinTimer() const { return Read(KEY_NOTIFICATION_SPIN_TIMER); }
void GameProgress::SetNotificationSpinTimer(int notificationID) { Write(KEY_NOTIFICATION_SPIN_TIMER, notificationID); }
int GameProgress::GetNotificationSpinDaily() const { return Read(KEY_NOTIFICATION_SPIN_DAILY); }
void GameProgress::SetNotificationSpinDaily(int notificationID) { Write(KEY_NOTIFICATION_SPIN_DAILY, notificationID); }

// ---- Indexed accessors ----

int GameProgress::GetLevelProgress(int level) const { return Read(KEY_LEVEL_PROGRESS + Num(level)); }
void GameProgress::SetLevelProgress(int level, int levelProgress) {
  Write(KEY_LEVEL_PROGRESS + Num(level), levelProgress);
}
int GameProgress::GetLevelProgressObjective(int level, int objective) const {
  return Read(Pair(KEY_LEVEL_PROGRESS_OBJECTIVE, level, objective));
}
void GameProgress::SetLevelProgressObjective(int level, int objective, int progress) {
  Write(Pair(KEY_LEVEL_PROGRESS_OBJECTIVE, level, objective), progress);
}
int GameProgress::GetHairPackBought(int hairNum) const { return Read(KEY_HAIR_PACK_BOUGHT + Num(hairNum)); }
// Takes no status: a pack can only be marked as bought here, and ResetGame is what sets it back to
// 0. The eye and neck packs work the same way.
void GameProgress::SetHairPackBought(int hairNum) { Write(KEY_HAIR_PACK_BOUGHT + Num(hairNum), 1); }
int GameProgress::GetEyePackBought(int eyeNum) const { return Read(KEY_EYE_PACK_BOUGHT + Num(eyeNum)); }
void GameProgress::SetEyePackBought(int eyeNum) { Write(KEY_EYE_PACK_BOUGHT + Num(eyeNum), 1); }
int GameProgress::GetNeckPackBought(int neckNum) const { return Read(KEY_NECK_PACK_BOUGHT + Num(neckNum)); }
void GameProgress::SetNeckPackBought(int neckNum) { Write(KEY_NECK_PACK_BOUGHT + Num(neckNum), 1); }
int GameProgress::GetLevelSetUnlocked(int location) const { return Read(KEY_LEVEL_SET_UNLOCKED + Num(location)); }
void GameProgress::SetLevelSetUnlocked(int location) { Write(KEY_LEVEL_SET_UNLOCKED + Num(location), 1); }
int GameProgress::GetMementoStatus(int memento_num) const { return Read(KEY_MEMENTO_STATUS + Num(memento_num)); }
void GameProgress::SetMementoStatus(int memento_num, int status) {
  Write(KEY_MEMENTO_STATUS + Num(memento_num), status);
}
int GameProgress::GetPreviousLevelToSet(int set) const { return Read(KEY_PREVIOUS_LEVEL_OF_SET + Num(set)); }
void GameProgress::SetPreviousLevelToSet(int set, int status) { Write(KEY_PREVIOUS_LEVEL_OF_SET + Num(set), status); }
// No separator stands between objective and ID: level 12, objective 3, ID 4 gives
// coin_invisible12_34. Keys stay distinct while objectives have one digit, as the 1 to 3 written
// by ResetGame do; objective 1 with ID 12 and objective 11 with ID 2 would share a key. The volts
// keys are built alike.
int GameProgress::GetInvisibleCoinCollected(int level, int objective, int ID) const {
  return Read(Pair(KEY_COIN_INVISIBLE, level, objective) + Num(ID));
}
void GameProgress::SetInvisibleCoinCollected(int level, int objective, int ID) {
  Write(Pair(KEY_COIN_INVISIBLE, level, objective) + Num(ID), 1);
}
int GameProgress::GetVoltCollected(int level, int objective, int ID) const {
  return Read(Pair(KEY_COLLECTABLE_VOLTS, level, objective) + Num(ID));
}
void GameProgress::SetVoltCollected(int level, int objective, int ID) {
  Write(Pair(KEY_COLLECTABLE_VOLTS, level, objective) + Num(ID), 1);
}
// The level follows "memento" directly, as in memento5_2, so these keys cannot meet those of
// GetMementoStatus, which look like memento_status5.
int GameProgress::GetMementoCollected(int level, int ID) const { return Read(Pair(KEY_MEMENTO, level, ID)); }
void GameProgress::SetMementoCollected(int level, int ID) { Write(Pair(KEY_MEMENTO, level, ID), 1); }

// ---- Rewards picked up in play ----

void GameProgress::CollectMemento(int level, int ID, int mementoNumber) {
  // The three writes belong together: a kill between them could otherwise leave the announcement
  // set for a memento that is not recorded as taken.
  auto event = BeginEvent();
  SetMementoPicked(1);
  SetMementoCollected(level, ID);
  SetMementoStatus(mementoNumber, 2);
}

void GameProgress::CollectInvisibleCoin(int level, int objective, int ID) {
  // The spin and the mark that the coin is taken are committed together; apart, a kill between
  // them could leave the spin granted and the coin still there to take again.
  auto event = BeginEvent();
  // Nothing here looks at whether the coin was taken before, so a second call with the same
  // numbers adds a second spin. GetInvisibleCoinCollected gives the answer beforehand.
  AddSpinsLeftBy(1);
  SetInvisibleCoinCollected(level, objective, ID);
}

void GameProgress::CollectVolts(int level, int objective, int ID) {
  auto event = BeginEvent();
  // As with the coin, the amount is added on each call: a charger count of 3 becomes 5, and 7 if
  // the same volts are collected twice.
  AddBatteryChargerBy(2);
  SetVoltCollected(level, objective, ID);
}

}  // namespace lk
