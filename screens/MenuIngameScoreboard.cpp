// The scoreboard of the game scene: after a win, the stars of each objective with the reward bar,
// its coin piles and the trophy, the objectives a first win opens, and the choice of what to play
// next; after a loss, the picture of what happened. The win itself is recorded by the board in one
// transaction (progress/WinRecord.h); the scoreboard reads the store as it was before it.
#include <algorithm>

#include "board/Game.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "progress/GameProgress.h"
#include "screens/MenuIngame.h"
#include "screens/PageMotion.h"
#include "text_audio/AudioManagerIngame.h"
#include "text_audio/LanguageFolders.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

namespace {

// Shows the end of a game in two ways. A win first copies the stored results and totals, waits two
// seconds, draws the panels from that copy, and then lets routines fill the bar and count the
// totals up star by star; a loss is drawn at once, with a picture chosen by charge and enemy. The
// copies are shared by these routines and must be taken before the board records the win, or there
// would be no difference left to animate. Picking an objective afterwards only changes the shared
// choice, and the play or replay button turns it into a level name and leaves for the game scene.
eng::UiImage* FillerOf(eng::GameObject* panel) {
  eng::GameObject* filler = panel ? panel->FindPath("progress_bar/filler") : nullptr;
  return filler ? filler->GetComponent<eng::UiImage>() : nullptr;
}

// Where the totals' coin and trophy icons sit on the scoreboard (its own units, from its middle).
constexpr eng::Vec2 kCoinsIcon{-80, 500};
constexpr eng::Vec2 kTrophiesIcon{210, 500};

void SetTappable(eng::GameObject* button, bool on) {
  if (auto* b = button ? button->GetComponent<eng::UiButton>() : nullptr) b->interactable = on;
}

}  // namespace

// The tutorial levels are numbered 0 and -1, so the label is hidden for them; its text is set all
// the same. "Level" stands in when there are no texts.
void MenuIngame::SetLevelLabel() {
  const int level = Shared(engine()).m_currentLevel;
  m_txtLevelNum->gameObject().SetActive(level > 0);
  LocalisationManager* texts = Texts();
  m_txtLevelNum->text = (texts ? texts->m_strLevel : std::string("Level")) + " " + std::to_string(level);
}

void MenuIngame::ShowScoreboardWon(int starsCollected) {
  m_scoreBoardShown = true;
  m_scoreboard = "won";
  m_starsCollected = starsCollected;
  // Kept apart from the shared objective, which OnClickObjective overwrites: the rewards and the
  // replay button must go on referring to the objective just won.
  m_currentMode = Shared(engine()).m_currentObjective;
  // The board records the win right after this call: keep what the store holds before it.
  if (GameProgress* progress = Progress()) {
    // Objectives count from 1 and the array from 0, so objective 3 lands in m_resultsBefore[2].
    for (int k = 1; k <= 3; ++k)
      m_resultsBefore[k - 1] = progress->GetLevelProgressObjective(Shared(engine()).m_currentLevel, k);
    m_starsBefore = progress->GetTotalStarsCollected();
    m_coinsBefore = progress->GetTotalCoinsCollected();
    m_trophiesBefore = progress->GetTotalTrophiesCollected();
  }
  Invoke("InvokeScoreBoardWon", 2.0f, [this] { InvokeScoreBoardWon(); });
}

// Only switches pieces on, and the steps add up: 2 stars light the single piece of the first group
// and both of the second, three in all. It cannot take a star away again.
void MenuIngame::ShowRewardPieces(eng::GameObject* panel, int stars) {
  if (!panel) return;
  auto show = [panel](const char* path) {
    if (eng::GameObject* piece = panel->FindPath(path)) piece->SetActive(true);
  };
  if (stars >= 1) show("reward_1/reward_1_filled");
  if (stars >= 2) show("reward_2/reward_2_1_filled"), show("reward_2/reward_2_2_filled");
  if (stars >= 3)
    show("reward_3/reward_3_1_filled"), show("reward_3/reward_3_2_filled"), show("reward_3/reward_3_3_filled");
}

void MenuIngame::SetCurrentObjectiveProgress() {
  LocalisationManager* texts = Texts();
  for (int k = 0; k < 3; ++k) {
    eng::GameObject* panel = m_objectivePanel[k].get();
    const int result = m_resultsBefore[k];
    // Each star is a third of the bar, so a result of 2 fills 0.66666. The clamp keeps an odd
    // stored value within the bar.
    if (eng::UiImage* filler = FillerOf(panel))
      filler->fillAmount = std::clamp(static_cast<float>(result) * 0.33333f, 0.0f, 1.0f);
    ShowRewardPieces(panel, result);
    if (eng::GameObject* description = panel->FindChild("description"); description && texts) {
      const std::string* words[] = {&texts->m_strObjective1, &texts->m_strObjective2, &texts->m_strObjective3};
      description->GetComponent<eng::UiText>()->text = *words[k];
    }
  }
}

