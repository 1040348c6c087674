// The popups' start check, texts, steps and the effects of their buttons.
#include "screens/PopupWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "screens/Menu.h"
#include "screens/PageMotion.h"
#include "text_audio/AudioManagerMenu.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

// Runs the menu's message box from opening to the effect of its buttons. At start it picks at most
// one announcement, then ShowPopup slides the panel in and fills it after a delay; a tap on a
// button leads to InvokeYes or straight to HidePopup. The steps share m_ID, which decides what
// "yes" does, and m_stage, which lets popup 1 show two texts in turn. Progress, menu and texts may
// each be absent, and their steps are then skipped.
PopupWindow* PopupWindow::Instance(const eng::Engine& engine) { return engine.Registered<PopupWindow>(); }

void PopupWindow::Awake() {
  engine().Register(*this);
  if (eng::GameObject* holder = scene().FindAnywhere("GameProgress"))
    m_gameProgressScript = holder->GetRef<GameProgress>();
}

void PopupWindow::CheckPopupAtStart() {
  GameProgress* progress = m_gameProgressScript.get();
  if (progress) {
    if (progress->GetTutorialStage() == 1) {
      // The event object lives to the end of this branch, so it spans the coins, the stage and the
      // opening of the popup. Moving the stage on to 2 keeps the 50 coins from being given again
      // at the next start.
      auto event = progress->BeginEvent();
      progress->AddTotalCoinsCollectedBy(50);
      progress->SetTutorialStage(2);
      if (m_menuScript) m_menuScript->SetAchievementValues();  // the panel was drawn before the reward
      ShowPopup(1);
    } else if (progress->GetNewLocationUnlocked() == 1) {
      ShowPopup(2);
    } else if (progress->GetMementoPicked() == 1) {
      ShowPopup(6);
    } else if (Shared(engine()).m_spinCollected && progress->GetLevelsUnlocked() <= 6) {
      ShowPopup(14);
    }
  }
  // Cleared even when another popup won or none was shown, so the spins message is dropped rather
  // than kept for the next start.
  Shared(engine()).m_spinCollected = false;
}

void PopupWindow::SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

void PopupWindow::ShowPopup(int ID) { StartRoutine("ShowPopup", ShowRoutine(ID)); }

eng::Routine PopupWindow::ShowRoutine(int ID) {
  if (AudioManagerMenu* sounds = AudioManagerMenu::Instance(engine())) sounds->PlayPopupWindow();
  m_ID = ID;
  SetShown(m_popup_GO, true);
  TriggerMotion(m_animPopup.get(), "in");
  m_isVisible = true;
  // The buttons and the text wait until the panel has had SHOW_DELAY to come in.
  co_await eng::WaitSeconds(SHOW_DELAY);
  SetShown(m_yes_GO, true);
  SetShown(m_tutor_GO, true);
  // An earlier popup 4 may have left the coins button on, so each opening starts from "yes" and
  // swaps the two only where needed.
  SetShown(m_addCoins_GO, false);
  m_stage = 1;
  SetTextFor(ID);
  if (ID == 4 && m_menuScript &&
      (m_menuScript->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION ||
       m_menuScript->m_pageType == Menu::PAGE_TYPE::LEVEL_SELECTION)) {
    SetShown(m_yes_GO, false);
    SetShown(m_addCoins_GO, true);
  }
  SetShown(m_no_GO, true);
  SetShown(m_text_GO, true);
}

void PopupWindow::SetTextFor(int ID) {
  const LocalisationManager* texts = LocalisationManager::Instance(scene());
  if (!m_text || !texts) return;
  std::string& text = m_text->text;
  switch (ID) {
    case 1: text = texts->m_strPopupTutComplete; break;
    case 2: text = texts->m_strPopupNewLocation; break;
    case 3: text = texts->m_strPopupFinishLevels; break;
    case 4: text = texts->m_strPopupMoreLevels; break;
    case 5:
      // Prefix, number and suffix are joined: a price of 200 puts "200" between the two texts, and
      // without a menu the number is 0.
      text = texts->m_strUnlockLevelsWith + std::to_string(m_menuScript ? m_menuScript->m_coinsForUnlock : 0) +
             texts->m_strUnlockLevelsCoins;
      break;
    case 6: text = texts->m_strPopupPhotoAchieve; break;
    case 8: text = texts->m_strPopupQuitGame; break;
    case 9: text = m_txt_ID_9; break;
    case 10: text = m_txt_ID_10; break;
    case 11: text = m_txt_ID_11; break;
    case 12: text = m_txt_ID_12; break;
    case 13: text = m_txt_ID_13; break;
    case 14: text = texts->m_strPopupSpinsCollected; break;
    default: break;  // popup 7 and unknown numbers keep the text they have
  }
}

