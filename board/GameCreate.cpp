// The board controller's creation operations: one per record of a level file.
#include "board/Charge.h"
#include "board/Game.h"
#include "board/Node.h"
#include "board/TestPlay.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "pieces/Battery.h"
#include "pieces/Blockers.h"
#include "pieces/Bulb.h"
#include "pieces/Cages.h"
#include "pieces/Collectables.h"
#include "pieces/Conductors.h"
#include "pieces/Hints.h"
#include "pieces/Insulators.h"
#include "pieces/LoneCharges.h"
#include "pieces/SemiconductorBody.h"
#include "pieces/Semiconductors.h"

namespace lk {

// Builds the pieces of a level and registers them in the piece lists, which the rest of the board
// reads. Charges, the bulb, nodes and batteries fall back to a bare object when their template
// gives none, while conductor faces and semiconductor bodies are then left out; the other pieces
// are constructed with the board as their first argument. Battery positions come from the grid's
// type and top left corner, so the grid has to exist first. SetAnchors links what has been created
// so far and therefore belongs after the charges and nodes.
void Game::CreateCharge(int color, int row, int col) {
  const char* path = color == 1 ? "Prefabs/Charge/charge_red_2" : "Prefabs/Charge/charge_blue_2";
  eng::GameObject* object = CreateAt(path, {0, 0, 0});
  if (!object) {
    // Without art the charge still takes part in the play.
    object = scene().CreateObject(color == 1 ? "charge_red_2" : "charge_blue_2");
    object->AddComponent<Charge>()->m_color = color == 1 ? 1 : 2;
  }
  // SetAnchors reads entry 0 of this list as the red charge and entry 1 as the blue one, so the
  // red charge has to be created first.
  m_pieces.AddChargeObject(object->Self());
  Charge* charge = object->GetComponent<Charge>();
  if (!charge) return;
  charge->m_gameScript = RefTo<Game>();
  charge->SetRowColParams({row, col, false});
  m_pieces.SetCharge(color, charge->RefTo<Charge>());
}

void Game::CreateBulb(int row, int col) {
  eng::GameObject* object = CreateAt("Prefabs/Misc/bulb", {0, 0, 0});
  if (!object) {
    object = scene().CreateObject("bulb");
    object->AddComponent<Bulb>();
  }
  m_pieces.SetBulb(object->Self(), object->GetRef<Bulb>());
  Bulb* bulb = m_pieces.TheBulb();
  // Without a Bulb component there is no cell to set, and CreateNode then marks no node as the
  // bulb's.
  if (!bulb) return;
  bulb->SetRowColParams({row, col});
  if (m_testPlay) bulb->m_glowSteadyFX.reset();  // a test play's win shows the bulb's glow only
}

namespace {
// Does the work common to both kinds of node. It never returns null: missing art gives a bare
// object and a template without the script gets one added, which is why the callers use the result
// unchecked.
Node* MakeNode(Game& game, const char* templatePath, int row, int col, int redRow, int redCol, int blueRow,
               int blueCol) {
  eng::GameObject* object = game.resources().Instantiate(game.scene(), templatePath, {0, 0, 0});
  if (!object) {
    object = game.scene().CreateObject("node");
    object->AddComponent<Node>();
  }
  Node* node = object->GetComponent<Node>();
  if (!node) node = object->AddComponent<Node>();
  node->m_gameScript = game.RefTo<Game>();
  node->SetRowColParams({row, col});
  node->SetDisconnectParams({redRow, redCol, blueRow, blueCol});
  return node;
}

// Lowers the node from wherever it stands at the moment of the call, keeping x and z. It must run
// once, after the node has its cell: were CELL_SPACING 2, a node at y 4 would go to 3, and a
// second call would take it to 2.
void ApplyHalfCellShift(const Game& game, Node& node) {
  if (!game.HasHalfCellShift()) return;
  eng::Vec3 p = node.gameObject().Position();
  node.gameObject().SetPosition({p.x, p.y - 0.5f * CELL_SPACING, p.z});
}
}  // namespace

void Game::CreateNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
  Node* node = MakeNode(*this, "Prefabs/Node/node_new_1", row, col, redRow, redCol, blueRow, blueCol);
  const Bulb* bulb = m_pieces.TheBulb();
  // The comparison needs the bulb's cell, so the bulb must be created before the node that shares
  // it; otherwise that node is registered as an ordinary one.
  const bool onBulb = bulb && row == bulb->m_row && col == bulb->m_col;
  m_pieces.AddNode(node->RefTo<Node>(), onBulb);
  if (onBulb) node->m_bulbNode = true;
  ApplyHalfCellShift(*this, *node);
}

