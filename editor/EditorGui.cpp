// The editor's on-screen controls (immediate mode, only in the editor scene): new, load, save,
// play, record and simulate; the name fields; each battery's volts; the level's name; messages;
// what the selection is and which keys act on it; the palette buttons' names under the pointer.
#include <cmath>

#include "editor/EditorSelectionInfo.h"
#include "editor/EditorTool.h"
#include "editor/PaletteDock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/imgui/DebugUi.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"

namespace lk {

namespace {

const eng::Color kAmber{1.0f, 0.82f, 0.23f, 1};
const eng::Color kRefusal{1.0f, 0.45f, 0.45f, 1};
const eng::Color kDone{0.55f, 1.0f, 0.6f, 1};
const eng::Color kQuiet{0.78f, 0.78f, 0.86f, 1};

/// Reference pixels of a scene point.
eng::Vec2 UiPoint(const eng::DebugUi& ui, const eng::Camera& camera, eng::Vec3 world) {
  return ui.FromScreen(camera.WorldToScreen(world));
}

}  // namespace

// Sets one of the two accepting flags and clears the other; OnGUI, CancelNameEntry and
// ConfirmNameEntry read them to know which of the two name strings is being edited.
void EditorTool::StartNameEntry(bool forSave) {
  m_acceptingLevelNameForSave = forSave;
  m_acceptingLevelNameForLoad = !forSave;
  std::string& name = forSave ? m_strLevelFile : m_strLevelFileToLoad;
  // Copied before the "?" below is cleared: CancelNameEntry puts this text back, and
  // SaveAfterAskingAboutTheName compares with it to tell saving under the same name from replacing
  // another level.
  m_strNameBeforeEntry = name;
  if (name == "?") name.clear();
  m_focusNameField = true;
  if (!forSave) {
    // The levels are listed once per opening of the field, not per frame; DrawLoadList only
    // filters this copy.
    m_levelList = ListLevels(m_strDirLevels, resources().AssetsDir() + "/levels", LEVEL_NAME_MAX_CHARS);
    m_levelListHighlight = -1;
    // Starts equal to the field's text, because ChosenLevel ignores the highlight while the two
    // differ.
    m_levelListFilter = name;
  }
}

void EditorTool::CancelNameEntry() {
  if (m_acceptingLevelNameForSave) m_afterCheck = nullptr;  // no save once the check is done
  (m_acceptingLevelNameForSave ? m_strLevelFile : m_strLevelFileToLoad) = m_strNameBeforeEntry;
  // Cleared last: both statements above still need the save flag to tell which entry is being
  // cancelled.
  m_acceptingLevelNameForSave = m_acceptingLevelNameForLoad = false;
}

void EditorTool::ConfirmNameEntry() {
  // A refused name leaves the field open, with the reason on screen.
  if (m_acceptingLevelNameForSave) {
    // The save flag stays set here, since the board check or a question may still be waiting; the
    // save itself clears it once the file is written.
    SaveAfterAsking();
    return;
  }
  // ChosenLevel gives "" when no row is highlighted or the text has changed since, and the typed
  // name is then loaded as it stands.
  if (std::string chosen = ChosenLevel(); !chosen.empty()) m_strLevelFileToLoad = chosen;
  if (LoadGameFromFile()) m_acceptingLevelNameForLoad = false;
}

// Draws one of three states at the top: an open question first, else the buttons, else the name
// field. A question asked during a save leaves the naming flag set, so the field is hidden while
// it waits and returns if the answer is Cancel.
void EditorTool::OnGUI(eng::DebugUi& ui) {
  // Read before the buttons run, so a click on Load Level or Save Level brings up the name field
  // in the next frame.
  const bool naming = m_acceptingLevelNameForSave || m_acceptingLevelNameForLoad;
  if (m_question) {
    DrawQuestion(ui);
  } else if (!naming) {
    if (ui.Button("New 6x6", {20, 10, 80, 40})) UnlessChangesAreLost("New level", [this] { CreateLevel_6x6(); });
    if (ui.Button("New 9x6", {110, 10, 80, 40})) UnlessChangesAreLost("New level", [this] { CreateLevel_9x6(); });
    if (ui.Button("Load Level", {200, 10, 80, 40}))
      UnlessChangesAreLost("Load another", [this] { StartNameEntry(false); });
    if (ui.Button("Save Level", {290, 10, 80, 40}, m_levelLoaded)) StartNameEntry(true);
    if (ui.Button("Play", {380, 10, 80, 40}, m_levelLoaded)) PlayLevel();
    if (!m_hintsRecording && ui.Button("Record", {20, 60, 80, 30}, m_levelLoaded)) {
      HIntsRecordingStart();
      PlayLevel();
    }
    if (ui.Button("Simulate", {120, 60, 80, 30}, m_levelLoaded)) {
      // Set before PlayLevel so that the flag already stands when the play scene's controls choose
      // their label by it.
      m_simulation = true;
      PlayLevel();
    }
  } else {
    const bool save = m_acceptingLevelNameForSave;
    // The field takes the x of the button that opened it, and its own buttons follow from there:
    // for a save 290, then 406 and 468.
    const float x = save ? 290.0f : 200.0f;
    ui.Label(save ? "Save level as:" : "Load level:", {20, 33}, kAmber);
    ui.TextField(save ? "save_name" : "load_name", save ? m_strLevelFile : m_strLevelFileToLoad, LEVEL_NAME_MAX_CHARS,
                 {x, 30, 110, 24}, m_focusNameField);
    // The focus is asked for in one frame only, the first in which the field is drawn.
    m_focusNameField = false;
    bool confirm = ui.Button(save ? "Save" : "Load", {x + 116, 30, 56, 24}) || input().GetKeyDown(eng::Key::Return);
    bool cancel = ui.Button("Cancel", {x + 178, 30, 62, 24}) || input().GetKeyDown(eng::Key::Back);
    ui.Label("Letters, digits, _ and -, up to 8.  Return: OK   Esc: cancel", {20, 62}, kQuiet);
    // Drawn before the confirmation is acted on, so an arrow key or a changed text in the same
    // frame has already updated the highlight that ChosenLevel reads. Confirm wins when both
    // answers come in one frame.
    if (!save) DrawLoadList(ui);
    if (confirm)
      ConfirmNameEntry();
    else if (cancel)
      CancelNameEntry();
  }
  if (!m_question && !m_acceptingLevelNameForLoad) DrawCheck(ui, !naming);  // the load list takes its place

  ui.Label("Level : " + m_strLevelFile, {385, 56}, kAmber);
  if (m_hintsRecording) ui.Label("Battery Taps  : " + std::to_string(m_hintsTotalTapCount), {215, 68}, kAmber);
  if (std::string hints = HintsLabel(); !hints.empty() && !naming) ui.Label(hints, {385, 74}, kQuiet);
  if (!m_strMessage.empty() && Time() < m_messageUntil)
    ui.Badge(m_strMessage, {270, 108}, m_messageIsError ? kRefusal : kDone);

  eng::Camera* camera = engine().MainCamera();
  // Everything below is placed by scene position, which needs the camera.
  if (!camera) return;
  for (const auto& object : m_listBatteries)
    if (object)
      if (const auto* battery = object->GetComponent<Battery>())
        ui.Badge(std::to_string(battery->m_volts), UiPoint(ui, *camera, object->Position()));

  // Just above the palette: the selection's values and keys, or how to start.
  const float aboveThePalette = UiPoint(ui, *camera, {0, PaletteDock::TopY(camera->OrthographicSize()), 0}).y;
  if (m_selectedGO) {
    SelectionInfo info = DescribeSelection(*m_selectedGO);
    ui.Badge(info.what, {270, aboveThePalette - 34}, eng::Color::White());
    if (!info.keys.empty()) ui.Badge(info.keys, {270, aboveThePalette - 14}, kQuiet);
  } else if (!m_levelLoaded) {
    ui.Badge("Start with New 6x6, New 9x6 or Load Level", {270, UiPoint(ui, *camera, {0, 0, 0}).y}, kAmber);
  } else {
    ui.Badge("Click a piece below to add it, or a piece on the board to select it", {270, aboveThePalette - 14},
             kQuiet);
  }
  ShowPointerTooltip(ui, *camera);
}

// Gives "Hints: 1 step" for one entry, "Hints: 2 steps" for two, and "" for none, which makes
// OnGUI leave the label out.
std::string EditorTool::HintsLabel() const {
  if (m_listHints.empty()) return "";
  return "Hints: " + std::to_string(m_listHints.size()) + (m_listHints.size() == 1 ? " step" : " steps");
}

void EditorTool::ShowPointerTooltip(eng::DebugUi& ui, const eng::Camera& camera) {
  // Emptied before the early returns, so an outline from an earlier frame does not outlast the
  // pointer leaving the board or the end of a drag.
  m_dropOutline = {};
  eng::Vec2 pointer;
  if (ui.WantsPointer() || !ui.PointerPosition(pointer)) return;
  const eng::Vec3 world = camera.ScreenToWorld(pointer);
  eng::Collider2D* hit = eng::Physics2D::OverlapPoint(scene(), world.xy());
  // An empty title means the object is not a palette button; the hit is then kept for the board's
  // tooltip below.
  if (hit)
    if (std::string title = PaletteButtonTitle(hit->gameObject().Name()); !title.empty()) {
      ui.Tooltip(title);
      return;
    }
  if (!m_levelLoaded) return;
  // Over the board: the cell, in the row and column terms of the level file, and what stands there.
  const int col = static_cast<int>(std::lround((world.x - TOP_LEFT_X) / CELL_SPACING)) + 1;
  // Rows count downwards while y grows upwards, hence the reversed subtraction. Rounding picks the
  // nearest cell centre: 0.4 of a cell below the first centre is still row 1, 0.6 is row 2.
  const int row = static_cast<int>(std::lround((TOP_LEFT_Y - world.y) / CELL_SPACING)) + 1;
  if (!IsValidCell(row, col)) return;
  if (m_dragging) {  // where the piece would land: each of its cells outlined
    m_dropOutline = DropOutlineAt(world.xy());
    // Half a cell from the centre, up and left, then down and right, gives the two opposite
    // corners of each outline.
    const float half = 0.5f * CELL_SPACING;
    for (const auto& [cellRow, cellCol] : m_dropOutline.cells) {
      const eng::Vec3 centre = GetPosFromRowCol(cellRow, cellCol);
      ui.Outline(UiPoint(ui, camera, centre + eng::Vec3{-half, half, 0}),
                 UiPoint(ui, camera, centre + eng::Vec3{half, -half, 0}), m_dropOutline.refused ? kRefusal : kAmber);
    }
    // The row and column named are those of the cell under the pointer, even when the outline
    // covers several cells.
    ui.Tooltip(m_dropOutline.refused ? "Cannot go here: a cell of it would leave the board"
                                     : "Drop on row " + std::to_string(row) + ", column " + std::to_string(col));
    return;
  }
  std::string text = "Row " + std::to_string(row) + ", column " + std::to_string(col);
  // A battery adds no second line here; OnGUI already draws its volts on it.
  if (hit && hit->gameObject().Name().find("battery_") == std::string::npos)
    text += "\n" + DescribeSelection(hit->gameObject()).what;
  ui.Tooltip(text);
}

}  // namespace lk
