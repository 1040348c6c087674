// The menu's settings page with its language choice, credits, reset and restore; the sound
// switches; the pages of what comes later (store, offers, spin wheel, memento screen).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "progress/UnlockManager.h"
#include "rewards/InApp.h"
#include "screens/ChargeMenu.h"
#include "screens/Menu.h"
#include "screens/PageMotion.h"
#include "text_audio/AudioManagerMenu.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

// Runs the menu's settings page, its sub-pages, the sound switches, and the store and offers pages
// that share one panel. Most button handlers give the common click response first and leave the
// page change to a delayed step. m_pageType records which page is up, and the back button chooses
// its way out by it, so whatever opens or closes a page here must keep it right. A language choice
// shows at once but stays in m_languageSelected until the settings page closes and stores it.
void Menu::ShowTitle(const std::string& text) {
  if (!m_txtTitleSettings) return;
  m_txtTitleSettings->text = text;
  eng::GameObject& title = m_txtTitleSettings->gameObject();
  title.SetActive(false);
  title.SetActive(true);
}

// ---- Settings ----

void Menu::OnSettingsClick() {
  ClickCommonAction(nullptr);
  MoveCharactersToLocation();
  if (const LocalisationManager* texts = Texts()) ShowTitle(texts->m_strSettings);
  // Starting from the stored language lets InvokeHideSettings tell a real change from a visit that
  // altered nothing.
  m_languageSelected = m_gameProgressScript ? m_gameProgressScript->GetLanguage() : 0;
  InvokeAction("InvokeOnSettingsClick", &Menu::InvokeOnSettingsClick);
}

void Menu::InvokeOnSettingsClick() {
  // Clears the message a reset on an earlier visit may have left on.
  SetShown(m_resetSuccess_GO, false);
  m_pageType = PAGE_TYPE::SETTINGS;
  // On the first launch the bottom panel is left as it is.
  if (!m_firstRunToSettingsPage) TriggerMotion(m_animBottomPan.get(), "out");
  TriggerMotion(m_animSettings.get(), "in");
  TriggerMotion(m_animBackSettings.get(), "in");
  SetShown(m_bulbGUIFX_GO, false);
}

void Menu::ShowSettingsFirstLaunch() {
  // Set before the delayed step is queued, because InvokeOnSettingsClick reads it; leaving by the
  // back button clears it.
  m_firstRunToSettingsPage = true;
  MoveCharactersToLocation();
  InvokeAction("InvokeOnSettingsClick", &Menu::InvokeOnSettingsClick);
  if (const LocalisationManager* texts = Texts()) ShowTitle(texts->m_strSettings);
  m_languageSelected = m_gameProgressScript ? m_gameProgressScript->GetLanguage() : 0;
}

// Blocks the language choice, the back button and the settings buttons until InvokeHideSettings
// lifts all three.
void Menu::ActivateLangaugeSelectMasks() {
  SetShown(m_maskLanguageSelectGO, true);
  SetShown(m_maskBackButtonGO, true);
  SetShown(m_settingsButtonsRaycastBlockerGO, true);
}

// Shows a language without storing it. An index outside 0 to 6 switches every flag off and leaves
// the language name as it was.
void Menu::SetLanguage(int language) {
  for (int i = 0; i < 7; ++i) SetShown(m_listFlags[i], i == language);
  if (m_txtLanguage && language >= 0 && language < 7) m_txtLanguage->text = m_listStrLanguage[language];
  if (LocalisationManager* texts = Texts()) {
    texts->LoadText(language);
    texts->SetText();
  }
  SetAchievementValues();
  // The texts this page shows itself follow the language at once.
  if (const LocalisationManager* texts = Texts(); texts && m_txtTitleSettings) {
    // On another page the title belongs to that page, so it is left alone.
    if (m_pageType == PAGE_TYPE::SETTINGS) m_txtTitleSettings->text = texts->m_strSettings;
  }
}

void Menu::OnClickLangLeft() {
  // The choice stops at either end instead of wrapping round; a click there makes no sound and
  // reloads nothing.
  if (m_languageSelected <= 0) return;
  --m_languageSelected;
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlaySpinBtnClick();
  SetLanguage(m_languageSelected);
}

void Menu::OnClickLangRight() {
  // 6 is the last of the seven languages: from 5 the click moves to 6, and the next one does
  // nothing.
  if (m_languageSelected >= 6) return;
  ++m_languageSelected;
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlaySpinBtnClick();
  SetLanguage(m_languageSelected);
}

void Menu::InvokeHideSettings() {
  SetShown(m_maskLanguageSelectGO, false);
  SetShown(m_maskBackButtonGO, false);
  SetShown(m_settingsButtonsRaycastBlockerGO, false);
  TriggerMotion(m_animSettings.get(), "out");
  TriggerMotion(m_animBackSettings.get(), "out");
  ShowMenu();
  MoveCharactersToMain();
  SetShown(m_bulbGUIFX_GO, true);
  GameProgress* progress = m_gameProgressScript.get();
  // Going from 2 to 3 and back to 2 before leaving writes nothing. The images follow only here,
  // once the choice is final, while the texts already changed with each click.
  if (progress && m_languageSelected != progress->GetLanguage()) {
    progress->SetLanguage(m_languageSelected);
    progress->Flush();
    if (LocalisationManager* texts = Texts()) texts->SetImages();
  }
}

