// The game scene's interface: its start, the HUD's operations, the pause page, the back key and
// the ways out of the scene. The scoreboard is in MenuIngameScoreboard.cpp, the video offers in
// MenuIngameOffers.cpp, the canvas in MenuIngameLayout.cpp.
#include "screens/MenuIngame.h"

#include <algorithm>
#include <cmath>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/TapReceiver.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "progress/TimerValues.h"
#include "progress/WinRecord.h"
#include "screens/PageMotion.h"
#include "text_audio/AudioManagerIngame.h"
#include "text_audio/LanguageFolders.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

// Runs the game scene's interface from its first frame to the load of the next scene. Awake builds
// the canvas and fills it from the stored progress, and Start opens the curtain and brings in the
// HUD parts that suit the level and objective. Button handlers share one opening step (click
// sound, blocked taps, wobble), and several put off their real action until the wobble is over.
// The back key and the application's pause skip that step and call the delayed halves directly.
// The ways out meet in LeaveThroughCurtain, which closes the curtain before it loads a scene, and
// the choice of level and objective travels between scenes in the shared state.
MenuIngame* MenuIngame::Instance(const eng::Engine& engine) { return engine.Registered<MenuIngame>(); }

namespace {

// Does nothing for a null button or for an object without a UiButton, so callers can pass a part
// that has already been destroyed.
void SetInteractable(eng::GameObject* button, bool on) {
  if (!button) return;
  if (auto* b = button->GetComponent<eng::UiButton>()) b->interactable = on;
}

}  // namespace

Game* MenuIngame::Board() const { return scene().FindComponent<Game>("Game"); }
GameProgress* MenuIngame::Progress() const { return GameProgress::Instance(engine()); }
AudioManagerIngame* MenuIngame::Sounds() const { return AudioManagerIngame::Instance(engine()); }
LocalisationManager* MenuIngame::Texts() const { return LocalisationManager::Instance(scene()); }

int MenuIngame::GetCoinsToAddBy(int currentObjective, int progressMarker) {
  // The lk:: prefix picks the free function of the same name; without it the method would call
  // itself forever.
  return lk::GetCoinsToAddBy(currentObjective, progressMarker);
}

// The canvas must be built before anything below it runs, because the display updates and the
// stored switches write straight into its texts and images.
void MenuIngame::Awake() {
  engine().Register(*this);
  BuildCanvas();
  // The lost scoreboard's title is one of the texts the localisation manager fills.
  if (LocalisationManager* texts = Texts()) texts->m_txtGameLost = m_txtGameLost;
  if (GameProgress* progress = Progress()) {
    UpdateHintsDisplay(progress->GetHintsLeft());
    UpdateChargerDisplay(progress->GetBatteryCharger());
  }
  ApplyStoredSwitches();
}

void MenuIngame::ApplyStoredSwitches() {
  // The sound manager obeys the stored switches itself when it starts; the page shows them.
  GameProgress* progress = Progress();
  if (!progress) return;
  // A stored status of 0 means switched off, which is when the strike-through line shows.
  m_audioRedline->SetActive(progress->GetSfxStatus() == 0);
  m_musicRedline->SetActive(progress->GetMusicStatus() == 0);
}

// The HUD is a scene object separate from this component, so it has to be destroyed explicitly.
void MenuIngame::OnDestroy() {
  if (eng::GameObject* hud = m_canvas.get()) scene().Destroy(hud);
}

void MenuIngame::Start() {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayCurtainSlide();
  if (GameProgress* progress = Progress()) {
    m_starsTotalHeader->text = std::to_string(progress->GetTotalStarsCollected());
    m_trophiesTotalHeader->text = std::to_string(progress->GetTotalTrophiesCollected());
    m_coinsTotalHeader->text = std::to_string(progress->GetTotalCoinsCollected());
  }
  // The curtain that closed over the last scene opens, and the HUD comes in.
  if (auto* curtain = m_curtain->GetComponent<PageMotion>()) {
    curtain->ShowAtRest();
    curtain->SetTrigger("out");
  }
  // Levels numbered 0 or below are played without the star HUD, so it is hidden at once instead of
  // sliding in.
  if (Shared(engine()).m_currentLevel > 0)
    TriggerMotion(m_starsHud_GO.get(), "in");
  else
    m_starsHud_GO->SetActive(false);
  for (auto* button : {&m_hints_GO, &m_btnPause_GO, &m_charger_GO})
    if (*button) TriggerMotion(button->get(), "in");
  // Objectives 2 and 3 use another star picture; objective 1 keeps the one the canvas was built
  // with.
  if (Shared(engine()).m_currentObjective == 2 || Shared(engine()).m_currentObjective == 3)
    for (auto& star : m_hudStars)
      if (auto* image = star->GetComponent<eng::UiImage>()) image->image = "Sprites/UI/StarHUD/redBlueStarFill";
  // Only objective 3 is played against the clock, so the timer slides in for that one alone.
  if (Shared(engine()).m_currentObjective == 3) {
    TriggerMotion(m_timerGO.get(), "in");
    // Full until the countdown's first second passes.
    m_timerText->text = std::to_string(TimerValues::ForLevel(Shared(engine()).m_currentLevel));
    m_timerFillerImage->fillAmount = 1;
  }
  KeepOrRemoveRatingPrompt();
}

