// A check of the editor's board on a thread of its own, so that the editor keeps drawing and
// taking input while the solver searches; the verdict is picked up by the editor's frame.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "editor/BoardCheck.h"

namespace lk {

class BoardCheckRun {
 public:
  explicit BoardCheckRun(CheckLimits limits = {}) : m_limits(limits) {}
  /// Waits for a check still running (its searches are bounded by the limits).
  ~BoardCheckRun();
  BoardCheckRun(const BoardCheckRun&) = delete;
  BoardCheckRun& operator=(const BoardCheckRun&) = delete;

  /// Starts checking a level file's text; false while an earlier check still runs.
  bool Start(std::string levelText);
  bool Running() const { return m_thread.joinable() && !m_done; }
  /// A check runs, or its verdict waits to be taken.
  bool Pending() const { return m_thread.joinable(); }
  /// The verdict of the check started last, once it has finished (handed out once).
  std::optional<CheckVerdict> TakeVerdict();
  /// The text the check started last was started on.
  const std::string& Board() const { return m_board; }

 private:
  CheckLimits m_limits;
  std::string m_board;
  std::thread m_thread;
  std::atomic<bool> m_done{false};
  CheckVerdict m_verdict;  ///< written by the thread before m_done, read after it
};

}  // namespace lk
