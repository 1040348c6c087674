// Test play from the editor: the board is parked under the controller (which survives the scene
// change), the game scene plays the level file of the board's name, and, while recording, every
// accepted battery tap is counted into runs that become the level's hints.
#include "board/Game.h"
#include "editor/EditorTool.h"
#include "editor/LevelName.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"

namespace lk {

void EditorTool::ParentAllGOs() {
  eng::GameObject& self = gameObject();
  auto park = [&self](const eng::Ref<eng::GameObject>& object) {
    if (object && object->Parent() != &self) object->SetParent(&self, true);
  };
  for (const ObjectList* list : {&m_listCells, &m_listBatteries, &m_listCharge, &m_listNode, &m_listBlockers2,
                                 &m_listBlockers4, &m_listCollectable, &m_listCageOnly, &m_listEmptyNode,
                                 &m_listLoneStatic, &m_listLoneVary, &m_listInsStatic, &m_listInsVary,
                                 &m_listCondSingle, &m_listCondFiller, &m_listCondTrans, &m_listCondBend,
                                 &m_listCondBendPoint, &m_listCondFace, &m_listSemiSingle, &m_listSemiFiller,
                                 &m_listSemiTrans, &m_listSemiBody})
    for (const auto& object : *list) park(object);
  for (const auto* object : {&m_bulbGO, &m_buttonGO, &m_cageGO, &m_gridGO}) park(*object);
}

void EditorTool::PlayLevel() {
  if (!m_levelLoaded) return;
  // The game plays the level's file: a board that was never saved has none to play.
  if (!LevelNameProblem(m_strLevelFile, LEVEL_NAME_MAX_CHARS).empty() ||
      resources().FileFor("Levels/" + m_strLevelFile).empty()) {
    ShowMessage("Save the level before playing it", true);
    m_hintsRecording = false;
    m_simulation = false;
    return;
  }
  DeselectSelectedGO();
  ParentAllGOs();
  Game::m_strLevelToPlay = m_strLevelFile;
  engine().LoadScene("game");
}

void EditorTool::HIntsRecordingStart() {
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
