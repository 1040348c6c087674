// Test play from the editor: the board is parked under the controller (which survives the scene
// change), the game scene plays the board as it stands (written to a private temporary file), and,
// while recording, every accepted battery tap is counted into runs that become the level's hints.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "board/Game.h"
#include "board/LevelWriter.h"
#include "editor/EditorTool.h"
#include "engine/core/Engine.h"
#include "engine/core/ReplaceFile.h"
#include "engine/resources/Resources.h"
#include "progress/SharedState.h"

namespace lk {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTestPlayFile = "board.txt";
}  // namespace

void EditorTool::ParentAllGOs() {
  eng::GameObject& self = gameObject();
  auto park = [&self](const eng::Ref<eng::GameObject>& object) {
    if (object && object->Parent() != &self) object->SetParent(&self, true);
  };
  for (const ObjectList* list :
       {&m_listCells,      &m_listBatteries,   &m_listCharge,        &m_listNode,       &m_listBlockers2,
        &m_listBlockers4,  &m_listCollectable, &m_listCageOnly,      &m_listEmptyNode,  &m_listLoneStatic,
        &m_listLoneVary,   &m_listInsStatic,   &m_listInsVary,       &m_listCondSingle, &m_listCondFiller,
        &m_listCondTrans,  &m_listCondBend,    &m_listCondBendPoint, &m_listCondFace,   &m_listSemiSingle,
        &m_listSemiFiller, &m_listSemiTrans,   &m_listSemiBody})
    for (const auto& object : *list) park(object);
  for (const auto* object : {&m_bulbGO, &m_buttonGO, &m_cageGO, &m_gridGO}) park(*object);
}

void EditorTool::PlayLevel() {
  if (!m_levelLoaded) return;
  // The game plays the board as it stands, saved or not, from a file of the editor's own.
  std::string error;
  const std::string file = WriteTestPlayFile(error);
  if (file.empty()) {
    ShowMessage("Cannot play the board: " + error, true);
    if (m_hintsRecording) HintsRecordingStop();
    m_simulation = false;
    return;
  }
  DeselectSelectedGO();
  ParentAllGOs();
  Shared(engine()).m_strLevelToPlay = file;
  engine().LoadScene("game");
}

std::string EditorTool::WriteTestPlayFile(std::string& error) {
  if (m_testPlayDir.empty()) {
    // A private folder of a fresh name, so that nothing else can plant or read the file.
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    std::string pattern = ((ec ? fs::path("/tmp") : temp) / "lumenknot-play-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error = std::string("no folder for it: ") + std::strerror(errno);
      return "";
    }
    m_testPlayDir = pattern;
  }
  if (!eng::ReplaceFileInFolder(m_testPlayDir, kTestPlayFile, WriteLevelFile(DescribeLevel()), error)) return "";
  return m_testPlayDir + "/" + kTestPlayFile;
}

void EditorTool::RemoveTestPlayFile() {
  if (m_testPlayDir.empty()) return;
  std::error_code ec;
  fs::remove_all(m_testPlayDir, ec);
  m_testPlayDir.clear();
}

void EditorTool::HIntsRecordingStart() {
  m_hintsBeforeRecording = m_listHints;
  m_hintsLastBatteryTappedIndex = -1;
  m_hintsTotalTapCount = 0;
  m_hintsCurrentTapCount = 0;
  m_listHints.clear();
  m_hintsRecording = true;
}

void EditorTool::HintsRecordingStop() {
  if (m_hintsLastBatteryTappedIndex != -1) HintAddToList(m_hintsLastBatteryTappedIndex, m_hintsCurrentTapCount);
  m_hintsLastBatteryTappedIndex = -1;
  m_hintsCurrentTapCount = 0;
  m_hintsRecording = false;
  // A recording left without a single tap keeps the hints the level had.
  if (m_hintsTotalTapCount == 0) m_listHints = m_hintsBeforeRecording;
}

void EditorTool::HintAddToList(int batteryIndex, int tapCount) { m_listHints.push_back({batteryIndex, tapCount}); }

void EditorTool::HintUpdateTapCount(int batteryIndex) {
  ++m_hintsTotalTapCount;
  if (batteryIndex == m_hintsLastBatteryTappedIndex) {
    ++m_hintsCurrentTapCount;
    return;
  }
  if (m_hintsLastBatteryTappedIndex != -1) HintAddToList(m_hintsLastBatteryTappedIndex, m_hintsCurrentTapCount);
  m_hintsLastBatteryTappedIndex = batteryIndex;
  m_hintsCurrentTapCount = 1;
}

void EditorTool::TestPlayStarted() { gameObject().SetActive(false); }

void EditorTool::TestPlayEnded() {
  if (m_hintsRecording) HintsRecordingStop();
  m_simulation = false;
  gameObject().SetActive(true);
}

}  // namespace lk
