// The in-game HUD as the board controller sees it: the pause flag, the timer and star displays,
// the hint button, and the scoreboards shown when a level ends. The board only talks to it
// through these operations; what the player sees of each one is drawn by the HUD's own pieces.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class UiImage;
}

namespace lk {

class MenuIngame : public eng::Component {
 public:
  static MenuIngame* Instance;
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

  void HideHUD() { m_hudHidden = true; }
  void ShowScoreboardWon(int stars);
  void ShowScoreboardLost(int charge, int enemy);
  void UpdateTimerDisplay(int timeLeft, int totalTime);
  void UpdateStarsHUD(int stars) { m_starsShown = stars; }
  void UpdateChargerDisplay(int chargers) { m_chargersShown = chargers; }
  void DestroyHintsBtn() { m_hintsBtnState = "destroyed"; }
  void DisableHintsBtn() { m_hintsBtnState = "disabled"; }
  void AnimateHintsButton(const std::string& trigger) { m_hintsBtnTrigger = trigger; }
  /// Starts the level over (the same level file).
  void RestartGame();
  /// After a tutorial level: on to the next level after a short pause.
  void OnClickNextLeveDelayed();

  /// The lost scoreboard (hidden while playing) and its picture of the cause of the loss.
  eng::Ref<eng::GameObject> m_scoreBoardLost_GO;
  eng::Ref<eng::UiImage> m_gameLost;

  bool m_gamePaused = false;
  bool m_hudHidden = false;
  /// What the scoreboard shows: "" while playing, else "won" or "lost".
  std::string m_scoreboard;
  int m_scoreboardStars = 0;
  int m_scoreboardCharge = 0;
  int m_scoreboardEnemy = 0;
  int m_timerLeft = 0;
  int m_timerTotal = 0;
  int m_starsShown = 0;
  int m_chargersShown = 0;
  std::string m_hintsBtnState = "enabled";
  std::string m_hintsBtnTrigger;
};

}  // namespace lk
