// The menu's start, its button conventions, the main and location pages and the back key.
#include "screens/Menu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "progress/UnlockManager.h"
#include "screens/ChargeMenu.h"
#include "screens/PageMotion.h"
#include "screens/PopupWindow.h"
#include "screens/Tips.h"
#include "text_audio/AudioManagerMenu.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {

/// The squash of a common button: down and back up over the button delay.
eng::Routine Wobble(const eng::Component& owner, eng::Ref<eng::GameObject> button, float time) {
  float elapsed = 0;
  while (elapsed < time) {
    elapsed = std::min(elapsed + owner.DeltaTime(), time);
    // The ref is resolved anew in every frame because the button may be destroyed while the
    // routine waits. The scale dips to 0.88 at half time.
    if (eng::GameObject* b = button.get()) b->SetLocalScale(1.0f - 0.12f * std::sin(elapsed / time * 3.14159265f));
    co_await eng::NextFrame();
  }
  // Sets the scale to exactly 1, which the rounded sine above does not guarantee.
  if (eng::GameObject* b = button.get()) b->SetLocalScale(1.0f);
}

}  // namespace

// Looked up on each call and possibly null, so callers check the result.
AudioManagerMenu* Menu::Sounds() const { return AudioManagerMenu::Instance(engine()); }
LocalisationManager* Menu::Texts() const { return LocalisationManager::Instance(scene()); }

// An empty ref is ignored, which lets callers switch optional parts without checks of their own.
void Menu::SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

// Collects the helpers by object name before Start needs them. A holder that is not found leaves
// its ref empty, and the users of these refs test for that.
void Menu::Awake() {
  if (eng::GameObject* holder = scene().FindAnywhere("GameProgress"))
    m_gameProgressScript = holder->GetRef<GameProgress>();
  if (eng::GameObject* holder = scene().FindAnywhere("UnlockManager"))
    m_unlockManagerScript = holder->GetRef<UnlockManager>();
  if (eng::GameObject* holder = scene().FindAnywhere("PopupWindow")) m_popup = holder->GetRef<PopupWindow>();
  if (eng::GameObject* holder = scene().FindAnywhere("Tips")) m_tipsScript = holder->GetRef<Tips>();
}

// Applies the saved state, then opens one of four pages: settings on the first launch, the main
// page on a normal start, or the location or level page when coming back from a game.
void Menu::Start() {
  GameProgress* progress = m_gameProgressScript.get();
  // Tall screens: the totals panel narrows so that it keeps clear of the corners' buttons.
  const float ratio =
      engine().ScreenHeight() > 0 ? static_cast<float>(engine().ScreenWidth()) / engine().ScreenHeight() : 0;
  // Height over width; 2.1667 stands in when the screen size is not known.
  const float x = ratio == 0 ? 2.1667f : 1.0f / ratio;
  // Only the width shrinks. At 1080 by 2340 x is 2.1667 and the scale is 1 - 0.4655 * 0.3867,
  // about 0.82.
  if (x > 16.0f / 9.0f && m_achievements_GO)
    m_achievements_GO->SetLocalScale(eng::Vec2{1.0f - 0.46547723f * (x - 1.78f), 1.0f});
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayCurtainSlide();
  m_pageType = PAGE_TYPE::MAIN;
  SetAchievementValues();
  // Comes before ShowLevelSetLocks so that the locks are drawn from the state after this check.
  if (m_unlockManagerScript) m_unlockManagerScript->CheckUnlockAll();
  ShowLevelSetLocks();
  ShowStarterPackButton();
  if (progress && Sounds()) {
    if (progress->GetSfxStatus() == 0) Sounds()->SetSfxPlayerStatus(0);
    if (progress->GetMusicStatus() != 0)
      Sounds()->PlayMusic();
    else
      Sounds()->SetMusicPlayerStatus(0);
  }
  ShowSoundSwitches();
  SetLanguage(progress ? progress->GetLanguage() : 0);
  // Missing progress counts as a later launch. That is why progress can be used without a check
  // after this block returns.
  if (!progress || progress->GetFirstRunToSettings() != 0) {
    SetShown(m_maskLanguageSelectGO, false);
    SetShown(m_maskBackButtonGO, false);
    SetShown(m_settingsButtonsRaycastBlockerGO, false);
    if (!Shared(engine()).bFromGame) {
      ShowMenu();
    } else {
      // Cleared as soon as it is read, so the next start of the menu does not take this branch
      // again.
      Shared(engine()).bFromGame = false;
      if (progress && progress->GetNewLocationUnlocked() == 1) {
        ShowLocationSelection();
      } else {
        // The level page stands without the menu background, the same state that OnLocationClick
        // reaches through DisableBG.
        SetShown(m_BG_GO, false);
        ShowLevelSelection();
      }
    }
    return;
  }
  // Marked before the page opens, so the first launch counts even if the player leaves from there.
  progress->SetFirstRunToSettings(1);
  ShowSettingsFirstLaunch();
  Invoke("ActivateLangaugeSelectMasks", 0.5f, [this] { ActivateLangaugeSelectMasks(); });
}

