// Menu: the menu scene's controller. It keeps the page shown (main page, location strip, level
// lists, objective page, settings with credits, reset and restore, and the pages of what comes
// later), answers every button and the back key, hands the chosen location, level and objective
// to the game scene and loads it behind the curtain with a loading tip. It also runs the
// first-launch language choice.
//
// Its parts: Menu.cpp (start, buttons, main and location pages, back key, page dots),
// MenuLevels.cpp (level lists, objective page, starting a level, level sets),
// MenuSettings.cpp (settings, language, credits, reset, restore, sound switches, later pages) and
// MenuStarterPack.cpp (the starter pack's button and its offer).
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class ScrollList;
class TapReceiver;
class UiImage;
class UiText;
}  // namespace eng

namespace lk {

class AudioManagerMenu;
class ChargeMenu;
class GameProgress;
class InApp;
class LocalisationManager;
class PopupWindow;
class Tips;
class UnlockManager;

class Menu : public eng::Component {
 public:
  enum class PAGE_TYPE {
    MAIN = 0,
    LOCATION_SELECTION = 1,
    LEVEL_SELECTION = 2,
    SETTINGS = 3,
    STORE = 4,
    CREDITS = 5,
    RESET = 6,
    RESTORE = 7,
    OBJECTIVE_SELECTION = 8,
    MONET = 9
  };
  static constexpr int LEVELS_PER_LOCATION = 15;
  static constexpr int LOCATIONS = 7;
  static constexpr float RAYCASTER_DELAY = 0.6f;
  /// How fast a released location strip glides to the nearest location (canvas units a second).
  static constexpr float STRIP_SNAP_SPEED = 6000.0f;
  /// The strip's spacing between two locations, in canvas units.
  static constexpr float LOCATION_SPACING = 1547.0f;
  /// A swipe longer than this (canvas units) turns the strip to the next location.
  static constexpr float SWIPE_DISTANCE = 120.0f;
  /// How far a tile layer rises (canvas units) while its list scrolls from its top to its bottom.
  static constexpr float TILE_LAYER_TRAVEL = 1600.0f;

  PAGE_TYPE m_pageType = PAGE_TYPE::MAIN;
  float INVOKE_BUTTON_DELAY = 0.25f;

  // The scene's parts (set by the scene builder).
  eng::Ref<eng::TapReceiver> m_rayCaster;
  eng::Ref<eng::GameObject> m_levelSelection, m_levelMarker, m_objectiveSelection;
  eng::Ref<eng::GameObject> m_objectiveGeneral, m_objectiveColored, m_objectiveTimer;
  eng::Ref<eng::GameObject> m_btnPlay, m_btnColored, m_btnTimer;
  eng::Ref<eng::GameObject> m_audioRedline, m_musicRedline;
  eng::Ref<eng::GameObject> m_animBottomPan, m_animAchPan, m_animLocBottomPan, m_animLocSelect;
  eng::Ref<eng::GameObject> m_animSettings, m_animObjectives, m_animCurtain, m_animBackSettings;
  eng::Ref<eng::GameObject> m_achievements_GO, m_level_A1_GO, m_level_B1_GO, m_resetSuccess_GO;
  eng::Ref<eng::ScrollList> m_locStrip;
  std::array<eng::Ref<eng::ScrollList>, LOCATIONS> m_levelLists;
  /// Each location's tile layer: the room behind its level list, which follows the list's
  /// scrolling at a third of its pace (from the room's top to its floor).
  std::array<eng::Ref<eng::GameObject>, LOCATIONS> m_levelTIles_GO;
  eng::Ref<eng::GameObject> m_catGeneral_GO, m_catColored_GO, m_catTimer_GO, m_BG_GO;
  eng::Ref<eng::GameObject> m_btnPlayMain_GO;
  std::array<eng::Ref<eng::GameObject>, LOCATIONS> m_loc_dot;
  eng::Ref<eng::UiText> m_txtLevelNum, m_txtObjective, m_txtTitleSettings, m_txtLevelsTitle;
  eng::Ref<eng::GameObject> m_locUI_FX_GO, m_bulbGUIFX_GO, m_animBlackscreen;
  eng::Ref<eng::GameObject> m_loading, m_loadingTips;
  eng::Ref<eng::UiText> m_tipsTxt;
  eng::Ref<eng::GameObject> m_starObjectives_fx, m_btnObjBack_GO;
  std::array<eng::Ref<eng::GameObject>, 7> m_listFlags;
  eng::Ref<eng::UiText> m_txtLanguage;
  std::array<std::string, 7> m_listStrLanguage{"Language", "Sprache", "Langue", "Idioma", "Язык", "言語", "语言"};
  eng::Ref<eng::GameObject> m_maskLanguageSelectGO, m_maskBackButtonGO, m_settingsButtonsRaycastBlockerGO;
  /// The page of what comes later (store, offers, spin wheel, memento screen) and its text.
  eng::Ref<eng::GameObject> m_laterPage;
  eng::Ref<eng::UiText> m_txtCredits;
  eng::Ref<eng::UiText> m_txtCoins;
  /// The starter pack's button on the main page and its offer over the pages.
  eng::Ref<eng::GameObject> m_btnStarterPack_GO, m_starterPackPopup_GO;
  bool m_starterPackPopupVisible = false;
  /// The products (set by the scene builder).
  eng::Ref<InApp> m_IAP;
  eng::Ref<ChargeMenu> m_redChargeScript;
  eng::Ref<ChargeMenu> m_blueChargeScript;