void Menu::OnBackSettingsClick() {
  ClickCommonAction(nullptr);
  // A sub-page goes back to the settings, not to the main page, so leaving from the credits takes
  // two presses.
  switch (m_pageType) {
    case PAGE_TYPE::SETTINGS:
      m_firstRunToSettingsPage = false;
      InvokeAction("InvokeHideSettings", &Menu::InvokeHideSettings);
      break;
    case PAGE_TYPE::STORE: InvokeAction("InvokeHideStore", &Menu::InvokeHideStore); break;
    case PAGE_TYPE::CREDITS: OnCreditsClickCancel(); break;
    case PAGE_TYPE::RESET: OnResetClickCancel(); break;
    case PAGE_TYPE::RESTORE: OnRestoreClickCancel(); break;
    case PAGE_TYPE::MONET: InvokeAction("InvokeHideMonet", &Menu::InvokeHideMonet); break;
    default: break;
  }
}

// ---- Credits, reset, restore ----

void Menu::OpenSubPage(const std::string& name, PAGE_TYPE page, const std::string& title) {
  ShowTitle(title);
  // The name is that of a child of the settings page: "credits" gives the trigger "credits_show",
  // which PageMotion::SetTrigger splits at its last underscore to switch that child on.
  TriggerMotion(m_animSettings.get(), name + "_show");
  m_pageType = page;
}

void Menu::CloseSubPage(const std::string& name) {
  TriggerMotion(m_animSettings.get(), name + "_hide");
  // From here the next back press leaves the settings page.
  m_pageType = PAGE_TYPE::SETTINGS;
  if (const LocalisationManager* texts = Texts()) ShowTitle(texts->m_strSettings);
}

void Menu::OnClickCredits() {
  ClickCommonAction(nullptr);
  // The title comes from the texts, so without them the sub-page does not open.
  if (const LocalisationManager* texts = Texts()) OpenSubPage("credits", PAGE_TYPE::CREDITS, texts->m_strCredits);
}

void Menu::OnCreditsClickCancel() {
  EnableRaycasterAfter(RAYCASTER_DELAY);
  CloseSubPage("credits");
}

void Menu::OnResetClick() {
  ClickCommonAction(nullptr);
  if (const LocalisationManager* texts = Texts()) OpenSubPage("reset", PAGE_TYPE::RESET, texts->m_strReset);
}

void Menu::OnResetClickCancel() {
  ClickCommonAction(nullptr);
  // Closes after the button delay, unlike the credits, which close at once.
  Invoke("OnResetClickCancel", INVOKE_BUTTON_DELAY, [this] { CloseSubPage("reset"); });
}

void Menu::OnResetClickYes() {
  eng::Log("GAME RESETTED!");
  ClickCommonAction(nullptr);
  InvokeAction("InvokeOnResetClickYes", &Menu::InvokeOnResetClickYes);
}

void Menu::InvokeOnResetClickYes() {
  GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  {
    // The event object lives until the closing brace, so it spans the reset and both sound writes
    // and has ended before Flush.
    auto event = progress->BeginEvent();
    // Read before ResetGame and written back after it, so the player's sound choices outlive the
    // reset.
    const int sfx = progress->GetSfxStatus();
    const int music = progress->GetMusicStatus();
    progress->ResetGame();
    progress->SetSfxStatus(sfx);
    progress->SetMusicStatus(music);
  }
  progress->Flush();
  // The unlocks are brought in line with the cleared progress before the locks and achievement
  // values are drawn again.
  if (UnlockManager* unlocks = m_unlockManagerScript.get()) {
    unlocks->CheckUnlockLocations();
    unlocks->ResetLevels();
  }
  ShowLevelSetLocks();
  SetAchievementValues();
  // Switched off first so that a message still showing from a previous reset comes on afresh.
  SetShown(m_resetSuccess_GO, false);
  SetShown(m_resetSuccess_GO, true);
}

void Menu::OnRetoreClick() {
  ClickCommonAction(nullptr);
  if (const LocalisationManager* texts = Texts()) OpenSubPage("restore", PAGE_TYPE::RESTORE, texts->m_strRestore);
}

void Menu::OnRestoreClickCancel() {
  ClickCommonAction(nullptr);
  Invoke("OnRestoreClickCancel", INVOKE_BUTTON_DELAY, [this] { CloseSubPage("restore"); });
}

void Menu::OnRestoreClickYes() {
  // The page stays while the store is asked; once it has answered (and what it reports owned is
  // granted) the page gives way to the settings.
  ClickCommonAction(nullptr);
  Invoke("TryRestorePurchase", INVOKE_BUTTON_DELAY, [this] {
    if (!m_IAP) {
      CloseSubPage("restore");
      return;
    }
    // The answer may come late: the reference is tested in case the menu has gone, and the page
    // type in case the player has already cancelled, when closing again would disturb whichever
    // page is up.
    m_IAP->TryRestorePurchase([self = RefTo<Menu>()] {
      if (self && self->m_pageType == PAGE_TYPE::RESTORE) self->CloseSubPage("restore");
    });
  });
}

