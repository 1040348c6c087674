// MenuIngame: the interface of the game scene. During play the heads-up display (the level's
// stars, the hint and charger buttons with their counts, the pause button, the countdown of a
// timed level); the pause page with the sound and music switches; the scoreboard at the end of a
// level, won (the stars of each objective, the totals, the reward bar and its coin piles) or lost
// (a picture of what happened); the offers of a rewarded video. The board talks to it through
// the operations below; its canvas is laid out in screens/MenuIngameLayout.cpp.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class UiButton;
class UiImage;
class UiText;
class TapReceiver;
class Engine;
}  // namespace eng

namespace lk {

class Game;
class GameProgress;
class AudioManagerIngame;
class LocalisationManager;

class MenuIngame : public eng::Component {
 public:
  enum class ScoreBoard_Enemy { TIMER = 0, STRING = 1, INSULATOR = 2, LONE_CHARGE = 3 };
  /// The in-game menu of the engine's running game scene, or null.
  static MenuIngame* Instance(const eng::Engine& engine);

  static constexpr float PROGRESS_BAR_SPEED = 0.05f;
  static constexpr float RAYCASTER_DELAY = 0.6f;
  const float INVOKE_BUTTON_DELAY = 0.25f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  /// The HUD it built goes with it: the HUD's buttons call it.
  void OnDestroy() override;

  // --- Called by the board and the pieces ---
  void UpdateStarsHUD(int starsCollected);
  void UpdateTimerDisplay(int timeLeft, int totalTime);
  void UpdateHintsDisplay(int hintsLeft);
  void UpdateChargerDisplay(int chargerLeft);
  void UpdateTotalChargerBy(int voltsToAdd);
  void EnableChargerBtn();
  void DisableChargerBtn();
  void DisableHintsBtn();
  void AnimateHintsButton(const std::string& strAnim);
  void DestroyHintsBtn();
  void HideHUD();
  void ShowScoreboardWon(int starsCollected);
  void ShowScoreboardLost(int charge, int enemy);
  /// After a tutorial level: acts as the next-level button 2 s after the win.
  void OnClickNextLeveDelayed();
  /// Reloads the level (as the pause page's replay).
  void RestartGame();
  void ShowVideoCharge();
  void ShowVideoHint();
  void ShowVideoContinue(int enemy);
  /// True (once per attempt) when a loss to this enemy is first offered a continue: the board
  /// then waits with the loss until the player answers.
  bool OffersContinue(int enemy);

  // --- Button handlers ---
  void OnPauseClick();
  void InvokeOnPauseClick();
  void OnResumeClick();
  void OnReplayClick();
  void OnMenuClick();
  void OnScoreboardMenuClick();
  void InvokeOnMenuClick();
  void OnAudioClick();
  void OnMusicClick();
  void OnClickObjective(int objective);
  void OnClickScoreboardPlay();
  void OnClickScoreboardReplay();
  void InvokeOnClickScoreboardPlay();
  void OnClickNextLevel();
  void InvokeOnClickNextLevel();
  void OnClickRateYes();
  void OnClickRateNo();
  /// The review service opened the store page: the player is not asked again.
  void askForReviewWillOpenMarketEvent();
  void OnClickVideoChargeYes();
  void OnClickVideoChargeNo();
  void OnClickVideoHintYes();
  void OnClickVideoHintNo();
  void OnClickVideoContinueYes();
  void OnClickVideoContinueNo();
  /// The buy buttons of the charger and hint offers: 6 chargers, 5 hints from the store.
  void OnClickBuyCharge();
  void OnClickBuyHints();
  // --- Callbacks of the rewarded-video service ---
  void VideoAdChargeFinishedSuccess();
  void VideoAdChargeFinishedFail();
  void VideoAdHintsFinishedSuccess();
  void VideoAdHintsFinishedFail();
  void VideoAdFinishedSuccess();
  void VideoAdFinishedFail();

  /// The coins a newly earned star pays (see progress/WinRecord.h).
  static int GetCoinsToAddBy(int currentObjective, int progressMarker);

  /// The pause page is open: the board, the timer and the tutorial ignore input and stop counting.
  bool m_gamePaused = false;
  bool m_scoreBoardShown = false;
  /// What the scoreboard shows: "" while playing, "won" or "lost".
  std::string m_scoreboard;
  int m_starsCollected = 0;
  int m_currentMode = 0;
  /// The hint button's animation: "prompt" (a slow pulse that draws the eye) or "idle".
  std::string m_hintsAnimation = "idle";
  bool m_triggeredByAds = false;