// Unlike CreateNode, this never compares the cell with the bulb's, so an empty node is not marked
// as the bulb node even when it lies there.
void Game::CreateEmptyNode(int row, int col, int redRow, int redCol, int blueRow, int blueCol) {
  Node* node = MakeNode(*this, "Prefabs/Node/node", row, col, redRow, redCol, blueRow, blueCol);
  m_pieces.AddEmptyNode(node->RefTo<Node>());
  ApplyHalfCellShift(*this, *node);
}

// Links the string from the red charge through the nodes, in list order, to the blue charge, each
// link being anchored to the next. With nodes A and B, red gets A, A gets B and B gets blue; with
// no nodes red gets blue directly. The blue charge is the end and gets no anchor here. With fewer
// than two charge objects nothing is linked.
void Game::SetAnchors() {
  if (m_pieces.ChargeObjects().size() < 2) return;
  eng::GameObject* blue = m_pieces.ChargeObjects()[1].get();
  Charge* red = m_pieces.ChargeObjects()[0] ? m_pieces.ChargeObjects()[0]->GetComponent<Charge>() : nullptr;
  if (!red) return;
  red->SetAnchor(m_pieces.Nodes().empty() ? blue : &m_pieces.Nodes().front()->gameObject());
  for (size_t i = 0; i < m_pieces.Nodes().size(); ++i)
    if (m_pieces.Nodes()[i])
      m_pieces.Nodes()[i]->SetAnchor(i + 1 < m_pieces.Nodes().size() ? &m_pieces.Nodes()[i + 1]->gameObject() : blue);
}

// Grid type 1 has eight battery slots and the other types have ten. Both lists need an entry for
// every slot, since PlaceBattery reads them with at(), which throws when the index is past the
// end.
void Game::CreateBatteries(const std::vector<int>& colors, const std::vector<int>& volts) {
  if (m_grid.Type() == 1)
    CreateBatteriesLess(colors, volts);
  else
    CreateBatteriesMore(colors, volts);
}

void Game::PlaceBattery(int slot, eng::Vec3 position, float angle, int left, int right, int top, int bottom, int dir,
                        const std::vector<int>& colors, const std::vector<int>& volts) {
  static const char* const kTemplates[] = {"Prefabs/Battery/battery_red_2", "Prefabs/Battery/battery_blue_2",
                                           "Prefabs/Battery/battery_prop"};
  // Colours count from 1, so 1 picks the red template, 2 the blue and 3 the prop. The value must
  // stay within 1 to 3 because it indexes the table directly.
  int color = colors.at(slot);
  eng::GameObject* object = CreateAt(kTemplates[color - 1], position);
  if (!object) {
    // The charger's drop finds a battery through its collider and through "battery" in the
    // object's name, so the bare object needs both.
    object = scene().CreateObject("battery");
    object->SetPosition(position);
    object->AddComponent<Battery>()->m_color = color;
    object->AddComponent<eng::BoxCollider2D>()->size = {5, 2};
  }
  Battery* battery = object->GetComponent<Battery>();
  if (!battery) battery = object->AddComponent<Battery>();
  m_pieces.AddBattery(battery->RefTo<Battery>());
  battery->SetParams({angle, left, right, top, bottom, dir, volts.at(slot)});
}

