// The editor's board: its grid and cell geometry (no half-cell shift), the view's scale, new
// levels with their default batteries and charges, the battery slots, and clearing everything.
#include "editor/EditorTool.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"

namespace lk {

// Reads m_gridType, so that must be set first; cell positions and validity checks depend on the
// values set here.
void EditorTool::SetGridParams() {
  MAX_COLUMNS = 6;
  MAX_ROWS = BoardRows(m_gridType);
  TOP_LEFT_X = -5;
  TOP_LEFT_Y = m_gridType == 1 ? 5 : 8;
}

void EditorTool::CreateGrid(int gridType) {
  m_gridType = gridType;
  SetGridParams();
  if (m_gridGO) scene().Destroy(m_gridGO.get());
  const char* art = gridType == 1 ? "Prefabs/Location_1/grid_location_1" : "Prefabs/Location_2/grid_location_2";
  eng::GameObject* grid = resources().Instantiate(scene(), art, {0, 0, 0});
  // When the prefab yields no object the reference is left empty, which the next CreateGrid and
  // DeleteAll skip.
  m_gridGO = grid ? grid->Self() : eng::Ref<eng::GameObject>();
}

eng::Vec3 EditorTool::GetPosFromRowCol(int row, int col) const {
  // Row and column 1 sit exactly on the top left values, and y falls as rows grow: (3, 2) lies one
  // spacing right of them and two down.
  return {TOP_LEFT_X + CELL_SPACING * static_cast<float>(col - 1),
          TOP_LEFT_Y - CELL_SPACING * static_cast<float>(row - 1), 0};
}

bool EditorTool::IsValidCell(int row, int col) const {
  return row >= 1 && row <= MAX_ROWS && col >= 1 && col <= MAX_COLUMNS;
}

void EditorTool::SetGameScaleUnits() {
  eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  float aspect = camera->Aspect();
  // An aspect of 0.625 gives 12.8, since 1 / 0.625 is 1.6. A narrower view of 0.5 adds 0.4 *
  // 7.8947372 and gives about 15.96, so more height is shown. Zero is caught first because of the
  // division.
  camera->SetOrthographicSize(aspect == 0 ? 12.8f : 12.8f + (1.0f / aspect - 1.6f) * 7.8947372f);
}

namespace {

/// A new level: an empty board of the type with its default batteries (all endless), the red
/// charge at (2, 3), the blue one at (4, 3), the bulb between them, and no name or hints yet.
void NewLevel(EditorTool& editor, int gridType, const std::vector<int>& colors) {
  // The order matters: the old pieces go first, then CreateGrid sets the type and the top left
  // corner from which CreateBatteries picks and places its slots. The history is reset last, so
  // that it starts from the finished board.
  editor.DeleteAll();
  editor.CreateGrid(gridType);
  editor.CreateBatteries(colors, std::vector<int>(colors.size(), -1));
  editor.CreateCharges();
  editor.CreateBulb(3, 3);
  editor.m_levelLoaded = true;
  static const std::string kUnnamed = "?";  // a string, not a literal: GCC 12 -Wrestrict misfires on the literal
  editor.m_strLevelFile = kUnnamed;
  editor.m_strHIntsInFIle.clear();
  editor.m_listHints.clear();
  editor.SetAnchors();
  editor.MarkBoardSaved();  // nothing to lose yet
  editor.m_history.Reset(editor.CurrentStep());
}

}  // namespace

// Colours follow the slot order: top left and right, bottom left and right, left side downwards,
// right side downwards. Here 2 is blue and 1 is red, so the top left battery is blue and the top
// right one red.
void EditorTool::CreateLevel_6x6() { NewLevel(*this, 1, {2, 1, 2, 1, 1, 2, 1, 2}); }

void EditorTool::CreateLevel_9x6() { NewLevel(*this, 2, {2, 1, 2, 1, 1, 2, 1, 1, 2, 1}); }

void EditorTool::CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts) {
  if (m_gridType == 1)
    CreateBatteries_6x6(colors, volts);
  else
    CreateBatteries_9x6(colors, volts);
}

namespace {

/// One battery slot: where it stands, how it is turned, its lane and the axis it pushes along.
struct Slot {
  eng::Vec3 position;
  float angle;
  // The lane is columns left to right and rows top to bottom, counted from 1 with both ends
  // included. dir is 2 for slots above and below the board and 1 for those at its sides.
  int left, right, top, bottom, dir;
};

/// Creates the batteries slot by slot, in list order (the battery index of hints and files).
template <size_t N>
void FillSlots(EditorTool& editor, const Slot (&slots)[N], const std::vector<int>& colors,
               const std::vector<int>& volts) {
  // Stops at the shortest of the three, so missing entries leave the last slots empty and surplus
  // ones are ignored. A colour without a prefab also leaves its slot empty.
  for (size_t i = 0; i < N && i < colors.size() && i < volts.size(); ++i) {
    const Slot& s = slots[i];
    if (eng::GameObject* battery = editor.GetBatteryByColor(colors[i], s.position))
      battery->GetComponent<Battery>()->SetParams({s.angle, s.left, s.right, s.top, s.bottom, s.dir, volts[i]});
  }
}

}  // namespace