void Menu::Update() {
  if (input().GetKeyDown(eng::Key::Back)) OnBackKey();
  if (m_stripTarget >= 0 && m_locStrip) {
    eng::ScrollList* strip = m_locStrip.get();
    const float step = STRIP_SNAP_SPEED * DeltaTime();
    const float now = strip->Offset();
    // When the rest of the way fits into one step the target itself is taken. The strip therefore
    // neither overshoots nor swings around it, and the equality test below is sure to succeed.
    const float next =
        std::fabs(m_stripTarget - now) <= step ? m_stripTarget : now + std::copysign(step, m_stripTarget - now);
    strip->SetOffset(next);
    // -1 means no glide is running; real targets start at 0, so the two cannot be confused.
    if (next == m_stripTarget) m_stripTarget = -1;
  }
  // The dots are refreshed on every third frame only, so they may lag the strip briefly;
  // StillUntil allows for that.
  if (clock().FrameCount() % 3 == 0) UpdatePageDots();
  if (m_pageType == PAGE_TYPE::LEVEL_SELECTION) UpdateTileLayers();
}

// 0 asks for the next frame at once, kStillForever says that nothing here will change by itself.
// New per-frame work in Update needs a condition here too.
double Menu::StillUntil() const {
  // The strip glides on, or its dot has yet to follow it; the level page's tile layers follow
  // their lists in every frame.
  if ((m_stripTarget >= 0 && m_locStrip) || DotForStrip() != m_activeDot) return 0;
  return m_pageType == PAGE_TYPE::LEVEL_SELECTION ? 0 : kStillForever;
}

// ---- Buttons ----

void Menu::EnableRaycasterAfter(float enableDelay) {
  if (eng::TapReceiver* taps = m_rayCaster.get()) taps->SetEnabled(false);
  // Drops the timer of an earlier press, which would otherwise switch taps back on before this
  // press has had its full delay.
  CancelInvoke("EnableRaycaster");
  Invoke("EnableRaycaster", enableDelay, [this] {
    if (eng::TapReceiver* taps = m_rayCaster.get()) taps->SetEnabled(true);
  });
}

// Locks taps and plays the click. The wobble lasts INVOKE_BUTTON_DELAY, the same time InvokeAction
// waits, so the page changes as the button springs back. A null button gets the sound and the lock
// only.
void Menu::ClickCommonAction(eng::GameObject* btn) {
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  EnableRaycasterAfter(RAYCASTER_DELAY);
  if (btn) StartRoutine("Wobble", Wobble(*this, btn->Self(), INVOKE_BUTTON_DELAY));
}

// The name is the key under which CancelInvoke can find the pending call.
void Menu::InvokeAction(const std::string& name, void (Menu::*action)()) {
  Invoke(name, INVOKE_BUTTON_DELAY, [this, action] { (this->*action)(); });
}

// ---- Main page ----

void Menu::MoveCharactersToMain() {
  for (ChargeMenu* c : {m_redChargeScript.get(), m_blueChargeScript.get()})
    if (c) {
      // Made active before the glide is started, since other pages may have hidden the character.
      c->gameObject().SetActive(true);
      c->MoveToMainPosition();
    }
}

void Menu::MoveCharactersToLocation() {
  for (ChargeMenu* c : {m_redChargeScript.get(), m_blueChargeScript.get()})
    if (c) c->MoveToLocationPosition();
}

void Menu::MoveCharactersToStore() {
  for (ChargeMenu* c : {m_redChargeScript.get(), m_blueChargeScript.get()})
    if (c) c->MoveToStorePosition();
}

void Menu::ShowMenu() {
  m_pageType = PAGE_TYPE::MAIN;
  TriggerMotion(m_animBottomPan.get(), "in");
  // Off and on again, so that whatever runs on activation starts afresh even if the button was
  // already showing.
  SetShown(m_btnPlayMain_GO, false);
  SetShown(m_btnPlayMain_GO, true);
  MoveCharactersToMain();
}

void Menu::SetAchievementValues() {
  const GameProgress* progress = m_gameProgressScript.get();
  if (!progress || !m_achievements_GO) return;
  // Writes one total into the panel; a path or text that is missing is skipped and the others are
  // still filled.
  auto put = [&](const char* path, int value) {
    if (eng::GameObject* o = m_achievements_GO->FindPath(path))
      if (auto* text = o->GetComponent<eng::UiText>()) text->text = std::to_string(value);
  };
  put("stars/Text", progress->GetTotalStarsCollected());
  put("trophy/Text", progress->GetTotalTrophiesCollected());
  put("coins/Text", progress->GetTotalCoinsCollected());
}