// ---- The pages of what comes later ----

void Menu::ShowLaterPage(PAGE_TYPE page) {
  // Store and offers use the same panel; only this value tells them apart when the back button is
  // pressed.
  m_pageType = page;
  TriggerMotion(m_animBottomPan.get(), "out");
  TriggerMotion(m_laterPage.get(), "in");
  SetShown(m_bulbGUIFX_GO, false);
  SetShown(m_animBlackscreen, true);
}

void Menu::OnStoreClick() {
  ClickCommonAction(nullptr);
  Invoke("InvokeOnStoreClick", INVOKE_BUTTON_DELAY, [this] {
    ShowLaterPage(PAGE_TYPE::STORE);
    MoveCharactersToStore();
  });
}

void Menu::OnMonetClick() {
  ClickCommonAction(nullptr);
  Invoke("InvokeOnMonetClick", INVOKE_BUTTON_DELAY, [this] {
    ShowLaterPage(PAGE_TYPE::MONET);
    MoveCharactersToLocation();
  });
}

// Undoes ShowLaterPage and brings the main menu back; the offers close through it too.
void Menu::InvokeHideStore() {
  TriggerMotion(m_laterPage.get(), "out");
  TriggerMotion(m_animBackSettings.get(), "out");
  SetShown(m_bulbGUIFX_GO, true);
  SetShown(m_animBlackscreen, false);
  ShowMenu();
}

void Menu::InvokeHideMonet() { InvokeHideStore(); }

void Menu::OnClickAchievPlusCoins() {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  TriggerMotion(m_animAchPan.get(), "out");
  TriggerMotion(m_animLocBottomPan.get(), "out");
  // Sends away the page the player came from, so it must run before ShowLaterPage overwrites
  // m_pageType.
  if (m_pageType == PAGE_TYPE::LOCATION_SELECTION) {
    SetLocUIFX_OFF();
    TriggerMotion(m_animLocSelect.get(), "out");
  } else if (m_pageType == PAGE_TYPE::LEVEL_SELECTION) {
    SetShown(m_BG_GO, true);
    TriggerMotion(m_levelSelection.get(), "fade_out");
    SetLocContentPos(m_locationSelected);
  }
  ShowLaterPage(PAGE_TYPE::STORE);
  for (ChargeMenu* c : {m_redChargeScript.get(), m_blueChargeScript.get()})
    if (c) c->SetPosition(c->m_storePos);
}

void Menu::OnLaterClick() {
  ClickCommonAction(nullptr);
  Invoke("InvokeOnLaterClick", INVOKE_BUTTON_DELAY, [this] {
    // m_pageType stays as it was, because here the panel opens over the current page; this flag is
    // what tells OnLaterBackClick to close just the panel.
    m_laterPageOpen = true;
    TriggerMotion(m_laterPage.get(), "in");
  });
}

void Menu::OnLaterBackClick() {
  if (!m_laterPageOpen) {
    OnBackSettingsClick();  // the store and the offers: back to the main page
    return;
  }
  ClickCommonAction(nullptr);
  InvokeAction("HideLaterPage", &Menu::HideLaterPage);
}

void Menu::HideLaterPage() {
  m_laterPageOpen = false;
  TriggerMotion(m_laterPage.get(), "out");
}

// ---- Sound switches ----

void Menu::ShowSoundSwitches() {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress) return;
  // A status of 0 means off, and the red line marks it.
  SetShown(m_audioRedline, progress->GetSfxStatus() == 0);
  SetShown(m_musicRedline, progress->GetMusicStatus() == 0);
}

void Menu::OnAudioClick() {
  GameProgress* progress = m_gameProgressScript.get();
  // Played before the status changes, so the click that turns the effects off is still requested
  // while they are on.
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  if (!progress) return;
  const int v = progress->GetSfxStatus();
  // v is the status before the click: 1 becomes 0 and shows the red line, 0 becomes 1 and hides
  // it.
  SetShown(m_audioRedline, v == 1);
  progress->SetSfxStatus(1 - v);
  if (AudioManagerMenu* sounds = Sounds()) sounds->SetSfxPlayerStatus(1 - v);
}

void Menu::OnMusicClick() {
  GameProgress* progress = m_gameProgressScript.get();
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  if (!progress) return;
  const int v = progress->GetMusicStatus();
  progress->SetMusicStatus(1 - v);
  AudioManagerMenu* sounds = Sounds();
  if (sounds) sounds->SetMusicPlayerStatus(1 - v);
  SetShown(m_musicRedline, v == 1);
  // Only turning the music on starts it, and only after the player has been given its new status.
  if (v != 1 && sounds) sounds->PlayMusic();
}

}  // namespace lk