void EditorTool::CreateBatteries_6x6(const std::vector<int>& colors, const std::vector<int>& volts) {
  const float tlx = TOP_LEFT_X, tly = TOP_LEFT_Y, cs = CELL_SPACING;
  // Bottom and right slots mirror the top and left ones through the origin, so this relies on the
  // board being centred there. Each battery faces the middle of its lane: tlx + cs is column 2,
  // for columns 1 to 3, and 1.5 spacings above the centre is row 2, for rows 1 to 3.
  const Slot slots[] = {
      {{tlx + cs, tly + cs}, 0, 1, 3, 1, 6, 2},      {{tlx + 4 * cs, tly + cs}, 0, 4, 6, 1, 6, 2},
      {{tlx + cs, -(tly + cs)}, 0, 1, 3, 1, 6, 2},   {{tlx + 4 * cs, -(tly + cs)}, 0, 4, 6, 1, 6, 2},
      {{tlx - cs, 1.5f * cs}, 90, 1, 6, 1, 3, 1},    {{tlx - cs, -1.5f * cs}, 90, 1, 6, 4, 6, 1},
      {{-(tlx - cs), 1.5f * cs}, 90, 1, 6, 1, 3, 1}, {{-(tlx - cs), -1.5f * cs}, 90, 1, 6, 4, 6, 1},
  };
  FillSlots(*this, slots, colors, volts);
}

void EditorTool::CreateBatteries_9x6(const std::vector<int>& colors, const std::vector<int>& volts) {
  const float tlx = TOP_LEFT_X, tly = TOP_LEFT_Y, cs = CELL_SPACING;
  // Nine rows need three batteries a side, level with rows 2, 5 and 8. From index 6 on the slots
  // differ from the smaller board's: 6 is the lowest on the left here, but the upper right one
  // there.
  const Slot slots[] = {
      {{tlx + cs, tly + cs}, 0, 1, 3, 1, 9, 2},    {{tlx + 4 * cs, tly + cs}, 0, 4, 6, 1, 9, 2},
      {{tlx + cs, -(tly + cs)}, 0, 1, 3, 1, 9, 2}, {{tlx + 4 * cs, -(tly + cs)}, 0, 4, 6, 1, 9, 2},
      {{tlx - cs, 3 * cs}, 90, 1, 6, 1, 3, 1},     {{tlx - cs, 0}, 90, 1, 6, 4, 6, 1},
      {{tlx - cs, -3 * cs}, 90, 1, 6, 7, 9, 1},    {{-(tlx - cs), 3 * cs}, 90, 1, 6, 1, 3, 1},
      {{-(tlx - cs), 0}, 90, 1, 6, 4, 6, 1},       {{-(tlx - cs), -3 * cs}, 90, 1, 6, 7, 9, 1},
  };
  FillSlots(*this, slots, colors, volts);
}

eng::GameObject* EditorTool::GetBatteryByColor(int color, eng::Vec3 pos) {
  const char* path = color == 1   ? "PrefabsEditor/battery_red"
                     : color == 2 ? "PrefabsEditor/battery_blue"
                     : color == 3 ? "PrefabsEditor/battery_prop"
                                  : nullptr;
  // Colours other than 1, 2 and 3 create nothing; FillSlots checks for this null.
  if (!path) return nullptr;
  eng::GameObject* battery = CreatePiece(path, &m_listBatteries, false);
  battery->SetPosition(pos);
  Battery& script = WidgetOf<Battery>(*battery);
  script.m_color = color;
  SetBatterySprite(script);
  return battery;
}

void EditorTool::DeleteAll() {
  auto destroyAll = [this](ObjectList& list) {
    // A reference may already be empty, hence the test; clearing the list afterwards leaves no
    // entries for the next level to inherit.
    for (auto& object : list)
      if (object) scene().Destroy(object.get());
    list.clear();
  };
  auto destroyOne = [this](eng::Ref<eng::GameObject>& object) {
    if (object) scene().Destroy(object.get());
    object.reset();
  };
  destroyOne(m_gridGO);
  destroyAll(m_listCells);
  destroyAll(m_listBatteries);
  destroyAll(m_listCharge);
  destroyOne(m_bulbGO);
  destroyAll(m_listNode);
  destroyAll(m_listBlockers2);
  destroyAll(m_listBlockers4);
  destroyAll(m_listCollectable);
  destroyOne(m_buttonGO);
  destroyOne(m_cageGO);
  destroyAll(m_listCageOnly);
  destroyAll(m_listEmptyNode);
  destroyAll(m_listLoneStatic);
  destroyAll(m_listLoneVary);
  destroyAll(m_listInsStatic);
  destroyAll(m_listInsVary);
  destroyAll(m_listCondSingle);
  destroyAll(m_listCondFiller);
  destroyAll(m_listCondTrans);
  destroyAll(m_listCondBend);
  destroyAll(m_listCondBendPoint);
  destroyAll(m_listCondFace);
  destroyAll(m_listSemiSingle);
  destroyAll(m_listSemiFiller);
  destroyAll(m_listSemiTrans);
  destroyAll(m_listSemiBody);
  // These two are only let go, not destroyed here. The level's name, hints and history are
  // untouched as well; NewLevel resets them itself.
  m_selectedGO.reset();
  m_newlyCreated_GO.reset();
}

}  // namespace lk
