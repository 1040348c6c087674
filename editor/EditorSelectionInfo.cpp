/*
 * Turns an editor object into the short texts shown to the designer. A palette button is looked up
 * by its name alone, while an object on the board is probed for one component type after another,
 * and the first one found decides the wording. The small helpers at the top spell cells, colours
 * and key hints the same way for every kind of piece. Nothing here changes an object or handles a
 * key: the hints are plain text and have to be kept in step with the key handlers of EditorTool.
 */
#include "editor/EditorSelectionInfo.h"

#include <map>

#include "board/LevelWriter.h"
#include "editor/BoardPieceEditors.h"
#include "editor/ConductorEditors.h"
#include "editor/EnemyEditors.h"
#include "editor/SemiconductorEditors.h"
#include "editor/StringEditors.h"
#include "engine/core/GameObject.h"
#include "pieces/Battery.h"
#include "pieces/Bulb.h"

namespace lk {

namespace {

// Row first, then column, counted from 1 as in EditorTool::CellAt, so the top left cell reads
// "1,1".
std::string Cell(int row, int col) { return std::to_string(row) + "," + std::to_string(col); }

// Only 1 reads as red; any other value, 0 included, comes out as blue.
std::string ColourName(int color) { return color == 1 ? "red" : "blue"; }

std::string CollectableName(int color) {
  switch (color) {
    case 1: return "red star";
    case 2: return "blue star";
    case 3: return "star";
    case 4: return "coin (hidden in the game)";
    case 5: return "volts (hidden in the game)";
    default:
      // Ten mementos occupy 6 to 15, so 6 gives "memento 1" and 15 gives "memento 10", matching
      // the ten entries of m_collectableMemento. A value outside the known range, such as 0 or 16,
      // is shown as its raw number instead of failing.
      return color >= 6 && color <= 15 ? "memento " + std::to_string(color - 5) : "colour " + std::to_string(color);
  }
}

constexpr const char* kMove = "WASD / arrows move";
// Shared by the pieces whose only second cell is a target. The conductor bender has a bend cell as
// well and spells out its own keys.
constexpr const char* kTargetKeys = "F1 / F2 target column +/-  F3 / F4 target row +/-";

}  // namespace

std::string PaletteButtonTitle(const std::string& buttonName) {
  // Built once, on the first call. Keys must equal the button object's full name; EditorTool
  // recognises a button by the "btn_" prefix alone, so one without an entry here can still be
  // clicked but has no title.
  static const std::map<std::string, std::string> titles = {
      {"btn_node_blue", "Node at the blue end of the string"},
      {"btn_node_red", "Node at the red end of the string"},
      {"btn_blocker2", "Two-cell blocker"},
      {"btn_blocker4", "Four-cell blocker"},
      {"btn_collectable", "Collectable (F1 picks star, coin, volts or memento)"},
      {"btn_cage", "Cage with its button (a second one: cage alone)"},
      {"btn_empty_node", "Empty node (off the string)"},
      {"btn_lone_static", "Lone charge"},
      {"btn_lone_vary", "Lone charge with a growing field"},
      {"btn_insulator_static", "Insulator"},
      {"btn_insulator_vary", "Two-point insulator"},
      {"btn_conductor_single", "Conductor"},
      {"btn_conductor_filler", "Conductor wire (bend or straight)"},
      {"btn_conductor_translator", "Conductor translator"},
      {"btn_conductor_bender", "Conductor bender"},
      {"btn_conductor_face", "Conductor face (art, free position)"},
      {"btn_semiconductor_single", "Semiconductor"},
      {"btn_semiconductor_filler", "Semiconductor blocker"},
      {"btn_semiconductor_translator", "Semiconductor translator"},
      {"btn_semi_body", "Semiconductor body (art, free position)"},
      {"btn_coin", "Semiconductor body (art, free position)"},
  };
  auto it = titles.find(buttonName);
  return it == titles.end() ? "" : it->second;
}

// Each branch returns at once, so the order of the tests is the order of precedence. A kind of
// piece without a branch falls through to the last line and shows only its object name.
SelectionInfo DescribeSelection(const eng::GameObject& o) {
  // Starts with two spaces because it is appended to other hints. Charges, the bulb and batteries
  // go without it; they are not in the lists DestroyPiece clears either.
  const std::string del = "  Del delete";
  if (const auto* b = o.GetComponent<Battery>()) {
    const char* colours[] = {"?", "red", "blue", "prop"};
    std::string volts = b->m_volts == -1 ? "endless" : std::to_string(b->m_volts) + " volts";
    // The range check keeps the index inside the four-entry array: colour 3 gives "prop", while 0
    // or 4 gives "?".
    return {std::string("Battery, ") + colours[b->m_color >= 1 && b->m_color <= 3 ? b->m_color : 0] + ", " + volts,
            "F1 colour  F2 volts (-1 endless, 0 empty, 1-6)"};
  }
  if (const auto* c = o.GetComponent<ChargeEditor>())
    return {ColourName(c->m_color) + " charge at " + Cell(c->m_row, c->m_col), kMove};
  if (const auto* b = o.GetComponent<Bulb>()) return {"Bulb at " + Cell(b->m_row, b->m_col), kMove};
  if (const auto* n = o.GetComponent<NodeEditor>()) {
    // Nodes on and off the string carry the same NodeEditor, so only the object's name tells them
    // apart. Renaming the empty node's object would make it read as a plain "Node".
    std::string kind = o.Name().find("node_empty") != std::string::npos ? "Empty node " : "Node ";
    return {kind + Cell(n->m_row, n->m_col) + ", red end to " + Cell(n->m_redRow, n->m_redCol) + ", blue end to " +
                Cell(n->m_blueRow, n->m_blueCol),
            std::string(kMove) + "  F1 / F2 turn the red / blue marker" + del};
  }
  if (const auto* b = o.GetComponent<Blocker2Editor>())
    return {"Two-cell blocker " + Cell(b->m_row, b->m_col) + " + " + Cell(b->m_row2, b->m_col2),
            std::string(kMove) + "  F1 turn" + del};
  if (const auto* b = o.GetComponent<Blocker4Editor>())
    return {"Four-cell blocker from " + Cell(b->m_row, b->m_col), std::string(kMove) + del};
  if (const auto* c = o.GetComponent<CollectableEditor>())
    return {"Collectable at " + Cell(c->m_row, c->m_col) + ": " + CollectableName(c->m_color) + ", " +
                std::to_string(c->m_points) + " points",
            std::string(kMove) + "  F1 kind" + del};
  if (const auto* c = o.GetComponent<CageEditor>())
    return {ColourName(c->m_color) + " cage at " + Cell(c->m_row, c->m_col), std::string(kMove) + "  F1 colour" + del};
  // Has its own delete text instead of the shared one, because the cage goes too.
  if (const auto* b = o.GetComponent<ButtonEditor>())
    return {"Cage button at " + Cell(b->m_row, b->m_col), std::string(kMove) + "  Del delete with its cage"};
  if (const auto* l = o.GetComponent<LoneStaticEditor>())
    return {ColourName(l->m_color) + " lone charge at " + Cell(l->m_row, l->m_col) + ", field " +
                FormatReal(l->m_fieldStrength),
            std::string(kMove) + "  F1 colour  F2 / F3 field +/-" + del};
  if (const auto* l = o.GetComponent<LoneVaryEditor>())
    return {ColourName(l->m_color) + " lone charge at " + Cell(l->m_row, l->m_col) + ", field " +
                FormatReal(l->m_fieldStrengthStart) + " to " + FormatReal(l->m_fieldStrengthEnd),
            std::string(kMove) + "  F1 colour  F2 / F3 end field +/-" + del};
  if (const auto* i = o.GetComponent<InsVaryEditor>())
    return {"Insulator " + Cell(i->m_row, i->m_col) + " to " + Cell(i->m_targetRow, i->m_targetCol) + ", speed " +
                FormatReal(i->m_speed) + ", wait " + FormatReal(i->m_waitTime),
            std::string(kMove) + "  " + kTargetKeys + del};
  if (const auto* i = o.GetComponent<InsStaticEditor>())
    return {"Insulator at " + Cell(i->m_row, i->m_col), std::string(kMove) + del};
  if (const auto* c = o.GetComponent<CondFillerEditor>())
    return {std::string("Conductor wire (") + (c->m_type == 1 ? "straight" : "bend") + ") at " +
                Cell(c->m_row, c->m_col) + ", " + std::to_string(c->m_angle) + " deg",
            std::string(kMove) + "  F11 bend / straight  F12 turn" + del};
  if (const auto* c = o.GetComponent<CondTransEditor>())
    return {"Conductor translator " + Cell(c->m_row, c->m_col) + " to " + Cell(c->m_targetRow, c->m_targetCol) + ", " +
                std::to_string(c->m_angle) + " deg",
            std::string(kMove) + "  " + kTargetKeys + "  F12 turn" + del};
  // F1 to F4 are taken by the bend cell here, which puts the target on F5 to F8, unlike the shared
  // target hint.
  if (const auto* c = o.GetComponent<CondBendEditor>())
    return {"Conductor bender " + Cell(c->m_row, c->m_col) + " by " + Cell(c->m_benderRow, c->m_benderCol) + " to " +
                Cell(c->m_targetRow, c->m_targetCol) + ", " + std::to_string(c->m_angle) + " deg",
            std::string(kMove) + "  F1-F4 bend cell  F5-F8 target  F12 turn" + del};
  if (const auto* c = o.GetComponent<CondSingleEditor>())
    return {"Conductor at " + Cell(c->m_row, c->m_col) +
                (c->EdgeWarning().empty() ? "" : ", on the edge: rides off the board bump"),
            std::string(kMove) + del};
  if (const auto* s = o.GetComponent<SemiTransEditor>())
    return {"Semiconductor translator " + Cell(s->m_row, s->m_col) + " to " + Cell(s->m_targetRow, s->m_targetCol) +
                (s->m_dir == 2 ? ", along the column" : ", along the row"),
            std::string(kMove) + "  " + kTargetKeys + del};
  if (const auto* s = o.GetComponent<SemiFillerEditor>())
    return {"Semiconductor blocker at " + Cell(s->m_row, s->m_col), std::string(kMove) + del};
  if (const auto* s = o.GetComponent<SemiSingleEditor>())
    return {"Semiconductor at " + Cell(s->m_row, s->m_col), std::string(kMove) + del};
  // The remaining pieces can stand between cells, so they are described by scene position and
  // rotation rather than by row and column.
  const std::string at = " at " + FormatReal(o.Position().x) + ", " + FormatReal(o.Position().y) + ", " +
                         FormatReal(o.Rotation()) + " deg";
  if (const auto* s = o.GetComponent<SemiBodyEditor>())
    return {"Semiconductor body type " + std::to_string(s->m_type) + at, "WASD half a cell  F11 type  F12 turn" + del};
  // Recognised by object name, not by a component, so this test must stay ahead of the fallback
  // below.
  if (o.Name().find("conductor_face") != std::string::npos)
    return {"Conductor face" + at, "WASD half a cell  F12 turn" + del};
  return {o.Name(), ""};
}

}  // namespace lk
