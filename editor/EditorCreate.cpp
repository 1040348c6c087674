// The editor's creation operations, one per kind of piece: each makes the piece from its editor
// template, fills its widget, places it, gives it its look and adds it to its list. Also the
// string's links and the looks that follow a piece's values.
#include "editor/BoardPieceEditors.h"
#include "editor/ConductorEditors.h"
#include "editor/EditorTool.h"
#include "editor/EnemyEditors.h"
#include "editor/SemiconductorEditors.h"
#include "editor/StringEditors.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"

namespace lk {

namespace {

/// The picture that shows what a piece is: the object's own sprite, else its first child's.
eng::SpriteRenderer* LookOf(eng::GameObject& object) {
  // May return null when neither the object nor a child has a sprite, so SetLook and the other
  // callers test the result before using it.
  if (auto* own = object.GetComponent<eng::SpriteRenderer>()) return own;
  return object.GetComponentInChildren<eng::SpriteRenderer>();
}

// Swaps the picture only; size and tint stay as they were. An object without a sprite is left
// alone, which lets a piece made without its template pass through here.
void SetLook(eng::GameObject& object, const std::string& image) {
  if (auto* sprite = LookOf(object)) sprite->image = image;
}

/// The bulb stands a little above its cell's centre, as on the game's board.
constexpr float kBulbRaise = 0.35f;

}  // namespace

// Shared first step of the creation operations. The piece starts at the origin and the caller
// positions it afterwards. A null list means the caller keeps the reference itself, as the bulb,
// the button with its cage and the red-end node do.
eng::GameObject* EditorTool::CreatePiece(const std::string& templatePath, ObjectList* list, bool isNewest) {
  eng::GameObject* object = resources().Instantiate(scene(), templatePath, {0, 0, 0});
  // Without a template a bare object stands in, named after the last part of the path: in
  // "PrefabsEditor/node" the slash is at 13, so the name is the text from 14, "node". A path with
  // no slash gives npos + 1, which is 0, and so the whole string. Callers can therefore fill the
  // result without testing it.
  if (!object) object = scene().CreateObject(templatePath.substr(templatePath.rfind('/') + 1));
  if (list) list->push_back(object->Self());
  // Only pieces made with isNewest set take over this reference; charges, the bulb and the
  // bender's points pass false and leave it as it was.
  if (isNewest) m_newlyCreated_GO = object->Self();
  return object;
}

// Colour 1 takes the red template and every other value the blue one, while the widget keeps the
// number it was given. The order of calls matters: SetAnchors uses the first two entries of
// m_listCharge as the ends of the string.
void EditorTool::CreateCharge(int color, int row, int col) {
  eng::GameObject* object =
      CreatePiece(color == 1 ? "PrefabsEditor/charge_red" : "PrefabsEditor/charge_blue", &m_listCharge, false);
  auto& widget = WidgetOf<ChargeEditor>(*object);
  widget.m_color = color;
  widget.SetRowColParams(row, col);
}

// Colour 1 goes first so that it becomes entry 0 of a fresh list, the end from which SetAnchors
// starts the chain.
void EditorTool::CreateCharges() {
  CreateCharge(1, 2, 3);
  CreateCharge(2, 4, 3);
}

// A level has one bulb, held in m_bulbGO instead of a list, so the previous one is destroyed
// before its reference is overwritten.
void EditorTool::CreateBulb(int row, int col) {
  if (m_bulbGO) scene().Destroy(m_bulbGO.get());
  eng::GameObject* object = CreatePiece("PrefabsEditor/bulb", nullptr, false);
  m_bulbGO = object->Self();
  auto& bulb = WidgetOf<Bulb>(*object);
  bulb.m_row = row;
  bulb.m_col = col;
  // The raise affects only the drawn position. The widget keeps the plain cell, and that is what
  // DescribeLevel reads, so saving and loading do not shift the bulb.
  object->SetPosition(GetPosFromRowCol(row, col) + eng::Vec3{0, kBulbRaise, 0});
}

namespace {
// Sets the node's own cell first, then the red and blue disconnect cells; nodes at both ends and
// empty nodes share it.
void FillNode(NodeEditor& node, int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
  node.SetRowColParams(row, col);
  node.SetDisconnectParams(redRow, redCol, blueRow, blueCol);
}
}  // namespace

// Adds the node at the back of m_listNode, next to the second charge in the chain. The links and
// node indices are not touched here; SetAnchors works them out from the list.
void EditorTool::CreateNodeBlue(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/node", &m_listNode);
  FillNode(WidgetOf<NodeEditor>(*object), row, col, redRow, redCol, blueRow, blueCol);
}

void EditorTool::CreateNodeRed(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/node", nullptr);
  // CreatePiece could only append, so it got no list and the node is put in front here. With nodes
  // A and B on the string, a new N gives N, A, B, which places N beside the first charge.
  m_listNode.insert(m_listNode.begin(), object->Self());
  FillNode(WidgetOf<NodeEditor>(*object), row, col, redRow, redCol, blueRow, blueCol);
}

// Empty nodes use the same widget as string nodes but have a list of their own, which SetAnchors
// does not walk, so they never become part of the string.
void EditorTool::CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/node_empty", &m_listEmptyNode);
  FillNode(WidgetOf<NodeEditor>(*object), row, col, redRow, redCol, blueRow, blueCol);
}