// Two batteries on each side of a board of six by six cells, each covering three columns or three
// rows. Slots 0 and 1 lie above, 2 and 3 below, 4 and 5 left, 6 and 7 right; below and right are
// found by negating the coordinate, which relies on a grid centred on the origin. With a spacing
// of 1 and the corner at (-2.5, 2.5), slot 0 lands at (-1.5, 3.5), over the middle of columns 1 to
// 3, and slot 2 at (-1.5, -3.5).
void Game::CreateBatteriesLess(const std::vector<int>& colors, const std::vector<int>& volts) {
  const float cs = CELL_SPACING, x0 = m_grid.TopLeftX(), y0 = m_grid.TopLeftY();
  PlaceBattery(0, {x0 + cs, y0 + cs, -1}, 0, 1, 3, 1, 6, 2, colors, volts);
  PlaceBattery(1, {x0 + cs + 3 * cs, y0 + cs, -1}, 0, 4, 6, 1, 6, 2, colors, volts);
  PlaceBattery(2, {x0 + cs, -(cs + y0), -1}, 180, 1, 3, 1, 6, 2, colors, volts);
  PlaceBattery(3, {x0 + cs + 3 * cs, -(cs + y0), -1}, 180, 4, 6, 1, 6, 2, colors, volts);
  PlaceBattery(4, {x0 - cs, 1.5f * cs, -1}, 90, 1, 6, 1, 3, 1, colors, volts);
  PlaceBattery(5, {x0 - cs, -1.5f * cs, -1}, 90, 1, 6, 4, 6, 1, colors, volts);
  PlaceBattery(6, {-(x0 - cs), 1.5f * cs, -1}, 270, 1, 6, 1, 3, 1, colors, volts);
  PlaceBattery(7, {-(x0 - cs), -1.5f * cs, -1}, 270, 1, 6, 4, 6, 1, colors, volts);
}

void Game::CreateBatteriesMore(const std::vector<int>& colors, const std::vector<int>& volts) {
  const float cs = CELL_SPACING, x0 = m_grid.TopLeftX(), y0 = m_grid.TopLeftY();
  PlaceBattery(0, {x0 + cs, y0 + cs, -1}, 0, 1, 3, 1, 9, 2, colors, volts);
  PlaceBattery(1, {x0 + cs + 3 * cs, y0 + cs, -1}, 0, 4, 6, 1, 9, 2, colors, volts);
  PlaceBattery(2, {x0 + cs, -(cs + y0), -1}, 180, 1, 3, 1, 9, 2, colors, volts);
  PlaceBattery(3, {x0 + cs + 3 * cs, -(cs + y0), -1}, 180, 4, 6, 1, 9, 2, colors, volts);
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? x0 - cs : -(x0 - cs);
    float angle = side == 0 ? 90.0f : 270.0f;
    // Three batteries per side split the nine rows into bands of three. The right side's last one
    // (side 1, band 2) is slot 4 + 3 + 2 = 9, at three spacings below the centre, covering rows 7
    // to 9.
    for (int band = 0; band < 3; ++band)
      PlaceBattery(4 + side * 3 + band, {x, 3 * cs - band * 3 * cs, -1}, angle, 1, 6, 1 + band * 3, 3 + band * 3, 1,
                   colors, volts);
  }
}

void Game::CreateInsulatorStatic(int row, int col) { m_pieces.Add(std::make_shared<InsulatorStatic>(*this, row, col)); }

void Game::CreateInsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime) {
  m_pieces.Add(std::make_shared<InsulatorTwoPoint>(*this, row, col, targetRow, targetCol, speed, waitTime));
}

void Game::CreateLoneChargeStatic(int row, int col, int color, float fieldStrength) {
  m_pieces.Add(std::make_shared<LoneChargeStatic>(*this, row, col, color, fieldStrength));
}

void Game::CreateLoneChargeVaryField(int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget) {
  m_pieces.Add(std::make_shared<LoneChargeVaryField>(*this, row, col, color, fieldStrengthStart, fieldStrengthTarget));
}