  // Found at creation.
  eng::Ref<GameProgress> m_gameProgressScript;
  eng::Ref<UnlockManager> m_unlockManagerScript;
  eng::Ref<PopupWindow> m_popup;
  eng::Ref<Tips> m_tipsScript;

  // The choice being made.
  int m_locationSelected = 1, m_levelSelected = 1, m_objectiveSelected = 1;
  int m_setForUnlock = 0, m_levelForUnlock = 0, m_coinsForUnlock = 0;
  int m_languageSelected = 0;
  bool m_firstRunToSettingsPage = false;
  std::array<float, 7> m_loc_dot_pos{4700, 3200, 1600, 100, -1500, -3000, -4600};
  int m_activeDot = -1;
  std::array<float, 7> m_locContentX{4641, 3094, 1547, 0, -1547, -3094, -4641};
  /// The page of what comes later is open (over the page it was opened from).
  bool m_laterPageOpen = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  double StillUntil() const override;

  // Button conventions.
  /// Click, taps blocked for RAYCASTER_DELAY, the button squashed for INVOKE_BUTTON_DELAY.
  void ClickCommonAction(eng::GameObject* btn);
  void EnableRaycasterAfter(float enableDelay);
  /// Calls the action by name INVOKE_BUTTON_DELAY later (the second half of a common button).
  void InvokeAction(const std::string& name, void (Menu::*action)());

  // Main and location pages (Menu.cpp).
  void ShowMenu();
  void ShowLocationSelection();
  void OnStartClick();
  void InvokeOnStartClick();
  void OnLocationClick(int location);
  void OnBackClick();
  void OnBackLocationClick();
  void OnBackLevelSelectionClick();
  void OnClickExit();
  void InvokeLocUIFX_ON(float delay);
  void SetLocUIFX_OFF();
  void SetLocContentPos(int location);
  /// The location the strip shows now (1 to 7), by its scroll position.
  int LocationShown();
  /// The strip's scroll position in the strip's own terms: 4641 centres location 1, -4641 location 7.
  float LocContentX() const;
  void SetAchievementValues();
  /// The released strip glides to the location nearest to where it was let go.
  void SnapStrip();
  /// The back key, by the first match of: popup, page of what comes later, page.
  void OnBackKey();
  /// The effect of a new location after popup 2 on the location page.
  void LocationUnlockFX();