void MenuIngame::HighlightCategory(int objective) {
  for (int k = 0; k < 3; ++k) m_catSelected[k]->SetActive(k + 1 == objective);
}

void MenuIngame::InvokeScoreBoardWon() {
  ShowConfetti();
  SetLevelLabel();
  const int objective = m_currentMode;
  // A tutorial level is played with objective 0, which has no entry in the array; the range test
  // keeps the index from going below zero.
  const int previous = objective >= 1 && objective <= 3 ? m_resultsBefore[objective - 1] : 0;
  m_btnMenu->SetActive(false);
  SetCurrentObjectiveProgress();
  m_starsTotalHeader->text = std::to_string(m_starsBefore);
  m_coinsTotalHeader->text = std::to_string(m_coinsBefore);
  m_trophiesTotalHeader->text = std::to_string(m_trophiesBefore);
  TriggerMotion(m_gameEnd.get(), "in");
  TriggerMotion(m_animBlackscreen.get(), "in");
  TriggerMotion(m_achievements_GO.get(), "in");
  StartRoutine("Glint", Glint());
  // The flag is cleared as it is read, so the opening plays once. The two buttons are held shut
  // meanwhile, and OpenObjectives frees them one after the other.
  if (Shared(engine()).m_justUnlockedObjectives) {
    Shared(engine()).m_justUnlockedObjectives = false;
    SetTappable(m_btnObjective[1].get(), false);
    SetTappable(m_btnObjective[2].get(), false);
    StartRoutine("OpenObjectives", OpenObjectives());
  } else {
    // Objectives the player has not opened yet stay shut.
    for (int k = 2; k <= 3; ++k) SetTappable(m_btnObjective[k - 1].get(), ObjectiveOpen(k));
  }
  HighlightCategory(objective);
  // Outside 1 to 3 there is no panel to fill. The rating check is scheduled inside this routine,
  // so it is skipped as well.
  if (objective >= 1 && objective <= 3)
    StartRoutine("AnimateObjectivesReward",
                 AnimateObjectivesReward(previous, m_starsCollected, m_objectivePanel[objective - 1]));
  Invoke("ShowMenuButton", 1.0f, [this] { m_btnMenu->SetActive(true); });
}

// The first objective is always open; the second and third both need a level progress of at least
// 3.
bool MenuIngame::ObjectiveOpen(int objective) const {
  if (objective == 1) return true;
  GameProgress* progress = Progress();
  return progress && progress->GetLevelProgress(Shared(engine()).m_currentLevel) >= 3;
}

eng::Routine MenuIngame::OpenObjectives() {
  // The pairs hold pointers to the menu's own members, so nothing is copied. The wait stands at
  // the head of the loop: the second objective opens after half a second, the third after one
  // second.
  for (auto [button, badge] : {std::pair{&m_btnObjective[1], &m_modeUnlock_Colored_GO},
                               std::pair{&m_btnObjective[2], &m_modeUnlock_Timer_GO}}) {
    co_await eng::WaitSeconds(0.5f);
    SetTappable(button->get(), true);
    (*badge)->SetActive(true);
    PopIn(badge->get());
    if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  }
}