void EditorTool::CreateBlocker2(int row, int col, int row2, int col2) {
  auto& widget = WidgetOf<Blocker2Editor>(*CreatePiece("PrefabsEditor/blocker2", &m_listBlockers2));
  widget.m_row = row;
  widget.m_col = col;
  widget.m_row2 = row2;
  widget.m_col2 = col2;
  // Place takes no arguments, so both cells have to be in the widget before it is called. The
  // other operations keep the same order.
  widget.Place();
}

void EditorTool::CreateBlocker4(int row, int col) {
  auto& widget = WidgetOf<Blocker4Editor>(*CreatePiece("PrefabsEditor/blocker4", &m_listBlockers4));
  widget.m_row = row;
  widget.m_col = col;
  widget.Place();
}

void EditorTool::CreateCollectableColored(int row, int col, int color, int points) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/collectable", &m_listCollectable);
  auto& widget = WidgetOf<CollectableEditor>(*object);
  widget.m_row = row;
  widget.m_col = col;
  widget.m_color = color;
  widget.m_points = points;
  widget.Place();
  SetCollectableSprite(*object, color);
}

void EditorTool::CreateButtonCage(int btnRow, int btnCol, int cageRow, int cageCol, int color) {
  // One button cage per level: a second one takes the place of the first.
  if (m_buttonGO) scene().Destroy(m_buttonGO.get());
  // Only the cage paired with the button is replaced; cages made by CreateCageOnly live in
  // m_listCageOnly and stay on the board.
  if (m_cageGO) scene().Destroy(m_cageGO.get());
  eng::GameObject* button = CreatePiece("PrefabsEditor/button", nullptr);
  auto& buttonWidget = WidgetOf<ButtonEditor>(*button);
  buttonWidget.m_row = btnRow;
  buttonWidget.m_col = btnCol;
  buttonWidget.Place();
  eng::GameObject* cage = CreatePiece("PrefabsEditor/cage", nullptr);
  auto& cageWidget = WidgetOf<CageEditor>(*cage);
  cageWidget.m_row = cageRow;
  cageWidget.m_col = cageCol;
  cageWidget.m_color = color;
  cageWidget.Place();
  m_buttonGO = button->Self();
  m_cageGO = cage->Self();
  SetCageColor(*cage, color);
}

// Uses the same widget as the button's cage, but these go into a list, so a level can hold several
// of them.
void EditorTool::CreateCageOnly(int cageRow, int cageCol, int color) {
  eng::GameObject* cage = CreatePiece("PrefabsEditor/cage_only", &m_listCageOnly);
  auto& widget = WidgetOf<CageEditor>(*cage);
  widget.m_row = cageRow;
  widget.m_col = cageCol;
  widget.m_color = color;
  widget.Place();
  SetCageColor(*cage, color);
}

void EditorTool::CreateLoneStatic(int row, int col, int color, float fieldStrength) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/lone_static", &m_listLoneStatic);
  auto& widget = WidgetOf<LoneStaticEditor>(*object);
  widget.m_row = row;
  widget.m_col = col;
  widget.m_color = color;
  widget.m_fieldStrength = fieldStrength;
  widget.Place();
  SetLoneStaticSprite(*object, color);
}

void EditorTool::CreateLoneVary(int row, int col, int color, float fieldStrengthStart, float fieldStrengthEnd) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/lone_vary", &m_listLoneVary);
  auto& widget = WidgetOf<LoneVaryEditor>(*object);
  widget.m_row = row;
  widget.m_col = col;
  widget.m_color = color;
  widget.m_fieldStrengthStart = fieldStrengthStart;
  widget.m_fieldStrengthEnd = fieldStrengthEnd;
  widget.Place();
  SetLoneVarySprite(*object, color);
}

namespace {
// Works for any widget with m_row, m_col and Place. As it ends by placing the piece, values such
// as an angle or a type are set before the call.
template <class Widget>
void FillCell(Widget& widget, int row, int col) {
  widget.m_row = row;
  widget.m_col = col;
  widget.Place();
}
// The same as FillCell for pieces with a second cell; start and target are both stored before the
// single Place call.
template <class Widget>
void FillTarget(Widget& widget, int row, int col, int targetRow, int targetCol) {
  widget.m_row = row;
  widget.m_col = col;
  widget.m_targetRow = targetRow;
  widget.m_targetCol = targetCol;
  widget.Place();
}
}  // namespace