// --- The HUD ---

void MenuIngame::UpdateStarsHUD(int starsCollected) {
  // The count picks the slot at count - 1, so 0 or 4 would index outside the three HUD stars. Only
  // the newest star is shown, so the method has to be called once for each star won.
  if (starsCollected < 1 || starsCollected > 3) return;
  eng::GameObject* star = m_hudStars[starsCollected - 1].get();
  star->SetActive(true);
  PopIn(star);  // it lands in its slot
}

void MenuIngame::UpdateTimerDisplay(int timeLeft, int totalTime) {
  m_timerText->text = std::to_string(timeLeft);
  // The casts keep the fraction: 15 of 60 seconds gives 0.25, where integer division would give 0.
  // A total of 0 leaves the dial empty instead of dividing by zero.
  m_timerFillerImage->fillAmount = totalTime > 0 ? static_cast<float>(timeLeft) / static_cast<float>(totalTime) : 0;
}

void MenuIngame::UpdateHintsDisplay(int hintsLeft) {
  // A negative count is shown as 0; the stored number is not touched.
  if (m_hintsText) m_hintsText->text = std::to_string(std::max(hintsLeft, 0));
}

void MenuIngame::UpdateChargerDisplay(int chargerLeft) {
  m_chargerText->text = std::to_string(chargerLeft);
  // A non-zero charge switches the button on, but 0 does not switch it off: that is left to
  // DisableChargerBtn.
  if (chargerLeft != 0) EnableChargerBtn();
}

void MenuIngame::UpdateTotalChargerBy(int voltsToAdd) {
  GameProgress* progress = Progress();
  if (!progress) return;
  progress->AddBatteryChargerBy(voltsToAdd);
  // The total is read back from the progress, so the display shows what was really stored.
  UpdateChargerDisplay(progress->GetBatteryCharger());
}

void MenuIngame::EnableChargerBtn() { SetInteractable(m_charger_GO.get(), true); }
void MenuIngame::DisableChargerBtn() { SetInteractable(m_charger_GO.get(), false); }
void MenuIngame::DisableHintsBtn() { SetInteractable(m_hints_GO.get(), false); }

void MenuIngame::AnimateHintsButton(const std::string& strAnim) {
  if (!m_hints_GO) return;
  m_hintsAnimation = strAnim;
  // "prompt" draws the eye to the button with a slow pulse; "idle" calms it.
  if (strAnim == "prompt") {
    // The button is passed as a parameter, which the coroutine keeps in its own frame; a capture
    // would die with the temporary lambda. The loop ends by itself once the button is destroyed.
    StartRoutine("HintsPrompt", [](eng::Ref<eng::GameObject> button) -> eng::Routine {
      for (float t = 0; button; t += 1.0f / 60.0f) {
        // The scale swings between 0.92 and 1.08. Time advances by a fixed sixtieth per frame, so
        // one pulse takes about 75 frames.
        float s = 1.0f + 0.08f * std::sin(t * 5.0f);
        button->SetLocalScale({s, s});
        co_await eng::NextFrame();
      }
    }(m_hints_GO));
  } else if (strAnim == "idle") {
    StopRoutine("HintsPrompt");
    // The pulse may be stopped at any point of its swing, so the scale is put back to 1.
    m_hints_GO->SetLocalScale(1.0f);
  }
}

void MenuIngame::DestroyHintsBtn() {
  if (m_hints_GO) scene().Destroy(m_hints_GO.get());
}

void MenuIngame::HideHUD() {
  for (auto* object : {&m_starsHud_GO, &m_hints_GO, &m_btnPause_GO, &m_charger_GO, &m_timerGO})
    if (*object) TriggerMotion(object->get(), "out");
}

// --- Buttons ---

void MenuIngame::BlockTaps() {
  m_rayCaster->SetEnabled(false);
  Invoke("EnableRaycaster", RAYCASTER_DELAY, [this] { m_rayCaster->SetEnabled(true); });
}

