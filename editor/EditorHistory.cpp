// Undo and redo over the board's text, one step per edit.
#include "editor/EditorHistory.h"

namespace lk {

void EditorHistory::Reset(std::string board) {
  m_steps.assign(1, std::move(board));
  m_at = 0;
}

void EditorHistory::Note(const std::string& board) {
  if (!m_steps.empty() && m_steps[m_at] == board) return;
  m_steps.resize(m_steps.empty() ? 0 : m_at + 1);
  m_steps.push_back(board);
  if (m_steps.size() > kMaxSteps) m_steps.erase(m_steps.begin());
  m_at = m_steps.size() - 1;
}

std::optional<std::string> EditorHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  return m_steps[--m_at];
}

std::optional<std::string> EditorHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  return m_steps[++m_at];
}

}  // namespace lk