// The characters set off at once while the pages wait for the button delay, so the glide overlaps
// the button's squash.
void Menu::OnStartClick() {
  ClickCommonAction(m_btnPlayMain_GO.get());
  MoveCharactersToLocation();
  InvokeLocUIFX_ON(0.2f);
  InvokeAction("InvokeOnStartClick", &Menu::InvokeOnStartClick);
}

void Menu::InvokeOnStartClick() {
  m_pageType = PAGE_TYPE::LOCATION_SELECTION;
  TriggerMotion(m_animBottomPan.get(), "out");
  TriggerMotion(m_animAchPan.get(), "in");
  TriggerMotion(m_animLocBottomPan.get(), "in");
  TriggerMotion(m_animLocSelect.get(), "in");
  SetShown(m_bulbGUIFX_GO, false);
}

void Menu::InvokeLocUIFX_ON(float delay) {
  Invoke("LocUIFX_ON", delay, [this] { SetShown(m_locUI_FX_GO, true); });
}

void Menu::SetLocUIFX_OFF() {
  // Without this a start still pending would bring the effects back after the page has been left.
  CancelInvoke("LocUIFX_ON");
  SetShown(m_locUI_FX_GO, false);
}

// ---- Location page ----

void Menu::ShowLocationSelection() {
  SetShown(m_bulbGUIFX_GO, false);
  TriggerMotion(m_animAchPan.get(), "in");
  m_pageType = PAGE_TYPE::LOCATION_SELECTION;
  TriggerMotion(m_animLocSelect.get(), "in");
  TriggerMotion(m_animLocBottomPan.get(), "in");
  MoveCharactersToLocation();
  SetLocContentPos(m_gameProgressScript ? m_gameProgressScript->GetLocationsUnlocked() : 1);
}

void Menu::SetLocContentPos(int location) {
  // Ends a running glide, or Update would pull the strip away from the position set here.
  m_stripTarget = -1;
  m_stripLocation = std::clamp(location, 1, LOCATIONS);
  if (eng::ScrollList* strip = m_locStrip.get())
    strip->SetOffset(LOCATION_SPACING * static_cast<float>(m_stripLocation - 1));
}

// The content moves left as the strip scrolls on, so x falls while the offset grows.
float Menu::LocContentX() const { return m_locStrip ? m_locContentX[0] - m_locStrip->Offset() : m_locContentX[0]; }

int Menu::LocationShown() {
  const float offset = m_locStrip ? m_locStrip->Offset() : 0;
  // Rounds to the nearest page and counts from 1: an offset of 1.6 spacings rounds to 2 and gives
  // location 3.
  return std::clamp(static_cast<int>(std::lround(offset / LOCATION_SPACING)) + 1, 1, LOCATIONS);
}

void Menu::SnapStrip() {
  // A short swipe still turns one page, the way the finger went; a long drag lands where it ends.
  int target = LocationShown();
  // Distance from the page where the strip last rested, positive when scrolled towards higher
  // locations.
  const float moved =
      (m_locStrip ? m_locStrip->Offset() : 0) - LOCATION_SPACING * static_cast<float>(m_stripLocation - 1);
  // Applies only when the drag ended nearest to the page it began on. From location 3, a move
  // forward beyond SWIPE_DISTANCE but short of half a spacing gives 4, and the same move back
  // gives 2; the clamp below holds it at the ends.
  if (target == m_stripLocation && std::fabs(moved) > SWIPE_DISTANCE) target += moved > 0 ? 1 : -1;
  m_stripLocation = std::clamp(target, 1, LOCATIONS);
  m_stripTarget = LOCATION_SPACING * static_cast<float>(m_stripLocation - 1);
}

int Menu::DotForStrip() const {
  const float x = LocContentX();
  // Searches from the last dot down and takes the first threshold that x has reached. This relies
  // on the positions falling as the index rises; dot 0 is what remains.
  for (int j = 6; j >= 1; --j)
    if (x <= m_loc_dot_pos[j]) return j;
  return 0;
}

void Menu::UpdatePageDots() {
  const int dot = DotForStrip();
  if (dot == m_activeDot) return;
  // A negative index means that no dot is lit yet, so there is none to put out.
  if (m_activeDot >= 0) SetShown(m_loc_dot[m_activeDot], false);
  SetShown(m_loc_dot[dot], true);
  m_activeDot = dot;
}