void MenuIngame::ClickCommonAction(eng::GameObject* button) {
  // The next button makes no click sound on levels numbered 0 or below.
  const bool quietNext = button == m_btnNext.get() && Shared(engine()).m_currentLevel <= 0;
  if (AudioManagerIngame* sounds = Sounds(); sounds && !quietNext) sounds->PlayBtnClick();
  BlockTaps();
  if (button) StartRoutine("ButtonWobble", ButtonWobble(button->Self()));
}

eng::Routine MenuIngame::ButtonWobble(eng::Ref<eng::GameObject> button) {
  const eng::Vec2 start = button->LocalScale();
  const eng::Vec2 squashed{start.x + 0.13f, start.y - 0.13f};
  const float half = INVOKE_BUTTON_DELAY * 0.5f;
  for (int leg = 0; leg < 2; ++leg) {
    for (float elapsed = 0; elapsed < half;) {
      // Capped at the leg's length, so t ends at exactly 1 and each leg reaches its full target
      // even when a frame runs long.
      elapsed = std::min(elapsed + DeltaTime(), half);
      // The button can be destroyed between two frames, so it is checked again after each wait.
      if (!button) co_return;
      float t = elapsed / half;
      button->SetLocalScale(leg == 0 ? eng::Lerp(start, squashed, t) : eng::Lerp(squashed, start, t));
      co_await eng::NextFrame();
    }
  }
  if (button) button->SetLocalScale(start);
}

// --- The pause page ---

void MenuIngame::SetPaused(bool paused) {
  m_gamePaused = paused;
  TriggerMotion(m_animBlackscreen.get(), paused ? "in" : "out");
  TriggerMotion(m_pause.get(), paused ? "in" : "out");
}

void MenuIngame::OnPauseClick() {
  // One handler serves both pausing and resuming. The wobbling button is chosen before the next
  // call changes the pause state.
  ClickCommonAction(m_gamePaused ? m_btnResume_GO.get() : m_btnPause_GO.get());
  InvokeOnPauseClick();
}

// A toggle: while paused it resumes. Callers that only want to pause must check m_gamePaused
// first.
void MenuIngame::InvokeOnPauseClick() {
  if (m_gamePaused) {
    OnResumeClick();
    return;
  }
  SetPaused(true);
}

void MenuIngame::OnResumeClick() {
  TriggerMotion(m_pause.get(), "out");
  TriggerMotion(m_animBlackscreen.get(), "out");
  // The flag clears a moment later, so the tap that resumed does not reach the board.
  Invoke("InvokeSetUnPause", 0.1f, [this] { m_gamePaused = false; });
}

void MenuIngame::OnReplayClick() {
  ClickCommonAction(m_btnReplayPause_GO.get());
  Invoke("RestartGame", INVOKE_BUTTON_DELAY, [this] { RestartGame(); });
}

// Loads the same scene again without touching the shared level and objective, so the same game
// starts over.
void MenuIngame::RestartGame() {
  TriggerMotion(m_pause.get(), "out");
  LeaveThroughCurtain("game");
}

void MenuIngame::OnMenuClick() {
  ClickCommonAction(m_btnMenuPause_GO.get());
  Invoke("InvokeOnMenuClick", INVOKE_BUTTON_DELAY, [this] { InvokeOnMenuClick(); });
}

// Differs from OnMenuClick only in the button that wobbles; both end in InvokeOnMenuClick.
void MenuIngame::OnScoreboardMenuClick() {
  ClickCommonAction(m_btnMenu.get());
  Invoke("InvokeOnMenuClick", INVOKE_BUTTON_DELAY, [this] { InvokeOnMenuClick(); });
}

void MenuIngame::InvokeOnMenuClick() {
  const int language = Progress() ? Progress()->GetLanguage() : 0;
  // The logo is chosen by the player's language before the title is shown; without progress,
  // language 0 is used.
  if (auto* logo = m_gameTitle_GO->GetComponent<eng::UiImage>()) logo->image = LogoFolder(language) + "/Game/logo";
  m_gameTitle_GO->SetActive(true);
  LeaveThroughCurtain("menu");
}

void MenuIngame::OnAudioClick() {
  GameProgress* progress = Progress();
  if (!progress) return;
  const int v = progress->GetSfxStatus();
  // v is the status before the tap, so 1 means the sound is being switched off now and the line
  // must appear.
  m_audioRedline->SetActive(v == 1);
  {
    // The braces end the event object's life as soon as the new status is set, before the sound
    // manager is told.
    auto event = progress->BeginEvent();
    progress->SetSfxStatus(1 - v);
  }
  if (AudioManagerIngame* sounds = Sounds()) sounds->SetSfxPlayerStatus(1 - v);
}

