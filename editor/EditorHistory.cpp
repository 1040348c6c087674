// Undo and redo over the board's text and hints, one step per edit.
#include "editor/EditorHistory.h"

namespace lk {

void EditorHistory::Reset(Step step) {
  m_steps.assign(1, std::move(step));
  m_at = 0;
}

void EditorHistory::Note(Step step) {
  if (!m_steps.empty() && m_steps[m_at] == step) return;
  m_steps.resize(m_steps.empty() ? 0 : m_at + 1);
  m_steps.push_back(std::move(step));
  if (m_steps.size() > kMaxSteps) m_steps.erase(m_steps.begin());
  m_at = m_steps.size() - 1;
}

std::optional<EditorHistory::Step> EditorHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  return m_steps[--m_at];
}

std::optional<EditorHistory::Step> EditorHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  return m_steps[++m_at];
}

}  // namespace lk