  // The interface's objects (built by BuildCanvas).
  eng::Ref<eng::GameObject> m_canvas;
  eng::Ref<eng::TapReceiver> m_rayCaster;
  eng::Ref<eng::GameObject> m_starsHud_GO;
  std::array<eng::Ref<eng::GameObject>, 3> m_hudStars;
  eng::Ref<eng::GameObject> m_hints_GO, m_charger_GO, m_btnPause_GO;
  eng::Ref<eng::UiText> m_hintsText, m_chargerText;
  eng::Ref<eng::GameObject> m_timerGO;
  eng::Ref<eng::UiText> m_timerText;
  eng::Ref<eng::UiImage> m_timerFillerImage;
  eng::Ref<eng::GameObject> m_animBlackscreen, m_pause, m_btnResume_GO, m_btnReplayPause_GO, m_btnMenuPause_GO;
  eng::Ref<eng::GameObject> m_audioRedline, m_musicRedline, m_audioBtn, m_musicBtn;
  eng::Ref<eng::GameObject> m_gameEnd, m_achievements_GO, m_gameLost_GO, m_curtain, m_gameTitle_GO;
  eng::Ref<eng::UiImage> m_gameLost;
  eng::Ref<eng::UiText> m_txtLevelNum, m_txtGameLost, m_starsTotalHeader, m_coinsTotalHeader, m_trophiesTotalHeader;
  std::array<eng::Ref<eng::GameObject>, 3> m_btnObjective, m_objectivePanel, m_catSelected;
  eng::Ref<eng::GameObject> m_modeUnlock_Colored_GO, m_modeUnlock_Timer_GO, m_catBG_GO;
  std::array<eng::Ref<eng::GameObject>, 3> m_starsCoins;
  eng::Ref<eng::GameObject> m_trophy_anim, m_partyPaperFX_GO;
  /// The glow that rides on the filling reward bar, and the light sweeping over a won scoreboard.
  eng::Ref<eng::GameObject> m_starFxAchiev_GO, m_glintFXScoreboard_GO;
  eng::Ref<eng::GameObject> m_btnNext, m_btnMenu, m_btnPlay, m_btnReplay;
  eng::Ref<eng::GameObject> m_videoCharge_GO, m_videoHint_GO, m_videoContinue_GO;
  eng::Ref<eng::UiText> m_txtWatchVideo, m_videoContinueTxt;
  eng::Ref<eng::GameObject> m_rateGame_GO, m_rateNoNetwork_GO;
  eng::Ref<eng::UiText> m_txtRateHeader, m_txtRateDesc;

 private:
  void BuildCanvas();
  void BuildScoreboard(eng::GameObject* root);
  void BuildOffers(eng::GameObject* root);
  void BuildRatingPrompt(eng::GameObject* root);
  // The rating prompt (screens/MenuIngameRating.cpp).
  /// Levels 5, 8, 11, 14 ... under the general objective, while the player has not answered.
  bool RatingPromptWanted() const;
  void KeepOrRemoveRatingPrompt();
  void CheckAskForReview();
  void RemoveRatingPrompt();
  Game* Board() const;
  GameProgress* Progress() const;
  AudioManagerIngame* Sounds() const;
  LocalisationManager* Texts() const;

  void ClickCommonAction(eng::GameObject* button);
  void BlockTaps();
  eng::Routine ButtonWobble(eng::Ref<eng::GameObject> button);
  /// Closes the curtain and opens the scene 1 s later.
  void LeaveThroughCurtain(const std::string& scene);
  /// Until the menu exists, "menu" is the game scene on the highest level the player has open.
  void OpenMenuOrHighestLevel();
  void SetPaused(bool paused);
  /// The charger button went down: a charger to drag, or the offer of one when none is left.
  void OnChargerPressed();
  /// The hint button: the hints, or the offer of one when none is left and a video can be shown.
  void OnHintsPressed();
  bool VideoAvailable();
  /// True when the store's billing sells now (never on the desktop, always with --services test).
  bool ProductsForSale();
  /// Shows the watch and buy buttons of a charger or hint offer that can be used now.
  void ShowOfferChoices(eng::GameObject* offer, int productNum);
  /// Asks the store for a product of a charger or hint offer; once it is granted the offer goes.
  void BuyFromOffer(int productNum, eng::Ref<eng::GameObject> offer);
  /// An offer answered: it goes, and the dimming layer with it.
  void CloseOffer(eng::GameObject* offer);
  void ApplyStoredSwitches();
  bool ObjectiveOpen(int objective) const;

  // Scoreboard (screens/MenuIngameScoreboard.cpp).
  void InvokeScoreBoardWon();
  void SetCurrentObjectiveProgress();
  void ShowRewardPieces(eng::GameObject* panel, int stars);
  void HighlightCategory(int objective);
  eng::Routine OpenObjectives();
  eng::Routine AnimateObjectivesReward(int previous, int stars, eng::Ref<eng::GameObject> panel);
  eng::Routine UpdateTotalCoinsStarsByObjective(int star);
  void SetLevelLabel();
  // The scoreboard's effects (screens/MenuIngameEffects.cpp).
  void ShowConfetti();
  /// The star effect on the played objective's bar: on at its filling edge, or off.
  void StarEffect(eng::GameObject* panel, bool on);
  void MoveStarEffect(float fill);
  eng::Routine SpinStarEffect();
  eng::Routine Glint();
  /// A star (of the HUD or a reward panel) or a badge arrives big and settles.
  void PopIn(eng::GameObject* piece);
  /// The pieces of a star just earned on a reward panel pop in.
  void PopNewPieces(eng::GameObject* panel, int star);
  /// A coin pile or the trophy flies from where it is to a totals' icon and shrinks as it goes.
  eng::Routine FlyToTotals(eng::Ref<eng::GameObject> flier, eng::Vec2 target, float seconds);
  /// A totals' number grows and settles as it changes.
  void Bump(eng::UiText* header);

  /// The stored results of the level's three objectives and the totals when the level was won,
  /// read before the win was recorded: the scoreboard draws from them.
  std::array<int, 3> m_resultsBefore{0, 0, 0};
  int m_starsBefore = 0, m_coinsBefore = 0, m_trophiesBefore = 0;
  bool m_chargerWasPressed = false;
  bool m_continueOffered = false;
};

}  // namespace lk