void MenuIngame::OnMusicClick() {
  GameProgress* progress = Progress();
  if (!progress) return;
  const int v = progress->GetMusicStatus();
  {
    auto event = progress->BeginEvent();
    progress->SetMusicStatus(1 - v);
  }
  AudioManagerIngame* sounds = Sounds();
  if (sounds) sounds->SetMusicPlayerStatus(1 - v);
  m_musicRedline->SetActive(v == 1);
  // Switching on also has to start the music, and the player gets its new status before that.
  if (v != 1 && sounds) sounds->PlayMusic();
}

// --- Leaving the scene ---

void MenuIngame::LeaveThroughCurtain(const std::string& sceneName) {
  if (AudioManagerIngame* sounds = Sounds()) {
    sounds->FadeOutMusic();
    sounds->PlayCurtainSlide();
  }
  TriggerMotion(m_curtain.get(), "in");
  // The load waits a second while the curtain closes. The scene name is captured by copy, because
  // the reference parameter is gone by the time the action runs.
  Invoke("LoadScene", 1.0f, [this, sceneName] {
    // When the engine has no menu scene, the way to the menu leads into a level instead.
    if (sceneName == "menu" && !engine().HasScene("menu")) {
      OpenMenuOrHighestLevel();
      return;
    }
    engine().LoadScene(sceneName);
  });
}

void MenuIngame::OpenMenuOrHighestLevel() {
  // The level is held between 1 and MAX_LEVELS, and is 1 when there is no progress to ask.
  int level = Progress() ? std::clamp(Progress()->GetLevelsUnlocked(), 1, GameProgress::MAX_LEVELS) : 1;
  Shared(engine()).m_strLevelToPlay = std::to_string(level) + "_1";
  Shared(engine()).m_currentLevel = level;
  // Fifteen levels make a location: level 15 gives location 1, level 16 gives 2 and level 105
  // gives 7.
  Shared(engine()).m_currentLocation = (level - 1) / 15 + 1;
  Shared(engine()).m_currentObjective = 1;
  engine().LoadScene("game");
}

void MenuIngame::OnClickNextLevel() {
  ClickCommonAction(m_btnNext.get());
  Invoke("InvokeOnClickNextLevel", INVOKE_BUTTON_DELAY, [this] { InvokeOnClickNextLevel(); });
}

void MenuIngame::InvokeOnClickNextLevel() {
  // Set before leaving, so the flag is already up when the next scene starts.
  Shared(engine()).bFromGame = true;
  LeaveThroughCurtain("menu");
}

// After two seconds this acts as a full tap on the next button, wobble and blocked taps included.
void MenuIngame::OnClickNextLeveDelayed() {
  Invoke("OnClickNextLevel", 2.0f, [this] { OnClickNextLevel(); });
}

// --- The back key and the application's pause ---

void MenuIngame::Update() {
  // A finger that goes down on the charger button starts dragging a charger.
  const auto* charger = m_charger_GO ? m_charger_GO->GetComponent<eng::UiButton>() : nullptr;
  const bool pressed = charger && charger->IsPressed();
  if (pressed && !m_chargerWasPressed && !m_gamePaused) OnChargerPressed();
  // Remembered even while paused, so a finger already down when the pause ends does not start a
  // drag; it must be lifted and pressed again.
  m_chargerWasPressed = pressed;

  // The back key is ignored while the curtain is active, so it cannot start a second way out
  // during a scene change.
  if (!input().GetKeyDown(eng::Key::Back) || m_curtain->ActiveSelf()) return;
  Game* game = Board();
  // The first match wins: an open video offer is declined before the key can reach the scoreboard,
  // and pausing comes last, when nothing else is showing.
  if (m_videoCharge_GO->ActiveSelf())
    OnClickVideoChargeNo();
  else if (m_videoHint_GO->ActiveSelf())
    OnClickVideoHintNo();
  else if (game && game->Result().ContinueOfferShown())
    OnClickVideoContinueNo();
  else if (m_scoreBoardShown)
    InvokeOnMenuClick();
  else
    InvokeOnPauseClick();
}

void MenuIngame::OnApplicationPause(bool paused) {
  // The flag swallows a single call, whether it reports a pause or a return, and is then cleared.
  if (m_triggeredByAds) {
    m_triggeredByAds = false;
    return;
  }
  eng::Log(std::string("OnApplicationPause() : ") + (paused ? "True" : "False"));
  // The checks matter because InvokeOnPauseClick is a toggle: on an already paused game it would
  // resume. Coming back to the application does not resume; the pause page stays until the player
  // closes it.
  if (paused && !m_gamePaused && !m_scoreBoardShown) InvokeOnPauseClick();
}

}  // namespace lk