void EditorTool::CreateInsulatorStatic(int row, int col) {
  FillCell(WidgetOf<InsStaticEditor>(*CreatePiece("PrefabsEditor/insulator_static", &m_listInsStatic)), row, col);
}

void EditorTool::CreateInsulatorVary(int row, int col, int targetRow, int targetCol, float speed, float waitTime) {
  auto& widget = WidgetOf<InsVaryEditor>(*CreatePiece("PrefabsEditor/insulator_vary", &m_listInsVary));
  // Speed and wait time go in first because FillTarget finishes by placing the widget.
  widget.m_speed = speed;
  widget.m_waitTime = waitTime;
  FillTarget(widget, row, col, targetRow, targetCol);
}

void EditorTool::CreateConductorSingle(int row, int col) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/conductor_single", &m_listCondSingle);
  object->SetName("conductor_single");
  FillCell(WidgetOf<CondSingleEditor>(*object), row, col);
}

void EditorTool::CreateConductorFiller(int row, int col, int angle, int type) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/conductor_filler", &m_listCondFiller);
  object->SetName("conductor_filler");
  auto& widget = WidgetOf<CondFillerEditor>(*object);
  widget.m_angle = angle;
  widget.m_type = type;
  FillCell(widget, row, col);
  SetCondFillerSprite(*object, type);
}

void EditorTool::CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle) {
  auto& widget = WidgetOf<CondTransEditor>(*CreatePiece("PrefabsEditor/conductor_translator", &m_listCondTrans));
  widget.m_angle = angle;
  FillTarget(widget, row, col, targetRow, targetCol);
}

void EditorTool::CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol,
                                       int angle) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/conductor_bender", &m_listCondBend);
  auto& widget = WidgetOf<CondBendEditor>(*object);
  // The two points are pieces of their own, listed apart from the benders. They are made after the
  // bender without claiming to be the newest piece, and the widget receives both references before
  // FillCell places it.
  widget.m_point1_GO = CreatePiece("PrefabsEditor/point_1", &m_listCondBendPoint, false)->Self();
  widget.m_point2_GO = CreatePiece("PrefabsEditor/point_2", &m_listCondBendPoint, false)->Self();
  widget.m_benderRow = benderRow;
  widget.m_benderCol = benderCol;
  widget.m_targetRow = targetRow;
  widget.m_targetCol = targetCol;
  widget.m_angle = angle;
  FillCell(widget, row, col);
}

// A face has no cell and no widget filled here: its position and rotation on the object are its
// whole state, and DescribeLevel reads them back from there.
void EditorTool::CreateConductorFace(float x, float y, float angle) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/conductor_face", &m_listCondFace);
  object->SetPosition({x, y, 0});
  object->SetRotation(angle);
}

void EditorTool::CreateSemiconductorSingle(int row, int col) {
  FillCell(WidgetOf<SemiSingleEditor>(*CreatePiece("PrefabsEditor/semi_single", &m_listSemiSingle)), row, col);
}

void EditorTool::CreateSemiconductorFiller(int row, int col) {
  FillCell(WidgetOf<SemiFillerEditor>(*CreatePiece("PrefabsEditor/semi_filler", &m_listSemiFiller)), row, col);
}

void EditorTool::CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int /*dir*/) {
  // The direction is not taken from the caller: the widget derives it from the target.
  FillTarget(WidgetOf<SemiTransEditor>(*CreatePiece("PrefabsEditor/semi_translator", &m_listSemiTrans)), row, col,
             targetRow, targetCol);
}

void EditorTool::CreateSemiconductorBody(float x, float y, float angle, int type) {
  eng::GameObject* object = CreatePiece("PrefabsEditor/semi_body", &m_listSemiBody);
  // The type is kept in the widget while position and angle live on the object, so describing a
  // body needs both.
  WidgetOf<SemiBodyEditor>(*object).m_type = type;
  object->SetPosition({x, y, 0});
  object->SetRotation(angle);
  SetSemiBodySprite(*object, type);
}