void PopupWindow::HidePopup() { StartRoutine("HidePopup", HideRoutine()); }

eng::Routine PopupWindow::HideRoutine() {
  m_isVisible = false;
  // Popup 7 sets no text of its own, so after this it opens empty unless something else writes
  // one.
  if (m_text) m_text->text.clear();
  SetShown(m_text_GO, false);
  SetShown(m_yes_GO, false);
  SetShown(m_no_GO, false);
  SetShown(m_tutor_GO, false);
  SetShown(m_addCoins_GO, false);
  TriggerMotion(m_animPopup.get(), "hide");
  // The panel stays active while its closing motion plays; switching it off at once would cut the
  // motion short.
  co_await eng::WaitSeconds(HIDE_TIME);
  SetShown(m_popup_GO, false);
}

void PopupWindow::OnClickYes() {
  if (m_menuScript) m_menuScript->ClickCommonAction(m_yes_GO.get());
  const float delay = m_menuScript ? m_menuScript->INVOKE_BUTTON_DELAY : 0.25f;
  // InvokeYes reads m_ID when the delay ends, not at the tap.
  Invoke("InvokeOnClickYes", delay, [this] { InvokeYes(); });
}

void PopupWindow::InvokeYes() {
  GameProgress* progress = m_gameProgressScript.get();
  switch (m_ID) {
    case 1:
      // The first "yes" only changes the text and leaves the popup open; the second closes it.
      // ShowRoutine puts the stage back to 1.
      if (m_stage == 1) {
        m_stage = 2;
        if (const LocalisationManager* texts = LocalisationManager::Instance(scene()); texts && m_text)
          m_text->text = texts->m_strPopupUniteCouple;
        return;
      }
      HidePopup();
      // The effect is scheduled on the menu and starts after 0.3 s, while this popup is still
      // within its HIDE_TIME of 0.5 s.
      if (m_menuScript)
        m_menuScript->Invoke("InvokeNewLevelUnlockFX", 0.3f, [menu = m_menuScript] { menu->InvokeNewLevelUnlockFX(); });
      return;
    case 2:
      // Only "yes" clears this mark; after "no" it stays set and the popup can be announced again.
      if (progress) progress->SetNewLocationUnlocked(0);
      HidePopup();
      if (m_menuScript && m_menuScript->m_pageType == Menu::PAGE_TYPE::LOCATION_SELECTION)
        m_menuScript->LocationUnlockFX();
      return;
    case 5:
      if (m_menuScript) m_menuScript->UnlockLevelSet();
      HidePopup();
      return;
    case 6:
      if (progress) progress->SetMementoPicked(0);
      HidePopup();
      return;
    case 8: QuitGame(); return;
    case 3:
    case 4:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14: HidePopup(); return;
    default: return;
  }
}

void PopupWindow::QuitGame() {
  // Progress is flushed before the engine is told to quit.
  if (GameProgress* progress = m_gameProgressScript.get()) progress->Flush();
  engine().Quit();
}

void PopupWindow::OnClickNo() {
  if (AudioManagerMenu* sounds = AudioManagerMenu::Instance(engine())) sounds->PlayBtnClick();
  HidePopup();
}

void PopupWindow::OnClickAddCoins() {
  HidePopup();
  Invoke("OnClickAchievPlusCoins", 0.15f, [this] {
    if (m_menuScript) m_menuScript->OnClickAchievPlusCoins();
  });
}

}  // namespace lk
