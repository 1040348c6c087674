// The editor's undo and redo: the board as its level file's text after every edit, newest last.
// A step is noted whenever the board differs from the step it stands on, whatever made the edit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lk {

class EditorHistory {
 public:
  /// The most steps kept; the oldest go first.
  static constexpr size_t kMaxSteps = 1000;

  /// Starts again from this board (a new level, a level loaded): nothing to undo.
  void Reset(std::string board);
  /// The board as it is now: a new step when it differs from the current one (the steps that
  /// could have been redone are dropped).
  void Note(const std::string& board);
  /// The board to go back to, or nothing when there is no earlier step.
  std::optional<std::string> Undo();
  /// The board undone last, or nothing when there is none.
  std::optional<std::string> Redo();
  bool CanUndo() const { return m_at > 0; }
  /// The steps that can be undone one after another.
  size_t UndoCount() const { return m_at; }
  bool CanRedo() const { return m_at + 1 < m_steps.size(); }

 private:
  std::vector<std::string> m_steps;
  size_t m_at = 0;
};

}  // namespace lk
