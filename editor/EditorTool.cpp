#include "editor/EditorTool.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "board/LevelWriter.h"
#include "editor/ConductorEditors.h"
#include "editor/PieceEditor.h"
#include "engine/core/Engine.h"
#include "engine/core/PrintableText.h"
#include "engine/core/Scene.h"
#include "engine/imgui/DebugUi.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

namespace lk {

EditorTool* EditorTool::Instance(const eng::Engine& engine) { return engine.Registered<EditorTool>(); }

namespace {

bool IsPaletteButton(const std::string& name) { return name.starts_with("btn_"); }

/// Lone charges show their field by their size, so a selected one is tinted instead of pulsing.
bool IsLoneCharge(const std::string& name) {
  return name.find("lone_static") != std::string::npos || name.find("lone_vary") != std::string::npos;
}

/// Shades every picture of the object through its material, leaving the pictures' own tints alone.
void TintAll(eng::GameObject& object, float shade) {
  for (auto* sprite : object.GetComponentsInChildren<eng::SpriteRenderer>())
    sprite->material.color = eng::Color::Grey(shade);
}

}  // namespace

void EditorTool::Awake() {
  if (EditorTool* editor = Instance(engine()); editor && editor != this) {
    // The editor scene opened again while the first controller lives on: it stays the only one.
    scene().Destroy(&gameObject());
    return;
  }
  engine().Register(*this);
  m_inCharge = true;
  scene().DontDestroyOnLoad(&gameObject());
  const auto& levelDirs = resources().LevelSearchDirs();
  m_strDirLevels = levelDirs.empty() ? "" : levelDirs.front();
  m_collectableMemento.fill("Sprites/Collectable/memento_placeholder");
  engine().SetCloseGuard([this] { return MayCloseWindow(); });
}

void EditorTool::OnDestroy() {
  if (!m_inCharge) return;
  engine().SetCloseGuard(nullptr);
  RemoveTestPlayFile();
}

void EditorTool::Update() {
  if (scene().Name() != "editor") return;  // the board is parked while a test play runs
  SetGameScaleUnits();
  PollCheck();
  eng::DebugUi ui(engine());
  OnGUI(ui);
  CheckInput(ui);
  // Whatever changed the board this frame (a key, a click, a button) is one step to undo; a piece
  // that follows the finger has not moved yet.
  if (m_levelLoaded && !m_question && !m_dragging) m_history.Note(CurrentStep());
  ScaleSelectedGO();
}

void EditorTool::CheckInput(const eng::DebugUi& ui) {
  if (m_question) {  // the question waits for its answer first
    StopDragging();
    m_touchStarted = false;
    return;
  }
  const eng::Input& in = input();
  const bool naming = m_acceptingLevelNameForSave || m_acceptingLevelNameForLoad;
  for (int i = 0; i < in.TouchCount(); ++i) {
    const eng::Touch& touch = in.GetTouch(i);
    if (touch.fingerId != 0) continue;
    const bool lifted = touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
    eng::Camera* camera = engine().MainCamera();
    // While a name is typed the board and the palette wait: the field has the designer's attention.
    if (ui.WantsPointer() || naming || !camera || !m_levelLoaded) {
      if (lifted) {  // over the controls: a piece dragged there goes back
        StopDragging();
        m_touchStarted = false;
      }
      continue;
    }
    const eng::Vec2 world = camera->ScreenToWorld(touch.position).xy();
    if (lifted) {
      StopDragging();
      if (m_touchStarted) DropSelectedAt(m_touchStart, world);
      m_touchStarted = false;
      continue;
    }
    if (touch.phase != eng::TouchPhase::Began) {
      if (m_touchStarted) DragSelectedTo(world);
      continue;
    }
    m_touchStart = world;
    m_touchStarted = true;
    eng::GameObject* object = PieceToSelectAt(world);
    DeselectSelectedGO();
    if (!object) continue;
    if (IsPaletteButton(object->Name())) {
      m_newlyCreated_GO.reset();
      CheckTapButtons(*object);
      SelectGO(m_newlyCreated_GO.get());
      StartDragging(true);
    } else {
      SelectGO(object);
      StartDragging(false);
    }
  }

  if (ui.WantsKeyboard() || naming || !m_levelLoaded) return;
  using eng::Key;
  if (in.GetKey(Key::Ctrl)) {
    if (in.GetKeyTyped(Key::Z)) in.GetKey(Key::Shift) ? RedoEdit() : UndoEdit();
    if (in.GetKeyTyped(Key::Y)) RedoEdit();
    return;
  }
  if (in.GetKeyDown(Key::F9)) CheckBoard();
  if (!m_selectedGO) return;
  // A held key repeats at the system's typing rate.
  auto typed = [&in](Key key) { return in.GetKeyTyped(key); };
  if (typed(Key::W) || typed(Key::Up)) MoveSelectedObject(0, -1);
  if (typed(Key::S) || typed(Key::Down)) MoveSelectedObject(0, 1);
  if (typed(Key::A) || typed(Key::Left)) MoveSelectedObject(-1, 0);
  if (typed(Key::D) || typed(Key::Right)) MoveSelectedObject(1, 0);
  if (typed(Key::F1)) Handle_F1_Key();
  if (typed(Key::F2)) Handle_F2_Key();
  if (typed(Key::F3)) Handle_F3_Key();
  if (typed(Key::F4)) Handle_F4_Key();
  if (typed(Key::F5)) Handle_F5_Key();
  if (typed(Key::F6)) Handle_F6_Key();
  if (typed(Key::F7)) Handle_F7_Key();
  if (typed(Key::F8)) Handle_F8_Key();
  if (typed(Key::F11)) Handle_F11_Key();
  if (typed(Key::F12)) Handle_F12_Key();
  if (in.GetKeyDown(Key::Delete) || in.GetKeyDown(Key::Backspace)) Handle_Delete_Key();
}

std::pair<int, int> EditorTool::CellAt(eng::Vec2 world) const {
  return {static_cast<int>(std::lround((TOP_LEFT_Y - world.y) / CELL_SPACING)) + 1,
          static_cast<int>(std::lround((world.x - TOP_LEFT_X) / CELL_SPACING)) + 1};
}

void EditorTool::StartDragging(bool fromPalette) {
  m_dragging = false;
  m_dragObject = m_selectedGO;
  if (!m_dragObject) return;
  m_dragObjectStart = m_dragObject->Position();
  // From the board the piece keeps its place under the finger; a new one comes to the finger.
  m_dragGrab = fromPalette ? eng::Vec2{} : m_dragObjectStart.xy() - m_touchStart;
}

void EditorTool::DragSelectedTo(eng::Vec2 world) {
  eng::GameObject* object = m_dragObject.get();
  if (!object || object != m_selectedGO.get()) return;
  // A click's small slip is no drag.
  if (!m_dragging && eng::Distance(world, m_touchStart) < 0.25f * CELL_SPACING) return;
  m_dragging = true;
  object->SetPosition({world + m_dragGrab, m_dragObjectStart.z});
}

void EditorTool::StopDragging() {
  if (m_dragging)
    if (eng::GameObject* object = m_dragObject.get()) object->SetPosition(m_dragObjectStart);
  m_dragging = false;
  m_dragObject.reset();
}

void EditorTool::DropSelectedAt(eng::Vec2 from, eng::Vec2 to) {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  const auto [startRow, startCol] = CellAt(from);
  const auto [row, col] = CellAt(to);
  if (row == startRow && col == startCol) return;  // a click, or a drag within one cell
  if (!IsValidCell(row, col)) {
    if (to.y > -TOP_LEFT_Y - 1.5f * CELL_SPACING)  // lifted beside the board, not over the palette
      ShowMessage("Not moved: that is not a cell of the board", true);
    return;
  }
  const std::string before = WriteLevelFile(DescribeLevel());
  const int steps = MovesByHalfCells(*object) ? 2 : 1;
  const auto [pushX, pushY] = DropShift(from, to);
  MoveSelectedObject(steps * pushX, steps * pushY);
  if (WriteLevelFile(DescribeLevel()) == before)
    ShowMessage("Not moved: this piece cannot stand there (a cell of it would leave the board)", true);
}

std::pair<int, int> EditorTool::DropShift(eng::Vec2 from, eng::Vec2 to) const {
  const eng::GameObject* object = m_selectedGO.get();
  if (!object) return {0, 0};
  // From the board the piece moves as far as the finger did; from the palette it goes where the
  // finger lifted.
  auto [fromRow, fromCol] = CellAt(from);
  if (!IsValidCell(fromRow, fromCol)) {
    std::tie(fromRow, fromCol) = CellAt(object->Position().xy());
    if (const auto* piece = object->GetComponent<CellPieceEditor>())
      std::tie(fromRow, fromCol) = std::pair{piece->m_row, piece->m_col};
  }
  const auto [row, col] = CellAt(to);
  return {col - fromCol, row - fromRow};
}

EditorTool::DropOutline EditorTool::DropOutlineAt(eng::Vec2 world) const {
  const eng::GameObject* object = m_dragObject.get();
  if (!m_dragging || !object) return {};
  const auto [row, col] = CellAt(world);
  if (!IsValidCell(row, col)) return {};  // beside the board: nothing lands there
  const auto* piece = object->GetComponent<CellPieceEditor>();
  if (!piece) return {{{row, col}}, false};
  const auto [pushX, pushY] = DropShift(m_touchStart, world);
  DropOutline outline{piece->Cells(), !piece->CanMoveBy(pushX, pushY)};
  for (auto& [cellRow, cellCol] : outline.cells) {
    cellRow += pushY;
    cellCol += pushX;
  }
  return outline;
}

eng::GameObject* EditorTool::PieceToSelectAt(eng::Vec2 world) {
  std::vector<eng::Collider2D*> hits = eng::Physics2D::OverlapPointAll(scene(), world);
  if (hits.empty()) return nullptr;
  // Pieces stacked on one cell (a node on its charge) are reached by clicking again: a click on
  // the selected piece selects the one under it, and after the lowest the top one again.
  for (size_t i = 0; i < hits.size(); ++i)
    if (&hits[i]->gameObject() == m_selectedGO.get()) return &hits[(i + 1) % hits.size()]->gameObject();
  return &hits.front()->gameObject();
}

void EditorTool::SelectGO(eng::GameObject* object) {
  m_selectedGO = object ? object->Self() : eng::Ref<eng::GameObject>();
  if (object && IsLoneCharge(object->Name())) TintAll(*object, 0.5f);
}

void EditorTool::ScaleSelectedGO() {
  if (!m_selectedGO || IsLoneCharge(m_selectedGO->Name())) return;
  float s = 1.0f + 0.2f * std::sin(4.0f * static_cast<float>(Time()));
  m_selectedGO->SetLocalScale(eng::Vec2{s, s});
}

void EditorTool::DeselectSelectedGO() {
  if (eng::GameObject* object = m_selectedGO.get()) {
    if (IsLoneCharge(object->Name()))
      TintAll(*object, 1.0f);
    else
      object->SetLocalScale(eng::Vec2{1, 1});
  }
  m_selectedGO.reset();
}

void EditorTool::DestroyPiece(eng::GameObject& object) {
  if (auto* bender = object.GetComponent<CondBendEditor>())
    for (auto* handle : {bender->m_point1_GO.get(), bender->m_point2_GO.get()})
      if (handle) DestroyPiece(*handle);
  for (ObjectList* list :
       {&m_listNode,       &m_listBlockers2,  &m_listBlockers4,  &m_listCollectable, &m_listCageOnly,
        &m_listEmptyNode,  &m_listLoneStatic, &m_listLoneVary,   &m_listInsStatic,   &m_listInsVary,
        &m_listCondSingle, &m_listCondFiller, &m_listCondTrans,  &m_listCondBend,    &m_listCondBendPoint,
        &m_listCondFace,   &m_listSemiSingle, &m_listSemiFiller, &m_listSemiTrans,   &m_listSemiBody})
    std::erase_if(*list, [&](const eng::Ref<eng::GameObject>& entry) { return entry.get() == &object; });
  if (m_selectedGO.get() == &object) m_selectedGO.reset();
  if (m_newlyCreated_GO.get() == &object) m_newlyCreated_GO.reset();
  scene().Destroy(&object);
}

void EditorTool::ShowMessage(std::string text, bool isError) {
  m_strMessage = eng::Printable(text);  // one line on screen, whatever a path holds
  m_messageIsError = isError;
  m_messageUntil = Time() + 5.0;
}

}  // namespace lk
