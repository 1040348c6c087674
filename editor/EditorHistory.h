// The editor's undo and redo: the board as its level file's text after every edit, newest last,
// with the hints as the editor holds them then (its recorded list and the file's HINTS line).
// A step is noted whenever the board or its hints differ from the step it stands on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lk {

class EditorHistory {
 public:
  /// One step: the board's text and the editor's hints at that moment.
  struct Step {
    std::string board;
    /// The recorded hints (battery index, tap count); when empty the file's line stands.
    std::vector<std::pair<int, int>> hints;
    std::string hintsLineFromFile;
    bool operator==(const Step&) const = default;
  };

  /// The most steps kept; the oldest go first.
  static constexpr size_t kMaxSteps = 1000;

  /// Starts again from this step (a new level, a level loaded): nothing to undo.
  void Reset(Step step);
  /// The board as it is now: a new step when it differs from the current one (the steps that
  /// could have been redone are dropped).
  void Note(Step step);
  /// The step to go back to, or nothing when there is no earlier step.
  std::optional<Step> Undo();
  /// The step undone last, or nothing when there is none.
  std::optional<Step> Redo();
  bool CanUndo() const { return m_at > 0; }
  /// The steps that can be undone one after another.
  size_t UndoCount() const { return m_at; }
  bool CanRedo() const { return m_at + 1 < m_steps.size(); }

 private:
  std::vector<Step> m_steps;
  size_t m_at = 0;
};

}  // namespace lk
