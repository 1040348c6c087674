// The menu's level lists, the objective page, the start of a level and the level sets.
#include <algorithm>
#include <string>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "progress/LevelSets.h"
#include "progress/UnlockManager.h"
#include "screens/Menu.h"
#include "screens/PageMotion.h"
#include "screens/PopupWindow.h"
#include "screens/Tips.h"
#include "text_audio/AudioManagerMenu.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {
/// The level-list position kept between scenes: y = LIST_TOP minus the list's scroll offset.
constexpr float LIST_TOP = 2436.0f;
}  // namespace

// Turns a level number into its tile. -1 and the other numbers below 1 stand for the two tutorial
// tiles; from 1 on, levels run through the locations in equal blocks. With N levels per location,
// level N is tile N of location 1 and level N + 1 is tile 1 of location 2. May return null, so
// callers have to test it.
eng::GameObject* Menu::LevelTile(int level) const {
  if (level == -1) return m_level_A1_GO.get();
  if (level <= 0) return m_level_B1_GO.get();
  const int location = (level - 1) / LEVELS_PER_LOCATION + 1;
  // The remainder is 0 for the last level of a block, which has to become the last tile and not a
  // tile 0.
  const int tile = level % LEVELS_PER_LOCATION == 0 ? LEVELS_PER_LOCATION : level % LEVELS_PER_LOCATION;
  return m_unlockManagerScript ? m_unlockManagerScript->Tile(location, tile) : nullptr;
}

// Locations count from 1 and the arrays from 0. A location out of range would hide every list,
// while the title is clamped to the nearest valid one.
void Menu::ActivateLevelsForLocation(int location) {
  SetShown(m_levelSelection, true);
  for (int i = 0; i < LOCATIONS; ++i) {
    if (m_levelLists[i]) m_levelLists[i]->gameObject().SetActive(i + 1 == location);
    SetShown(m_levelTIles_GO[i], i + 1 == location);
  }
  UpdateTileLayers();
  if (m_txtLevelsTitle)
    if (const LocalisationManager* texts = Texts()) {
      const std::string* titles[LOCATIONS] = {&texts->m_strLoc1Title, &texts->m_strLoc2Title, &texts->m_strLoc3Title,
                                              &texts->m_strLoc4Title, &texts->m_strLoc5Title, &texts->m_strLoc6Title,
                                              &texts->m_strLoc7Title};
      m_txtLevelsTitle->text = *titles[std::clamp(location, 1, LOCATIONS) - 1];
    }
}

void Menu::UpdateTileLayers() {
  for (int i = 0; i < LOCATIONS; ++i) {
    eng::ScrollList* list = m_levelLists[i].get();
    eng::GameObject* layer = m_levelTIles_GO[i].get();
    if (!list || !layer) continue;
    const float range = list->MaxOffset();
    // A list too short to scroll has a range of 0; it takes share 0 instead of dividing by it.
    // Scrolled halfway, the layer stands at half of TILE_LAYER_TRAVEL.
    const float share = range > 0 ? std::clamp(list->Offset() / range, 0.0f, 1.0f) : 0.0f;
    const eng::Vec3 now = layer->LocalPosition();
    const float y = TILE_LAYER_TRAVEL * share;
    // The position is written only when it differs, so calling this again without a scroll changes
    // nothing.
    if (now.y != y) layer->SetLocalPosition({now.x, y, now.z});
  }
}

// The location is settled first, as the lists and a later tap on a level both go by it. The
// background is hidden only after 0.8 seconds, and the unlock effect follows at 0.85, after that
// change.
void Menu::ShowLevelSelection() {
  Invoke("DisableBG", 0.8f, [this] { SetShown(m_BG_GO, false); });
  TriggerMotion(m_animAchPan.get(), "in");
  m_pageType = PAGE_TYPE::LEVEL_SELECTION;
  // The shared location may lie outside the list range, and m_locationSelected is used as an array
  // index later, so it is clamped here.
  m_locationSelected = std::clamp(Shared(engine()).m_currentLocation, 1, LOCATIONS);
  ActivateLevelsForLocation(m_locationSelected);
  TriggerMotion(m_levelSelection.get(), "fade_in");
  TriggerMotion(m_animLocBottomPan.get(), "in");
  MoveCharactersToLocation();
  SetLevelMarkerAndContentPosition();
  SetShown(m_bulbGUIFX_GO, false);
  if (m_gameProgressScript && m_gameProgressScript->GetNewLevelUnlocked() == 1)
    Invoke("InvokeNewLevelUnlockFX", 0.85f, [this] { InvokeNewLevelUnlockFX(); });
}

