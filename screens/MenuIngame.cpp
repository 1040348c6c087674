#include "screens/MenuIngame.h"

#include "engine/core/Engine.h"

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