void Menu::OnLocationClick(int location) {
  const GameProgress* progress = m_gameProgressScript.get();
  // A locked location only brings up the popup; the page, the effects and the strip stay as they
  // are.
  if (progress && progress->GetLocationsUnlocked() < location) {
    if (m_popup) m_popup->ShowPopup(3);
    return;
  }
  SetLocUIFX_OFF();
  EnableRaycasterAfter(RAYCASTER_DELAY);
  // Delayed so that the background remains behind the pages while they change over. Going back
  // earlier has to cancel it.
  Invoke("DisableBG", 0.8f, [this] { SetShown(m_BG_GO, false); });
  if (AudioManagerMenu* sounds = Sounds()) sounds->PlayBtnClick();
  m_pageType = PAGE_TYPE::LEVEL_SELECTION;
  m_locationSelected = location;
  // The tiles are set up for the location before the page fades in.
  ActivateLevelsForLocation(location);
  TriggerMotion(m_levelSelection.get(), "fade_in");
  TriggerMotion(m_animLocSelect.get(), "out");
  SetLevelMarkerAndContentPosition();
}

void Menu::OnBackClick() {
  ClickCommonAction(nullptr);
  Invoke("OnBackClick", INVOKE_BUTTON_DELAY, [this] {
    // Tested when the delay has passed, not at the press, so it acts on the page that is current
    // by then.
    if (m_pageType == PAGE_TYPE::LOCATION_SELECTION)
      OnBackLocationClick();
    else
      OnBackLevelSelectionClick();
  });
}

// Reverses InvokeOnStartClick: the three location panels go out, the main page comes in and the
// bulb effects return.
void Menu::OnBackLocationClick() {
  m_pageType = PAGE_TYPE::MAIN;
  ShowMenu();
  TriggerMotion(m_animAchPan.get(), "out");
  TriggerMotion(m_animLocBottomPan.get(), "out");
  TriggerMotion(m_animLocSelect.get(), "out");
  SetLocUIFX_OFF();
  SetShown(m_bulbGUIFX_GO, true);
}

void Menu::OnBackLevelSelectionClick() {
  m_pageType = PAGE_TYPE::LOCATION_SELECTION;
  // If the player returns within 0.8 seconds, the pending call would hide the background that is
  // shown again here.
  CancelInvoke("DisableBG");
  SetShown(m_BG_GO, true);
  TriggerMotion(m_levelSelection.get(), "fade_out");
  TriggerMotion(m_animLocSelect.get(), "in");
  // Returns the strip to the location whose levels were open, not to the newest one.
  SetLocContentPos(m_locationSelected);
  InvokeLocUIFX_ON(0.2f);
  MoveCharactersToLocation();
}

void Menu::OnClickExit() {
  ClickCommonAction(nullptr);
  // Brings up the same popup, number 8, as the back key on the main page.
  Invoke("InvokeOnClickExit", INVOKE_BUTTON_DELAY, [this] {
    if (m_popup) m_popup->ShowPopup(8);
  });
}

void Menu::LocationUnlockFX() {
  Invoke("LocationUnlockFX", 0.1f, [this] {
    if (AudioManagerMenu* sounds = Sounds()) sounds->PlayLocationUnlock();
    // The location is read when the delay ends, so the effect lands on the page the strip shows at
    // that moment.
    PlayUnlockEffect(m_locStrip
                         ? m_locStrip->gameObject().FindPath("content/location_" + std::to_string(LocationShown()))
                         : nullptr);
  });
}

// ---- The back key ----

void Menu::OnBackKey() {
  // Whatever lies over the pages is closed first, one layer per press: popup, then starter pack,
  // then the later page. Only when none is open does the key reach the page below.
  if (m_popup && m_popup->m_isVisible) {
    m_popup->HidePopup();
    return;
  }
  if (IsStarterPackPopupOpen()) {
    OnClickStarterPackClose();
    return;
  }
  if (m_laterPageOpen) {
    HideLaterPage();
    return;
  }
  // The handlers are called directly, so the key skips the click sound and the delay that
  // OnBackClick adds.
  switch (m_pageType) {
    case PAGE_TYPE::MAIN:
      if (m_popup) m_popup->ShowPopup(8);
      break;
    case PAGE_TYPE::LOCATION_SELECTION: OnBackLocationClick(); break;
    case PAGE_TYPE::LEVEL_SELECTION: OnBackLevelSelectionClick(); break;
    case PAGE_TYPE::SETTINGS:
      m_firstRunToSettingsPage = false;
      InvokeHideSettings();
      break;
    case PAGE_TYPE::STORE: InvokeHideStore(); break;
    case PAGE_TYPE::CREDITS: OnCreditsClickCancel(); break;
    case PAGE_TYPE::RESET: OnResetClickCancel(); break;
    case PAGE_TYPE::RESTORE: OnRestoreClickCancel(); break;
    case PAGE_TYPE::OBJECTIVE_SELECTION: OnObjectivesCancelled(); break;
    case PAGE_TYPE::MONET: InvokeHideMonet(); break;
  }
}

}  // namespace lk
