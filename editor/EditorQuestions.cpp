// The editor's questions before something is lost or hidden: a board with changes not yet saved
// before New, Load or closing the window, and a save that would hide a shipped level or replace
// another level of the player's. A question holds the editor until it is answered.
#include <cctype>
#include <filesystem>

#include "board/LevelWriter.h"
#include "editor/EditorTool.h"
#include "editor/LevelName.h"
#include "engine/core/Engine.h"
#include "engine/imgui/DebugUi.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"

namespace lk {

namespace fs = std::filesystem;

void EditorTool::Ask(std::string text, std::string yes, std::function<void()> onYes) {
  m_question = Question{std::move(text), std::move(yes), std::move(onYes), engine().GetClock().FrameCount()};
}

void EditorTool::MarkBoardSaved() { m_savedBoard = WriteLevelFile(DescribeLevel()); }

bool EditorTool::HasUnsavedChanges() const { return m_levelLoaded && WriteLevelFile(DescribeLevel()) != m_savedBoard; }

void EditorTool::UnlessChangesAreLost(const std::string& action, std::function<void()> then) {
  if (!HasUnsavedChanges()) {
    then();
    return;
  }
  const std::string name = m_strLevelFile == "?" ? "this new level" : m_strLevelFile;
  Ask("The changes to " + name + " are not saved and will be lost.", action, std::move(then));
}

bool EditorTool::MayCloseWindow() {
  if (m_question || !HasUnsavedChanges()) return !m_question;
  UnlessChangesAreLost("Quit", [this] { engine().Quit(); });
  return false;
}

bool EditorTool::IsShippedLevel(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(fs::path(resources().AssetsDir()) / "levels" / (name + ".txt"), ec);
}

namespace {

/// The question before saving a board that cannot be won with every star ("" when it can).
std::string UnwinnableQuestion(const CheckVerdict& verdict) {
  if (verdict.Winnable()) return "";
  std::string why = verdict.reason.empty() ? "" : " (" + verdict.reason + ")";
  switch (verdict.outcome) {
    case CheckVerdict::Outcome::Solvable: {
      std::string best = verdict.Headline();
      best[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(best[0])));
      return "No win of this board collects every star: it is " + best + why + ". Save it anyway?";
    }
    case CheckVerdict::Outcome::NoSolution: return "This board cannot be won" + why + ". Save it anyway?";
    case CheckVerdict::Outcome::GaveUp:
      return "The check gave up after " + CountText(verdict.boards) +
             " boards: this board may not be won. Save it anyway?";
    case CheckVerdict::Outcome::CannotCheck: break;
  }
  return "This board cannot be checked" + why + ". Save it anyway?";
}

}  // namespace

void EditorTool::SaveAfterAsking() {
  if (!LevelNameProblem(m_strLevelFile, LEVEL_NAME_MAX_CHARS).empty() || m_strDirLevels.empty()) {
    if (SaveGameToFile()) m_acceptingLevelNameForSave = false;  // refused with its reason
    return;
  }
  if (m_afterCheck) return;  // saving already, once the check is done
  if (!CurrentVerdict()) ShowMessage("Checking the board before saving it...", false);
  CheckBoard([this](const CheckVerdict& verdict) {
    if (!m_acceptingLevelNameForSave) return;
    if (std::string question = UnwinnableQuestion(verdict); !question.empty())
      Ask(question, "Save anyway", [this] { SaveAfterAskingAboutTheName(); });
    else
      SaveAfterAskingAboutTheName();
  });
}

void EditorTool::SaveAfterAskingAboutTheName() {
  const std::string& name = m_strLevelFile;
  auto save = [this] {
    if (SaveGameToFile()) m_acceptingLevelNameForSave = false;
  };
  std::error_code ec;
  const bool playersCopy = fs::is_regular_file(LevelFilePath(m_strDirLevels, name), ec);
  if (!playersCopy && IsShippedLevel(name)) {
    Ask(name + " is a shipped level: your copy will be played instead of it", "Save", save);
  } else if (playersCopy && name != m_strNameBeforeEntry) {
    Ask("There is a level named " + name + " already: replace it with this board?", "Replace", save);
  } else {
    save();
  }
}

void EditorTool::DrawQuestion(eng::DebugUi& ui) {
  if (!m_question) return;
  const eng::Color amber{1.0f, 0.82f, 0.23f, 1};
  // The answers are buttons of the panel itself: a click on its text cannot bring the panel in
  // front of them, and they take clicks as soon as the panel is on screen.
  ui.BeginPanel("Question", {40, 330}, 460);
  ui.PanelText(m_question->text, amber);
  const bool yesClicked = ui.PanelButton(m_question->yes, {70, 80, 150, 36});
  const bool noClicked = ui.PanelButton("Cancel", {240, 80, 150, 36});
  ui.EndPanel();
  // The key that opened the question (Return in a name field) does not answer it.
  const bool fresh = m_question->askedInFrame == engine().GetClock().FrameCount();
  const bool yes = yesClicked || (!fresh && input().GetKeyDown(eng::Key::Return));
  const bool no = noClicked || (!fresh && input().GetKeyDown(eng::Key::Back));
  if (yes) {
    std::function<void()> onYes = std::move(m_question->onYes);
    m_question.reset();
    onYes();
  } else if (no) {
    m_question.reset();
  }
}

}  // namespace lk
