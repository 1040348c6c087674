// The list of levels under the editor's load field: the player's levels and the shipped ones,
// narrowed to the names that hold what is typed; a click loads one, Up and Down choose one that
// Return then loads, and a typed name that no row is chosen for loads as it is.
#include <algorithm>

#include "editor/EditorTool.h"
#include "engine/imgui/DebugUi.h"
#include "engine/input/Input.h"

namespace lk {

namespace {
const eng::Color kQuiet{0.78f, 0.78f, 0.86f, 1};
}  // namespace

std::string EditorTool::ChosenLevel() const {
  if (m_levelListHighlight < 0 || m_levelListFilter != m_strLevelFileToLoad) return "";
  const std::vector<LevelListEntry> shown = FilterLevels(m_levelList, m_strLevelFileToLoad);
  return m_levelListHighlight < static_cast<int>(shown.size()) ? shown[static_cast<size_t>(m_levelListHighlight)].name
                                                               : "";
}

void EditorTool::DrawLoadList(eng::DebugUi& ui) {
  const std::vector<LevelListEntry> shown = FilterLevels(m_levelList, m_strLevelFileToLoad);
  if (m_levelListFilter != m_strLevelFileToLoad) {  // typing starts the choice again
    m_levelListFilter = m_strLevelFileToLoad;
    m_levelListHighlight = -1;
  }
  const int count = static_cast<int>(shown.size());
  const eng::Input& in = input();
  bool moved = false;
  if (in.GetKeyTyped(eng::Key::Down) && count > 0) {
    m_levelListHighlight = std::min(m_levelListHighlight + 1, count - 1);
    moved = true;
  }
  if (in.GetKeyTyped(eng::Key::Up) && m_levelListHighlight > 0) {
    --m_levelListHighlight;
    moved = true;
  }

  ui.Label("Your levels, then the shipped ones: click one, or Up / Down and Return", {20, 84}, kQuiet);
  // The list starts below the line of messages, which says why a name did not load.
  if (count == 0) {
    ui.Label("No level's name holds \"" + m_strLevelFileToLoad + "\"", {200, 130}, kQuiet);
    return;
  }
  std::vector<std::string> rows;
  rows.reserve(shown.size());
  for (const LevelListEntry& entry : shown) rows.push_back(entry.players ? entry.name + "   (yours)" : entry.name);
  const int clicked = ui.List("levels", rows, m_levelListHighlight, {200, 124, 170, 300}, moved);
  if (clicked < 0) return;
  m_levelListHighlight = clicked;
  ConfirmNameEntry();
}

}  // namespace lk
