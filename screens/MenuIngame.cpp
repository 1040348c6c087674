#include "screens/MenuIngame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiImage.h"
#include "text_audio/LocalisationManager.h"

namespace lk {

MenuIngame* MenuIngame::Instance = nullptr;

void MenuIngame::ShowScoreboardWon(int stars) {
  m_scoreboard = "won";
  m_scoreboardStars = stars;
}

void MenuIngame::ShowScoreboardLost(int charge, int enemy) {
  m_scoreboard = "lost";
  m_scoreboardCharge = charge;
  m_scoreboardEnemy = enemy;
  if (m_scoreBoardLost_GO) m_scoreBoardLost_GO->SetActive(true);
  if (!m_gameLost) return;
  // Only the timer's picture exists so far; the other causes keep the card's title alone.
  const LocalisationManager* texts = LocalisationManager::Instance(scene());
  const bool timeUp = charge == -1 && enemy == 0 && texts;
  if (timeUp) m_gameLost->image = texts->GetLanguageString() + "/Game/timeUp";
  m_gameLost->gameObject().SetActive(timeUp);
}

void MenuIngame::UpdateTimerDisplay(int timeLeft, int totalTime) {
  m_timerLeft = timeLeft;
  m_timerTotal = totalTime;
}

void MenuIngame::RestartGame() { engine().LoadScene("game"); }

void MenuIngame::OnClickNextLeveDelayed() {
  Invoke("OnClickNextLevel", 1.5f, [this] { engine().LoadScene(engine().HasScene("menu") ? "menu" : "game"); });
}

}  // namespace lk
