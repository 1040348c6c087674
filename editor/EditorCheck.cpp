// The editor's Check: the solver asked whether the board as it stands can be won (on a thread of
// its own, so the editor stays responsive), its verdict shown under the tool bar, and "Use as
// hints" that makes the shortest win in both ways the level's hints.
#include <cctype>
#include <utility>

#include "board/LevelWriter.h"
#include "editor/EditorTool.h"
#include "engine/imgui/DebugUi.h"

namespace lk {

namespace {

const eng::Color kWon{0.55f, 1.0f, 0.6f, 1};
const eng::Color kPartly{1.0f, 0.82f, 0.23f, 1};
const eng::Color kLost{1.0f, 0.45f, 0.45f, 1};
const eng::Color kQuiet{0.78f, 0.78f, 0.86f, 1};

}  // namespace

std::string EditorTool::BoardToCheck() const {
  LevelDescription level = DescribeLevel();
  level.hints.clear();
  level.hintsLineFromFile.clear();
  return WriteLevelFile(level);
}

const CheckVerdict* EditorTool::CurrentVerdict() const {
  return m_verdict && m_levelLoaded && m_verdictBoard == BoardToCheck() ? &*m_verdict : nullptr;
}

void EditorTool::CheckBoard(std::function<void(const CheckVerdict&)> then) {
  if (!m_levelLoaded) return;
  if (then) m_afterCheck = std::move(then);
  if (const CheckVerdict* verdict = CurrentVerdict()) {
    if (auto after = std::exchange(m_afterCheck, nullptr)) after(*verdict);
    return;
  }
  // A check of an earlier board still running is followed by one of this board (PollCheck).
  if (m_checkRun.Running()) {
    m_checkAgain = true;
    return;
  }
  m_checkRun.Start(BoardToCheck());
  m_checkStartedAt = Time();
}

void EditorTool::PollCheck() {
  std::optional<CheckVerdict> verdict = m_checkRun.TakeVerdict();
  if (!verdict) return;
  m_verdict = std::move(*verdict);
  m_verdictBoard = m_checkRun.Board();
  const bool again = std::exchange(m_checkAgain, false);
  if (!m_afterCheck && !again) return;
  if (!CurrentVerdict()) {
    m_checkRun.Start(BoardToCheck());  // the board changed while it was checked
    m_checkStartedAt = Time();
    return;
  }
  if (m_afterCheck) std::exchange(m_afterCheck, nullptr)(*m_verdict);
}

void EditorTool::UseVerdictAsHints() {
  const CheckVerdict* verdict = CurrentVerdict();
  if (!verdict || verdict->hints.empty()) return;
  m_listHints.clear();
  int taps = 0;
  for (size_t i = 0; i + 1 < verdict->hints.size(); i += 2) {
    HintAddToList(verdict->hints[i], verdict->hints[i + 1]);
    taps += verdict->hints[i + 1];
  }
  ShowMessage("Hints set: the shortest win both ways, " + std::to_string(taps) + " taps", false);
}

void EditorTool::DrawCheck(eng::DebugUi& ui, bool withButtons) {
  const CheckVerdict* verdict = CurrentVerdict();
  const bool running = m_checkRun.Running();
  if (withButtons) {
    if (ui.Button("Check", {210, 60, 64, 30}, m_levelLoaded)) CheckBoard();
    if (verdict && !verdict->hints.empty() && ui.Button("Use as hints", {282, 60, 96, 30})) UseVerdictAsHints();
  }

  constexpr float kLine = 140, kReasonLine = 160;
  if (running) {
    const int seconds = static_cast<int>(Time() - m_checkStartedAt);
    ui.Badge(seconds < 1 ? "Checking the board..." : "Checking the board... " + std::to_string(seconds) + " s",
             {270, kLine}, kQuiet);
    return;
  }
  if (!verdict) return;
  const eng::Color color = verdict->Winnable()                                   ? kWon
                           : verdict->outcome == CheckVerdict::Outcome::Solvable ? kPartly
                                                                                 : kLost;
  ui.Badge(verdict->Headline(), {270, kLine}, color);
  std::string detail = verdict->reason;
  if (!verdict->hintsProblem.empty())
    detail += (detail.empty() ? "No hints: " : "; no hints: ") + verdict->hintsProblem;
  if (detail.empty()) return;
  detail[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(detail[0])));
  ui.Badge(detail, {270, kReasonLine}, kQuiet);
}

}  // namespace lk
