// The check's own thread: started with a copy of the board's text, joined when its verdict is taken.
#include "editor/BoardCheckRun.h"

namespace lk {

BoardCheckRun::~BoardCheckRun() {
  if (m_thread.joinable()) m_thread.join();
}

bool BoardCheckRun::Start(std::string levelText) {
  if (Running()) return false;
  if (m_thread.joinable()) m_thread.join();  // finished, its verdict not taken: replaced
  m_board = std::move(levelText);
  m_done = false;
  m_thread = std::thread([this, text = m_board, limits = m_limits] {
    m_verdict = CheckLevelText(text, limits);
    m_done = true;
  });
  return true;
}

std::optional<CheckVerdict> BoardCheckRun::TakeVerdict() {
  if (!m_thread.joinable() || !m_done) return std::nullopt;
  m_thread.join();
  return std::move(m_verdict);
}

}  // namespace lk
