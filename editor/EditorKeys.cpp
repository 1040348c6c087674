// The keyboard's editing actions on the selected piece. Which action applies is decided by the
// selected object's name; a move of a piece or of one of its cells happens only when the new cell
// is on the board.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "editor/BoardPieceEditors.h"
#include "editor/ConductorEditors.h"
#include "editor/EditorTool.h"
#include "editor/EnemyEditors.h"
#include "editor/SemiconductorEditors.h"
#include "editor/StringEditors.h"
#include "engine/core/Scene.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"

namespace lk {

namespace {

// Matches the part anywhere in the name, so "node" also matches "node_empty" and "cage" also
// matches "cage_only". Code that must tell such names apart has to test the longer one first.
bool Has(const eng::GameObject& object, std::string_view part) { return object.Name().find(part) != std::string::npos; }

// Cell pieces move through their CellPieceEditor, the bulb through its own row and column, and
// Free pieces by position alone, in half cells.
enum class MoveKind { Cell, Bulb, Free };

/// The move tests in their order; every test that matches the name applies.
constexpr std::pair<std::string_view, MoveKind> kMoves[] = {
    {"charge_", MoveKind::Cell},
    {"bulb", MoveKind::Bulb},
    {"node", MoveKind::Cell},
    {"blocker2", MoveKind::Cell},
    {"blocker4", MoveKind::Cell},
    {"collectable", MoveKind::Cell},
    {"cage", MoveKind::Cell},
    {"button", MoveKind::Cell},
    {"lone_static", MoveKind::Cell},
    {"lone_vary", MoveKind::Cell},
    {"insulator_static", MoveKind::Cell},
    {"insulator_vary", MoveKind::Cell},
    {"conductor_single", MoveKind::Cell},
    {"conductor_filler", MoveKind::Cell},
    {"conductor_translator", MoveKind::Cell},
    {"conductor_bender", MoveKind::Cell},
    {"conductor_face", MoveKind::Free},
    {"semi_single", MoveKind::Cell},
    {"semi_filler", MoveKind::Cell},
    {"semi_translator", MoveKind::Cell},
    {"semi_body", MoveKind::Free},
};

/// A quarter turn, kept within 0 to 360 degrees (270 becomes 0).
float QuarterTurn(float angle) { return std::fmod(angle + 90.0f, 360.0f); }

}  // namespace

// Reads the same table as MoveSelectedObject, so a piece newly listed as Free is reported here
// without a second list to keep.
bool EditorTool::MovesByHalfCells(const eng::GameObject& object) {
  return std::any_of(std::begin(kMoves), std::end(kMoves),
                     [&](const auto& move) { return move.second == MoveKind::Free && Has(object, move.first); });
}

// A positive pushX goes right and a positive pushY goes down, as rows count. The loop does not
// stop at the first match: a name that held two of the parts would move twice, so a new entry must
// not overlap with another.
void EditorTool::MoveSelectedObject(int pushX, int pushY) {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  for (const auto& [part, kind] : kMoves) {
    if (!Has(*object, part)) continue;
    switch (kind) {
      case MoveKind::Cell:
        if (auto* widget = object->GetComponent<CellPieceEditor>()) widget->MoveBy(pushX, pushY);
        break;
      case MoveKind::Bulb:
        // The new cell is tested before anything changes, so a refused move leaves row, column and
        // position agreeing with each other.
        if (auto* bulb = object->GetComponent<Bulb>(); bulb && IsValidCell(bulb->m_row + pushY, bulb->m_col + pushX)) {
          // Measured from the old cell, before row and column change, and added to the new one: a
          // bulb drawn 0.2 above its cell's centre stays 0.2 above the next.
          const eng::Vec3 offset = object->Position() - GetPosFromRowCol(bulb->m_row, bulb->m_col);
          bulb->m_row += pushY;
          bulb->m_col += pushX;
          object->SetPosition(GetPosFromRowCol(bulb->m_row, bulb->m_col) + offset);
        }
        break;
      case MoveKind::Free: {
        // Half a cell at a time, kept over the board.
        eng::Vec3 p = object->Position();
        // The board is centred on the origin, so the negated left limit is the right one. The
        // clamp needs its lower bound first, which here is the left side.
        p.x = std::clamp(p.x + 0.5f * CELL_SPACING * static_cast<float>(pushX), TOP_LEFT_X, -TOP_LEFT_X);
        // Subtracted because y grows upwards: a pushY of 1 lowers the piece by half a cell.
        p.y = std::clamp(p.y - 0.5f * CELL_SPACING * static_cast<float>(pushY), -TOP_LEFT_Y, TOP_LEFT_Y);
        object->SetPosition(p);
        break;
      }
    }
  }
}

namespace {

/// F1 to F4 on a piece with a target: the target cell (a bender's bend cell) moves.
void MoveTargets(eng::GameObject& object, int pushX, int pushY) {
  if (Has(object, "insulator_vary") || Has(object, "conductor_translator") || Has(object, "semi_translator"))
    if (auto* widget = object.GetComponent<TargetPieceEditor>()) widget->MoveTargetBy(pushX, pushY);
  // A bender has two cells to move besides its own: the bend cell here, and the target through
  // MoveBenderTarget on F5 to F8.
  if (Has(object, "conductor_bender"))
    if (auto* bender = object.GetComponent<CondBendEditor>()) bender->MoveBenderBy(pushX, pushY);
}

// Accepts null, which lets the F5 to F8 handlers pass the selection on without testing it.
void MoveBenderTarget(eng::GameObject* object, int pushX, int pushY) {
  if (object && Has(*object, "conductor_bender"))
    if (auto* bender = object->GetComponent<CondBendEditor>()) bender->MoveTargetBy(pushX, pushY);
}

}  // namespace

// Changes a colour, a marker or an orientation, according to the name, then offers the push to
// MoveTargets, which ignores pieces without a target. F1 to F4 push the target right, left, down
// and up.
void EditorTool::Handle_F1_Key() {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  if (Has(*object, "battery_"))
    if (auto* battery = object->GetComponent<Battery>()) {
      // The remainder is taken before the 1 is added, so the colours run 1, 2, 3, 1 and do not
      // pass through 0.
      battery->m_color = battery->m_color % 3 + 1;
      // The sprite is set again after the field changes, so that the picture follows the new
      // value.
      SetBatterySprite(*battery);
    }
  if (Has(*object, "node"))
    if (auto* node = object->GetComponent<NodeEditor>()) node->RotateMarker(1);
  if (Has(*object, "blocker2"))
    if (auto* blocker = object->GetComponent<Blocker2Editor>()) blocker->ToggleOrientation();
  if (Has(*object, "collectable"))
    if (auto* collectable = object->GetComponent<CollectableEditor>()) {
      // The same cycle over fifteen colours: 14 gives 15, and 15 gives 1.
      collectable->m_color = collectable->m_color % 15 + 1;
      SetCollectableSprite(*object, collectable->m_color);
    }
  if (Has(*object, "lone_static"))
    if (auto* lone = object->GetComponent<LoneStaticEditor>()) {
      // Two colours take turns; a value other than 1 becomes 1.
      lone->m_color = lone->m_color == 1 ? 2 : 1;
      SetLoneStaticSprite(*object, lone->m_color);
    }
  if (Has(*object, "lone_vary"))
    if (auto* lone = object->GetComponent<LoneVaryEditor>()) {
      lone->m_color = lone->m_color == 1 ? 2 : 1;
      SetLoneVarySprite(*object, lone->m_color);
    }
  if (Has(*object, "cage"))
    if (auto* cage = object->GetComponent<CageEditor>()) {
      cage->m_color = cage->m_color == 1 ? 2 : 1;
      SetCageColor(*object, cage->m_color);
    }
  MoveTargets(*object, 1, 0);
}

void EditorTool::Handle_F2_Key() {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  if (Has(*object, "battery_"))
    if (auto* battery = object->GetComponent<Battery>()) {
      // Counts up to MAX_VOLTS and then starts again at -1, so -1 is followed by 0. The >= also
      // brings a value above the maximum back to -1.
      battery->m_volts = battery->m_volts >= Battery::MAX_VOLTS ? -1 : battery->m_volts + 1;
      SetBatterySprite(*battery);
    }
  if (Has(*object, "node"))
    if (auto* node = object->GetComponent<NodeEditor>()) node->RotateMarker(2);
  if (Has(*object, "lone_static"))
    if (auto* lone = object->GetComponent<LoneStaticEditor>()) {
      // The last argument is the direction: 1 here, -1 for the same piece on F3. Place follows the
      // change of the field.
      lone->m_fieldStrength = StepFieldStrength(lone->m_fieldStrength, 1);
      lone->Place();
    }
  if (Has(*object, "lone_vary"))
    if (auto* lone = object->GetComponent<LoneVaryEditor>()) {
      // For this piece the keys step the end strength; the starting one is not touched by F2 or
      // F3.
      lone->m_fieldStrengthEnd = StepFieldStrength(lone->m_fieldStrengthEnd, 1);
      lone->Place();
    }
  MoveTargets(*object, -1, 0);
}

// Steps the field strengths the opposite way to F2, while a piece with a target has that target
// moved one row down.
void EditorTool::Handle_F3_Key() {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  if (Has(*object, "lone_static"))
    if (auto* lone = object->GetComponent<LoneStaticEditor>()) {
      lone->m_fieldStrength = StepFieldStrength(lone->m_fieldStrength, -1);
      lone->Place();
    }
  if (Has(*object, "lone_vary"))
    if (auto* lone = object->GetComponent<LoneVaryEditor>()) {
      lone->m_fieldStrengthEnd = StepFieldStrength(lone->m_fieldStrengthEnd, -1);
      lone->Place();
    }
  MoveTargets(*object, 0, 1);
}

void EditorTool::Handle_F4_Key() {
  if (eng::GameObject* object = m_selectedGO.get()) MoveTargets(*object, 0, -1);
}

// F5 to F8 follow the order of F1 to F4: right, left, down, up.
void EditorTool::Handle_F5_Key() { MoveBenderTarget(m_selectedGO.get(), 1, 0); }
void EditorTool::Handle_F6_Key() { MoveBenderTarget(m_selectedGO.get(), -1, 0); }
void EditorTool::Handle_F7_Key() { MoveBenderTarget(m_selectedGO.get(), 0, 1); }
void EditorTool::Handle_F8_Key() { MoveBenderTarget(m_selectedGO.get(), 0, -1); }

void EditorTool::Handle_F11_Key() {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  if (Has(*object, "conductor_filler"))
    if (auto* filler = object->GetComponent<CondFillerEditor>()) {
      // Switches between 0 and 1; a value other than 0 becomes 0.
      filler->m_type = filler->m_type == 0 ? 1 : 0;
      SetCondFillerSprite(*object, filler->m_type);
    }
  if (Has(*object, "semi_body"))
    if (auto* body = object->GetComponent<SemiBodyEditor>()) {
      // Runs through 0, 1, 2 and back to 0.
      body->m_type = (body->m_type + 1) % 3;
      SetSemiBodySprite(*object, body->m_type);
    }
}

void EditorTool::Handle_F12_Key() {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  // Generic, so it serves the three editor types that each have m_angle and Place, and it takes
  // null, so the lookups below can be passed straight in.
  auto turn = [](auto* widget) {
    if (!widget) return;
    // The angle is a whole number and QuarterTurn works in floats; quarter turns convert back
    // exactly, for example 180 to 270 and 270 to 0.
    widget->m_angle = static_cast<int>(QuarterTurn(static_cast<float>(widget->m_angle)));
    widget->Place();
  };
  if (Has(*object, "conductor_translator")) turn(object->GetComponent<CondTransEditor>());
  if (Has(*object, "conductor_bender")) turn(object->GetComponent<CondBendEditor>());
  if (Has(*object, "conductor_filler")) turn(object->GetComponent<CondFillerEditor>());
  // These pieces are turned through the scene object itself, with no angle field or Place call.
  if (Has(*object, "conductor_face") || Has(*object, "semi_body")) object->SetRotation(QuarterTurn(object->Rotation()));
}

// The order of the tests matters: "node_empty" must come before "node" and "cage_only" before
// "cage", or the shorter part would catch the longer name and take the wrong branch.
void EditorTool::Handle_Delete_Key() {
  eng::GameObject* object = m_selectedGO.get();
  if (!object) return;
  if (Has(*object, "node_empty")) {
    DestroyPiece(*object);
  } else if (Has(*object, "node")) {
    DestroyPiece(*object);
    // Called once the node is gone, as CreateNodeOnCharge calls it once a node is added: a change
    // in the nodes is followed by setting the anchors again. Empty nodes go without it.
    SetAnchors();
  } else if (Has(*object, "cage_only") || Has(*object, "blocker2") || Has(*object, "blocker4") ||
             Has(*object, "collectable")) {
    DestroyPiece(*object);
  } else if (Has(*object, "cage") || Has(*object, "button")) {
    // A button and its cage go together.
    if (m_buttonGO) scene().Destroy(m_buttonGO.get());
    if (m_cageGO) scene().Destroy(m_cageGO.get());
    // Emptying the button's reference matters to the palette: its cage entry makes a new button
    // and cage pair only while m_buttonGO is empty, and a lone cage otherwise.
    m_buttonGO.reset();
    m_cageGO.reset();
  } else {
    // Lists what may be deleted, so a name that is not here is kept, and the return below leaves
    // it selected.
    constexpr std::string_view kOthers[] = {
        "lone_static",      "lone_vary",        "insulator_static",     "insulator_vary",
        "conductor_single", "conductor_filler", "conductor_translator", "conductor_bender",
        "conductor_face",   "semi_single",      "semi_filler",          "semi_translator",
        "semi_body"};
    // Batteries, charges and the bulb are part of every level: they are not deleted.
    if (std::none_of(std::begin(kOthers), std::end(kOthers), [&](std::string_view part) { return Has(*object, part); }))
      return;
    DestroyPiece(*object);
  }
  // Reached after a deletion, so that later keys find no selection and do nothing.
  m_selectedGO.reset();
}

}  // namespace lk