// Rebuilds the string from the lists: first charge, the nodes in list order, second charge, each
// element anchored to the next. It has to run again whenever these lists change. With fewer than
// two charges the existing links are left as they are.
void EditorTool::SetAnchors() {
  if (m_listCharge.size() < 2) return;
  std::vector<eng::GameObject*> chain;
  chain.push_back(m_listCharge[0].get());
  for (auto& node : m_listNode) chain.push_back(node.get());
  chain.push_back(m_listCharge[1].get());
  for (size_t i = 0; i < chain.size(); ++i) {
    // A dead reference keeps its slot in the chain, so later nodes still count it in their index,
    // and the element before it gets an empty anchor.
    if (!chain[i]) continue;
    auto* element = chain[i]->GetComponent<StringElementEditor>();
    if (!element) continue;
    // The bound is tested before the next entry is read; the last element has no successor and
    // gets an empty reference.
    element->m_anchorGO = i + 1 < chain.size() && chain[i + 1] ? chain[i + 1]->Self() : eng::Ref<eng::GameObject>();
    // Slot 0 is the first charge, so node indices are one less than the slot: with two nodes the
    // chain has slots 0 to 3 and the nodes get 0 and 1.
    if (auto* node = dynamic_cast<NodeEditor*>(element)) node->m_nodeIndex = static_cast<int>(i) - 1;
  }
}

void EditorTool::SetCollectableSprite(eng::GameObject& collectable, int color) {
  switch (color) {
    case 1: SetLook(collectable, m_collectableRed); return;
    case 2: SetLook(collectable, m_collectableBlue); return;
    case 3: SetLook(collectable, m_collectableGeneral); return;
    case 4: SetLook(collectable, m_collectableCoin); return;
    case 5: SetLook(collectable, m_collectableVolt); return;
    default:
      // Colours 6 to 15 map to pictures 0 to 9, so 6 takes the first and 15 the tenth. The range
      // test keeps the index inside that span.
      if (color >= 6 && color <= 15) SetLook(collectable, m_collectableMemento[color - 6]);
      return;  // any other colour keeps the template's look
  }
}

void EditorTool::SetCageColor(eng::GameObject& cage, int color) {
  const eng::Color tint = color == 1 ? eng::Color{1.0f, 0.32f, 0.41f, 0.5f} : eng::Color{0.24f, 0.59f, 1.0f, 0.5f};
  // Tints every sprite under the cage, not just the one LookOf would choose, at half opacity. Any
  // colour other than 1 gives blue.
  for (auto* sprite : cage.GetComponentsInChildren<eng::SpriteRenderer>()) sprite->color = tint;
}

void EditorTool::SetLoneStaticSprite(eng::GameObject& lone, int color) {
  SetLook(lone, color == 1 ? m_loneStaticRed : m_loneStaticBlue);
}

void EditorTool::SetLoneVarySprite(eng::GameObject& lone, int color) {
  SetLook(lone, color == 1 ? m_loneVaryRed : m_loneVaryBlue);
}

void EditorTool::SetCondFillerSprite(eng::GameObject& filler, int type) {
  SetLook(filler, type == 1 ? m_conductorLine : m_conductorAngle);
}

// Type 1 is the three-cell body, type 2 the four-cell one, and any other value falls back to two
// cells.
void EditorTool::SetSemiBodySprite(eng::GameObject& body, int type) {
  SetLook(body, type == 1 ? m_semiBody_3 : type == 2 ? m_semiBody_4 : m_semiBody_2);
  // The bodies span two, three or four cells.
  const eng::Vec2 size{type == 1 ? 6.0f : type == 2 ? 8.0f : 4.0f, 2.0f};
  // Picture and collider get the same size, at two units per cell: type 1 is 6 wide for three
  // cells, type 2 is 8 for four.
  if (auto* sprite = LookOf(body)) sprite->size = size;
  if (auto* box = body.GetComponent<eng::BoxCollider2D>()) box->size = size;
}

void EditorTool::SetBatterySprite(Battery& battery) {
  eng::GameObject& object = battery.gameObject();
  SetLook(object, battery.m_color == 1 ? m_batteryRed : battery.m_color == 2 ? m_batteryBlue : m_batteryProp);
  // Only a blue battery carries the minus sign; one turned blue borrows it from the blue template.
  eng::GameObject* sign = object.FindPath("sign");
  // Runs only when a blue battery has no sign yet. A whole blue template is instantiated just to
  // take its sign child.
  if (!sign && battery.m_color == 2)
    if (eng::GameObject* blue = resources().Instantiate(scene(), "PrefabsEditor/battery_blue", object.Position())) {
      // The sign is moved to this battery before the borrowed object is destroyed; otherwise it
      // would go away with its old parent.
      if ((sign = blue->FindPath("sign"))) sign->SetParent(&object, false);
      scene().Destroy(blue);
    }
  // A battery that turns from blue to another colour keeps its sign hidden, so turning it blue
  // again finds the sign and borrows nothing.
  if (sign) sign->SetActive(battery.m_color == 2);
  // An empty battery shows grey, as in the game.
  if (auto* sprite = LookOf(object))
    sprite->material.SetColor("_Color", battery.m_volts == 0 ? eng::Color{0.5f, 0.5f, 0.5f, 1} : eng::Color::White());
}

}  // namespace lk