// The piece lists become the sole owner of the cage. SetCageBorders does nothing without it, not
// even between neighbouring cages that have no button.
void Game::CreateButtonCage(int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor) {
  m_pieces.SetButtonCage(std::make_unique<ButtonCage>(*this, buttonRow, buttonCol, cageRow, cageCol, chargeColor));
}

void Game::CreateCageOnly(int row, int col, int color) {
  m_pieces.AddCageOnly(std::make_unique<CageOnly>(*this, row, col, color));
}

void Game::CreateConductorSingle(int row, int col) { m_pieces.Add(std::make_shared<ConductorSingle>(*this, row, col)); }

void Game::CreateConductorTranslator(int row, int col, int targetRow, int targetCol, int angle) {
  m_pieces.Add(std::make_shared<ConductorTranslator>(*this, row, col, targetRow, targetCol, angle));
}

void Game::CreateConductorBlocker(int row, int col, int angle, int type) {
  m_pieces.Add(std::make_shared<ConductorBlocker>(*this, row, col, angle, type));
}

void Game::CreateConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol,
                                 int angle) {
  m_pieces.Add(std::make_shared<ConductorBender>(*this, row, col, benderRow, benderCol, targetRow, targetCol, angle));
}

// Placed by world coordinates instead of a cell.
void Game::CreateConductorFace(float x, float y, float angle) {
  if (eng::GameObject* face = CreateAt("Prefabs/conductor_face", {x, y, 0}, angle))
    m_pieces.AddConductorFace(face->Self());
}

void Game::CreateSemiconductorSingle(int row, int col) {
  m_pieces.Add(std::make_shared<SemiconductorSingle>(*this, row, col));
}

void Game::CreateSemiconductorBlocker(int row, int col) {
  m_pieces.Add(std::make_shared<SemiconductorBlocker>(*this, row, col));
}

void Game::CreateSemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir) {
  m_pieces.Add(std::make_shared<SemiconductorTranslator>(*this, row, col, targetRow, targetCol, dir));
}

void Game::CreateSemiconductorBody(float x, float y, float angle, int type) {
  static const char* const kBodies[] = {"Prefabs/semi_body_2", "Prefabs/semi_body_3", "Prefabs/semi_body_4"};
  // Types 0 to 2 index the table, so type 2 takes "semi_body_4"; a record with another type adds
  // nothing.
  if (type < 0 || type > 2) return;
  eng::GameObject* body = CreateAt(kBodies[type], {x, y, 0}, angle);
  if (!body) return;
  SemiconductorBody* script = body->GetComponent<SemiconductorBody>();
  if (!script) script = body->AddComponent<SemiconductorBody>();
  script->m_type = type;
  m_pieces.AddSemiconductorBody(body->Self());
}

void Game::CreateCollectableColored(int row, int col, int color, int points) {
  auto collectable = std::make_shared<CollectableColored>(*this, row, col, color, points);
  // Asked before the call that moves the pointer: a moved-from shared_ptr is empty, and the order
  // in which a call's arguments are evaluated is not fixed.
  const bool memento = collectable->IsMemento();
  m_pieces.Add(std::move(collectable), memento);
}

void Game::CreateBlocker2(int row, int col, int row2, int col2) {
  auto blocker = std::make_shared<Blocker2>(*this, row, col, row2, col2);
  // A blocker with an object also counts as a background part of the grid. This has to come before
  // the move below, which empties the local pointer.
  if (blocker->m_GO) m_grid.AddBackgroundPart(blocker->m_GO);
  m_pieces.Add(std::move(blocker));
}

void Game::CreateBlocker4(int row, int col) {
  auto blocker = std::make_shared<Blocker4>(*this, row, col);
  if (blocker->m_GO) m_grid.AddBackgroundPart(blocker->m_GO);
  m_pieces.Add(std::move(blocker));
}

void Game::SetHints(std::vector<int> hints, int gridType) {
  m_listHints = std::move(hints);
  // The stored list is passed on because the parameter has been moved from. The board keeps its
  // hints even when there is no player to receive them.
  if (Hints* player = HintsPlayer()) player->SetHints(gridType, m_listHints);
}

}  // namespace lk