void Menu::SetLevelMarkerAndContentPosition() {
  const GameProgress* progress = m_gameProgressScript.get();
  // Without stored progress this is -1, which puts the marker on the first tutorial tile. Numbers
  // below 1 also fall back to the list of location 1.
  const int r = progress ? progress->GetLevelPlaying() : -1;
  const int location = r >= 1 ? (r - 1) / LEVELS_PER_LOCATION + 1 : 1;
  if (eng::GameObject* target = LevelTile(r); target && m_levelMarker) {
    m_levelMarker->SetParent(target, false);
    m_levelMarker->SetLocalPosition({0, 220, 0});
  }
  // Undoes the conversion made in OnLevelClicked: an offset of 436 was kept as 2000, and 2436 -
  // 2000 gives 436 again.
  if (eng::ScrollList* list = m_levelLists[std::clamp(location, 1, LOCATIONS) - 1].get())
    list->SetOffset(LIST_TOP - Shared(engine()).m_contentSliderLevelPos.y);
}

// A positive number is the tile within the open location, not the overall level; 0 and -1 are the
// tutorial tiles and skip the objective page.
void Menu::OnLevelClicked(int level) {
  if (level <= 0) {
    ClickCommonAction(LevelTile(level));
    Invoke("PlayTutorialLevel", INVOKE_BUTTON_DELAY, [this, level] { PlayTutorialLevel(level); });
    return;
  }
  ClickCommonAction(m_unlockManagerScript ? m_unlockManagerScript->Tile(m_locationSelected, level) : nullptr);
  // From here on the overall number is used: tile 3 of location 2 becomes the number of levels per
  // location plus 3.
  m_levelSelected = LEVELS_PER_LOCATION * (m_locationSelected - 1) + level;
  // The scroll position is stored now, in the shared state, so that it outlives the menu scene and
  // the list can return to the same place.
  if (eng::ScrollList* list = m_levelLists[m_locationSelected - 1].get())
    Shared(engine()).m_contentSliderLevelPos.y = LIST_TOP - list->Offset();
  Invoke("ShowObjectiveSelection", INVOKE_BUTTON_DELAY, [this] { ShowObjectiveSelection(m_levelSelected); });
}

void Menu::ShowObjectiveSelection(int level) {
  const GameProgress* progress = m_gameProgressScript.get();
  // Without stored progress the level counts as 1, which leaves only the first objective on offer.
  // The second needs a progress above 1, the third above 2.
  const int levelProgress = progress ? progress->GetLevelProgress(level) : 1;
  if (m_txtLevelNum)
    m_txtLevelNum->text = (Texts() ? Texts()->m_strLevel : std::string("Level")) + " " + std::to_string(level);
  // Needed because PlayTutorialLevel hides this label. Without a label an empty reference is
  // passed.
  SetShown(m_txtLevelNum ? m_txtLevelNum->gameObject().Self() : eng::Ref<eng::GameObject>(), true);
  SetShown(m_btnColored, levelProgress > 1);
  SetShown(m_btnTimer, levelProgress > 2);
  SetCurrentObjectiveProgress(level);
  ShowObjectivePanel(1);
  TriggerMotion(m_animObjectives.get(), "fade_in");
  SetShown(m_starObjectives_fx, true);
  EnableRaycasterAfter(0.5f);
  m_pageType = PAGE_TYPE::OBJECTIVE_SELECTION;
}

// Besides switching the panels it records the choice in m_objectiveSelected, which
// InvokeOnPlayGameClick later hands to the game. Each panel and its category mark are set every
// time, so exactly one pair is on for 1, 2 or 3.
void Menu::ShowObjectivePanel(int objective) {
  m_objectiveSelected = objective;
  SetShown(m_objectiveGeneral, objective == 1);
  SetShown(m_objectiveColored, objective == 2);
  SetShown(m_objectiveTimer, objective == 3);
  SetShown(m_catGeneral_GO, objective == 1);
  SetShown(m_catColored_GO, objective == 2);
  SetShown(m_catTimer_GO, objective == 3);
  if (const LocalisationManager* texts = Texts(); texts && m_txtObjective)
    m_txtObjective->text = objective == 1   ? texts->m_strObjective1
                           : objective == 2 ? texts->m_strObjective2
                                            : texts->m_strObjective3;
}

void Menu::OnObjectiveGeneralClick() {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  ShowObjectivePanel(1);
}

void Menu::OnObjectiveColoredClick() {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  ShowObjectivePanel(2);
}

void Menu::OnObjectiveTimerClick() {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  ShowObjectivePanel(3);
}

void Menu::OnObjectivesCancelled() {
  // The page type changes together with the fade, after the delay; until then the menu still
  // counts as being on the objective page.
  Invoke("OnObjectivesCancelled", INVOKE_BUTTON_DELAY, [this] {
    TriggerMotion(m_animObjectives.get(), "fade_out");
    SetShown(m_starObjectives_fx, false);
    m_pageType = PAGE_TYPE::LEVEL_SELECTION;
  });
}