  // Level lists and objectives (MenuLevels.cpp).
  void ShowLevelSelection();
  void OnLevelClicked(int level);
  void ShowObjectiveSelection(int level);
  void OnObjectiveGeneralClick();
  void OnObjectiveColoredClick();
  void OnObjectiveTimerClick();
  void OnObjectivesCancelled();
  void OnPlayGameClick();
  void InvokeOnPlayGameClick();
  void PlayTutorialLevel(int tile);
  void SetLevelMarkerAndContentPosition();
  void InvokeNewLevelUnlockFX();
  void SetCurrentObjectiveProgress(int level);
  void OnClickLevelSet(int set);
  void CheckUnlockSetWithCoins(int set, int level, int coinsForUnlock);
  void UnlockLevelSet();
  /// Shows each level set's lock control on its first tile while the player stands right before it.
  void ShowLevelSetLocks();
  /// The tile of level L (1 to 105), A1 for -1, B1 for any other number up to 0.
  eng::GameObject* LevelTile(int level) const;
  /// The level list of a location (1 to 7) shown alone on the level page, with its tile layer.
  void ActivateLevelsForLocation(int location);
  /// Each tile layer follows its list: risen by TILE_LAYER_TRAVEL times the share of the list
  /// scrolled.
  void UpdateTileLayers();

  // Settings and the rest (MenuSettings.cpp).
  void OnSettingsClick();
  void InvokeOnSettingsClick();
  void ShowSettingsFirstLaunch();
  void ActivateLangaugeSelectMasks();
  void OnClickLangLeft();
  void OnClickLangRight();
  void SetLanguage(int language);
  void InvokeHideSettings();
  void OnBackSettingsClick();
  void OnClickCredits();
  void OnCreditsClickCancel();
  void OnResetClick();
  void OnResetClickCancel();
  void OnResetClickYes();
  void InvokeOnResetClickYes();
  void OnRetoreClick();
  void OnRestoreClickCancel();
  void OnRestoreClickYes();
  void OnStoreClick();
  void OnMonetClick();
  void InvokeHideStore();
  void InvokeHideMonet();
  void OnClickAchievPlusCoins();
  /// The spin wheel's and the memento screen's buttons: the page of what comes later.
  void OnLaterClick();
  void HideLaterPage();
  /// The later page's own back button.
  void OnLaterBackClick();
  void OnAudioClick();
  void OnMusicClick();
  /// Shows the strike-through lines of the sound switches as stored.
  void ShowSoundSwitches();

  // The starter pack (MenuStarterPack.cpp).
  /// Its button shows while the pack can be bought: not owned yet, and the store sells.
  void ShowStarterPackButton();
  /// The button opens the offer.
  void OnClickStarterPack();
  void OnClickStarterPackClose();
  /// The offer's buy button: the products ask the store's billing for the pack.
  void OnClickStarterPackBuy();
  /// The offer is open (a purchase that went through closes it).
  bool IsStarterPackPopupOpen() const;

 private:
  void ShowTitle(const std::string& text);
  /// The credits, reset and restore sub-pages of the settings page.
  void OpenSubPage(const std::string& name, PAGE_TYPE page, const std::string& title);
  void CloseSubPage(const std::string& name);
  void SetShown(const eng::Ref<eng::GameObject>& object, bool shown);
  void MoveCharactersToMain();
  void MoveCharactersToLocation();
  void MoveCharactersToStore();
  void ShowLaterPage(PAGE_TYPE page);
  void OpenStarterPack();
  void StartLevelLoading();
  void PlayUnlockEffect(eng::GameObject* target);
  void UpdatePageDots();
  /// The page dot for the strip's scroll position (0 to 6).
  int DotForStrip() const;
  void ShowObjectivePanel(int objective);
  AudioManagerMenu* Sounds() const;
  LocalisationManager* Texts() const;
  float m_stripTarget = -1;  // the offset the released strip glides to, or -1
  int m_stripLocation = 1;   // the location the strip rests on
};

}  // namespace lk