eng::Routine MenuIngame::AnimateObjectivesReward(int previous, int stars, eng::Ref<eng::GameObject> panel) {
  panel->SetActive(true);
  // Scheduled before the early return, so the rating check runs even when the win brought no new
  // star.
  Invoke("CheckAskForReview", 0.5f, [this] { CheckAskForReview(); });
  if (previous >= stars) co_return;
  int shown = previous;
  float d = 0;
  eng::UiImage* filler = FillerOf(panel.get());
  StarEffect(panel.get(), true);
  MoveStarEffect(static_cast<float>(shown) * 0.33333f);
  while (panel) {
    co_await eng::WaitSeconds(0.02f);
    // Tested after the wait, so the last star's fill stays on show for one more step before the
    // routine ends. With 1 star before and 3 now, the bar starts at 0.33333, passes stars 2 and 3,
    // and the next step ends it and has the effect switched off 0.6 seconds later.
    if (shown >= stars) {
      Invoke("StarEffectOff", 0.6f, [this] { StarEffect(nullptr, false); });
      co_return;
    }
    d += PROGRESS_BAR_SPEED;
    // d is the part of the next star already filled, so 1 star and d = 0.5 give about 0.5 of the
    // bar. On the step that completes the third star d is above 1, and the minimum keeps the bar
    // from running past full.
    const float fill = std::min((static_cast<float>(shown) + d) * 0.33333f, 1.0f);
    if (filler) filler->fillAmount = fill;
    MoveStarEffect(fill);
    if (d > 1) {
      ++shown;
      d = 0;
      ShowRewardPieces(panel.get(), shown);
      PopNewPieces(panel.get(), shown);
      // The star's number gives each routine a name of its own, as one star's coins may still be
      // on their way when the next star is reached.
      StartRoutine("UpdateTotalCoinsStarsByObjective " + std::to_string(shown),
                   UpdateTotalCoinsStarsByObjective(shown));
    }
  }
}

// Pops only the group of the star just reached, while ShowRewardPieces lights all groups up to it.
// The first group has a single piece with a shorter name; star 3 pops reward_3/reward_3_1_filled
// to reward_3/reward_3_3_filled.
void MenuIngame::PopNewPieces(eng::GameObject* panel, int star) {
  if (!panel) return;
  const std::string group = "reward_" + std::to_string(star) + "/";
  if (star == 1) PopIn(panel->FindPath("reward_1/reward_1_filled"));
  for (int piece = 1; star > 1 && piece <= star; ++piece)
    PopIn(panel->FindPath(group + "reward_" + std::to_string(star) + "_" + std::to_string(piece) + "_filled"));
}

eng::Routine MenuIngame::UpdateTotalCoinsStarsByObjective(int star) {
  eng::Ref<eng::GameObject> pile = m_starsCoins[std::clamp(star, 1, 3) - 1];
  if (star == 3) {
    // The last star flares the star effect once more.
    StarEffect(nullptr, false);
    StarEffect(m_objectivePanel[std::clamp(m_currentMode, 1, 3) - 1].get(), true);
  }
  pile->SetActive(true);
  AudioManagerIngame* sounds = Sounds();
  if (sounds) sounds->PlayCoinReward();
  GameProgress* progress = Progress();
  // The store already holds the win by now, so a total above the copy taken before it means that
  // this win earned a trophy. A repeated third star without one leaves both totals equal.
  const bool trophy = star == 3 && progress && progress->GetTotalTrophiesCollected() > m_trophiesBefore;
  if (trophy) {
    if (sounds) sounds->PlayTrophyWin();
    m_trophy_anim->SetActive(true);
    // The menu and the cup are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, while captures would go with the temporary lambda at the first
    // wait.
    StartRoutine("TrophyFlight", [](MenuIngame* self, eng::Ref<eng::GameObject> cup) -> eng::Routine {
      // The trophy jumps out big in the middle, holds a moment, then flies to its total.
      for (float t = 0; t < 0.4f && cup; t += self->DeltaTime()) {
        const float u = t / 0.4f;
        // The scale grows to 1.25 over the first 70 percent of the time (0.28 seconds) and settles
        // to 1 over the rest; at u = 0.85 it is 1.125.
        cup->SetLocalScale(u < 0.7f ? 1.25f * u / 0.7f : 1.25f - 0.25f * (u - 0.7f) / 0.3f);
        co_await eng::NextFrame();
      }
      if (!cup) co_return;
      cup->SetLocalScale(1);
      co_await eng::WaitSeconds(0.6f);
      co_await self->FlyToTotals(cup, kTrophiesIcon, 0.9f);
    }(this, m_trophy_anim));
  }
  co_await FlyToTotals(pile, kCoinsIcon, 0.8f);
  // From here on the copies serve as running counters for the header. They grow only once the
  // pile's flight has ended, by this star's coins and one star, so the steps of several stars add
  // up.
  m_coinsBefore += GetCoinsToAddBy(m_currentMode, star);
  m_coinsTotalHeader->text = std::to_string(m_coinsBefore);
  m_starsTotalHeader->text = std::to_string(++m_starsBefore);
  Bump(m_coinsTotalHeader.get());
  Bump(m_starsTotalHeader.get());
  if (trophy) {
    // The trophy flies in a routine of its own which nothing here awaits. This fixed wait stands
    // in for its landing, so a change to the flight's timing has to be matched here.
    co_await eng::WaitSeconds(1.2f);
    if (progress) m_trophiesTotalHeader->text = std::to_string(progress->GetTotalTrophiesCollected());
    Bump(m_trophiesTotalHeader.get());
  }
}