// The same panels serve every level, so pieces are switched off as well as on; otherwise the stars
// of the level looked at before would remain.
void Menu::SetCurrentObjectiveProgress(int level) {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  const eng::Ref<eng::GameObject>* panels[3] = {&m_objectiveGeneral, &m_objectiveColored, &m_objectiveTimer};
  static const char* const kPieces[6] = {"reward_1/reward_1_filled",   "reward_2/reward_2_1_filled",
                                         "reward_2/reward_2_2_filled", "reward_3/reward_3_1_filled",
                                         "reward_3/reward_3_2_filled", "reward_3/reward_3_3_filled"};
  for (int k = 1; k <= 3; ++k) {
    eng::GameObject* panel = panels[k - 1]->get();
    if (!panel) continue;
    const int result = progress->GetLevelProgressObjective(level, k);
    if (eng::GameObject* filler = panel->FindPath("progress_bar/filler"))
      if (auto* image = filler->GetComponent<eng::UiImage>())
        image->fillAmount = std::clamp(result * 0.33333f, 0.0f, 1.0f);
    for (int i = 0; i < 6; ++i) {
      // Piece 0 belongs to the first star, 1 and 2 to the second, 3 to 5 to the third. A result of
      // 2 lights pieces 0 to 2 and fills 0.66666 of the bar.
      const bool shown = i == 0 ? result >= 1 : i <= 2 ? result >= 2 : result == 3;
      if (eng::GameObject* piece = panel->FindPath(kPieces[i])) piece->SetActive(shown);
    }
  }
}

// ---- Starting a level ----

void Menu::OnPlayGameClick() {
  ClickCommonAction(m_btnPlay.get());
  if (AudioManagerMenu* sounds = Sounds()) sounds->FadeOutMusic();
  InvokeAction("InvokeOnPlayGameClick", &Menu::InvokeOnPlayGameClick);
}

// The game scene learns what to play from this shared state alone, so it must be complete before
// StartLevelLoading. The level is also stored as the one being played, which is where the marker
// stands when the list opens again.
void Menu::InvokeOnPlayGameClick() {
  Shared(engine()).m_currentLocation = m_locationSelected;
  Shared(engine()).m_currentLevel = m_levelSelected;
  Shared(engine()).m_currentObjective = m_objectiveSelected;
  if (GameProgress* progress = m_gameProgressScript.get()) progress->SetLevelPlaying(m_levelSelected);
  // Objectives 2 and 3 use the same board, hence the cap: level 7 with objective 3 becomes "7_2",
  // and the shared objective still tells the two apart.
  Shared(engine()).m_strLevelToPlay =
      std::to_string(m_levelSelected) + "_" + std::to_string(std::min(m_objectiveSelected, 2));
  StartLevelLoading();
}

// Takes -1 or 0 as both the tile and the level number. Objective 0 marks a game without stars to
// win: the scoreboard then has no panel to fill.
void Menu::PlayTutorialLevel(int tile) {
  SetShown(m_txtLevelNum ? m_txtLevelNum->gameObject().Self() : eng::Ref<eng::GameObject>(), false);
  if (AudioManagerMenu* sounds = Sounds()) sounds->FadeOutMusic();
  Shared(engine()).m_currentLocation = 1;
  Shared(engine()).m_currentLevel = tile;
  Shared(engine()).m_currentObjective = 0;
  Shared(engine()).m_strLevelToPlay = tile == -1 ? "a_1" : "b_1";
  if (GameProgress* progress = m_gameProgressScript.get()) progress->SetLevelPlaying(tile);
  StartLevelLoading();
}

// The common end of both ways into a game. The curtain starts at once, the loading picture comes
// at 0.3 seconds, a sound at 1.5 and the scene change at 2.0, so the curtain has time to close
// before the menu goes.
void Menu::StartLevelLoading() {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayCurtainSlide();
  TriggerMotion(m_animCurtain.get(), "in");
  if (m_tipsTxt && m_tipsScript) m_tipsTxt->text = m_tipsScript->GetTip(0);
  SetShown(m_loadingTips, true);
  // Ten seconds is well past the scene change at 2.0.
  if (m_rayCaster) EnableRaycasterAfter(10.0f);  // nothing more to tap: the game is on its way
  Invoke("InvokeLoadingAnim", 0.3f, [this] {
    SetShown(m_loading, true);
    SetShown(m_loadingTips, true);
  });
  Invoke("InvokeMementoSound", 1.5f, [this] {
    if (AudioManagerMenu* sounds = Sounds()) sounds->PlayMemento();
  });
  Invoke("InvokePlayGame", 2.0f, [this] { engine().LoadScene("game"); });
}

// ---- Unlock effects and level sets ----

void Menu::PlayUnlockEffect(eng::GameObject* target) {
  if (!target) return;
  eng::GameObject* fx = resources().Instantiate(scene(), "Prefabs/UI/LevelUnlockFx", {0, 0, 0}, 0, target);
  if (!fx) return;
  // Set after the effect has become a child of the tile, so the offset counts from the tile. The
  // object is destroyed 2 seconds later and nothing needs to keep hold of it.
  fx->SetLocalPosition({-8, 26, 0});
  scene().Destroy(fx, 2.0f);
}

void Menu::InvokeNewLevelUnlockFX() {
  GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  // Cleared before anything can return, so the effect is tried once per unlock and not again on
  // each visit to the list.
  progress->SetNewLevelUnlocked(0);
  const int unlocked = progress->GetLevelsUnlocked();
  eng::GameObject* target = nullptr;
  if (unlocked <= 0) {
    target = m_level_B1_GO.get();
  } else {
    const int tile = unlocked % LEVELS_PER_LOCATION == 0 ? LEVELS_PER_LOCATION : unlocked % LEVELS_PER_LOCATION;
    // The first tile of a location gets no effect here unless location 1 is open. The unlocking of
    // a level set plays its own effect from UnlockLevelSet.
    if (tile == 1 && m_locationSelected != 1) return;
    target = m_unlockManagerScript ? m_unlockManagerScript->Tile(m_locationSelected, tile) : nullptr;
  }
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayLevelUnlock();
  PlayUnlockEffect(target);
}

void Menu::ShowLevelSetLocks() {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  const int unlocked = progress->GetLevelsUnlocked();
  for (int set = 1; set <= LEVEL_SET_COUNT; ++set) {
    const LevelSet s = LevelSetOf(set);
    eng::GameObject* tile = m_unlockManagerScript ? m_unlockManagerScript->Tile(s.location, s.tile) : nullptr;
    eng::GameObject* lock = tile ? tile->FindChild("set_lock") : nullptr;
    // The lock shows only while the player stands exactly at the last level before the set and has
    // not unlocked it. If that level is 20, the lock appears at 20 unlocked levels, not at 19 or
    // 21.
    if (lock) lock->SetActive(unlocked == s.lastLevelBefore && progress->GetLevelSetUnlocked(set) != 1);
  }
}

void Menu::OnClickLevelSet(int set) {
  if (m_gameProgressScript && m_gameProgressScript->GetLevelSetUnlocked(set) == 1) return;
  EnableRaycasterAfter(RAYCASTER_DELAY);
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  const LevelSet s = LevelSetOf(set);
  CheckUnlockSetWithCoins(set, s.lastLevelBefore, s.price);
}

// Only decides which popup to show; no coins are spent here. The missing previous level is tested
// before the coins, so that answer comes first when both are lacking. Having exactly the price is
// enough.
void Menu::CheckUnlockSetWithCoins(int set, int level, int coinsForUnlock) {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress || !m_popup) return;
  if (progress->GetPreviousLevelToSet(set) != 1) {
    m_popup->ShowPopup(3);
  } else if (progress->GetTotalCoinsCollected() >= coinsForUnlock) {
    // The offer is kept in these three fields because the unlocking happens later: UnlockLevelSet
    // takes no arguments and reads them.
    m_setForUnlock = set;
    m_levelForUnlock = level;
    m_coinsForUnlock = coinsForUnlock;
    m_popup->ShowPopup(5);
  } else {
    m_popup->ShowPopup(4);
  }
}

// Relies on CheckUnlockSetWithCoins having filled the three fields just before.
void Menu::UnlockLevelSet() {
  GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  {
    // The payment, the set and the new level belong together and are made within one event, which
    // ends with this block, before Flush. The new level is the one after the last before the set:
    // 20 becomes 21.
    auto event = progress->BeginEvent();
    progress->AddTotalCoinsCollectedBy(-m_coinsForUnlock);
    progress->SetLevelSetUnlocked(m_setForUnlock);
    progress->SetLevelsUnlocked(m_levelForUnlock + 1);
  }
  progress->Flush();
  SetAchievementValues();
  const LevelSet s = LevelSetOf(m_setForUnlock);
  // Tiles and locks are redrawn from the store, so this has to follow the changes above. With the
  // level count moved on, the set's lock goes out, and the effect then plays on its opened tile.
  if (m_unlockManagerScript) m_unlockManagerScript->CheckUnlockLevels();
  ShowLevelSetLocks();
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayLevelUnlock();
  PlayUnlockEffect(m_unlockManagerScript ? m_unlockManagerScript->Tile(s.location, s.tile) : nullptr);
}

}  // namespace lk