// Expects 1 to 3, as the number indexes the panels directly. Choosing the objective just played
// offers replay, another one offers play; for instance, after a win of objective 1, tapping 2
// swaps replay for play.
void MenuIngame::OnClickObjective(int objective) {
  if (AudioManagerIngame* sounds = Sounds()) sounds->PlayBtnClick();
  for (auto& panel : m_objectivePanel) panel->SetActive(false);
  m_objectivePanel[objective - 1]->SetActive(true);
  Shared(engine()).m_currentObjective = objective;
  HighlightCategory(objective);
  m_btnReplay->SetActive(objective == m_currentMode);
  m_btnPlay->SetActive(objective != m_currentMode);
}

void MenuIngame::OnClickScoreboardPlay() {
  ClickCommonAction(m_btnPlay.get());
  Invoke("InvokeOnClickScoreboardPlay", INVOKE_BUTTON_DELAY, [this] { InvokeOnClickScoreboardPlay(); });
}

// Ends in the same action as the play button, since OnClickObjective has already put the choice
// into the shared state; only the button that reacts differs.
void MenuIngame::OnClickScoreboardReplay() {
  ClickCommonAction(m_btnReplay.get());
  Invoke("InvokeOnClickScoreboardPlay", INVOKE_BUTTON_DELAY, [this] { InvokeOnClickScoreboardPlay(); });
}

void MenuIngame::InvokeOnClickScoreboardPlay() {
  // Objectives 2 and 3 share one board, so level 12 with objective 3 gives "12_2" and with
  // objective 1 "12_1". For a tutorial level the number is not positive and the name set by the
  // menu stays, which makes it load again.
  if (Shared(engine()).m_currentLevel > 0)
    Shared(engine()).m_strLevelToPlay = std::to_string(Shared(engine()).m_currentLevel) + "_" +
                                        std::to_string(std::min(Shared(engine()).m_currentObjective, 2));
  LeaveThroughCurtain("game");
}

// Runs without the delay of the win and reads no stored results. The charge is 1 or 2 for a lost
// charge and -1 when time runs out.
void MenuIngame::ShowScoreboardLost(int charge, int enemy) {
  m_scoreBoardShown = true;
  m_scoreboard = "lost";
  SetLevelLabel();
  AudioManagerIngame* sounds = Sounds();
  if (enemy != static_cast<int>(ScoreBoard_Enemy::TIMER) && sounds) sounds->PlayCageOpen();
  for (auto& button : m_btnObjective) button->SetActive(false);
  m_btnNext->SetActive(false);
  // Without the next level the two ways on share the bottom row.
  m_btnMenu->SetLocalPosition({-150, m_btnMenu->LocalPosition().y, 0});
  m_btnReplay->SetLocalPosition({150, m_btnReplay->LocalPosition().y, 0});
  m_catBG_GO->SetActive(false);
  m_glintFXScoreboard_GO->SetActive(false);
  TriggerMotion(m_gameEnd.get(), "in");
  TriggerMotion(m_animBlackscreen.get(), "in");
  TriggerMotion(m_achievements_GO.get(), "in");
  m_gameLost_GO->SetActive(true);
  m_txtGameLost->gameObject().SetActive(true);
  if (LocalisationManager* texts = Texts()) m_txtGameLost->text = texts->m_strGameLost;
  static const char* const pictures[2][3] = {
      {"GameLost/redChargeStringBreak", "GameLost/redChargeInsulator", "GameLost/blueLoneCharge"},
      {"GameLost/blueChargeStringBreak", "GameLost/blueChargeInsulator", "GameLost/redLoneCharge"}};
  // Both numbers count from 1 and index the table directly, so the range test must stay in front:
  // charge 2 with enemy 1 gives "GameLost/blueChargeStringBreak". A pair that fits neither branch
  // leaves the picture as it is.
  if ((charge == 1 || charge == 2) && enemy >= 1 && enemy <= 3) {
    m_gameLost->image = pictures[charge - 1][enemy - 1];
  } else if (charge == -1 && enemy == static_cast<int>(ScoreBoard_Enemy::TIMER)) {
    LocalisationManager* texts = Texts();
    // This picture is looked up by language folder, with English when there are no texts.
    m_gameLost->image = (texts ? texts->GetLanguageString() : std::string("English")) + "/Game/timeUp";
  }
}

}  // namespace lk
