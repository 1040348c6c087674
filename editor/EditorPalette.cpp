// The palette: scene objects with fixed names; a click on one creates its piece with fixed
// starting values, and the new piece becomes the selection.
#include <functional>
#include <map>

#include "editor/EditorTool.h"
#include "editor/StringEditors.h"

namespace lk {

namespace {

/// A node on a charge's cell, its red cell one column right and its blue cell one row down.
void CreateNodeOnCharge(EditorTool& editor, size_t chargeIndex, bool atRedEnd) {
  // The size is tested before the slot is read, and an empty slot or an object without a
  // ChargeEditor also ends the call without making a node.
  if (editor.m_listCharge.size() <= chargeIndex || !editor.m_listCharge[chargeIndex]) return;
  const auto* charge = editor.m_listCharge[chargeIndex]->GetComponent<ChargeEditor>();
  if (!charge) return;
  // A charge on row 2, column 3 gives a node at (2, 3) with its red cell at (2, 4) and its blue
  // cell at (3, 3). Both ends use this layout; only the creating call differs.
  const int r = charge->m_row, c = charge->m_col;
  if (atRedEnd)
    editor.CreateNodeRed(r, c, r, c + 1, r + 1, c);
  else
    editor.CreateNodeBlue(r, c, r, c + 1, r + 1, c);
  // Follows the creation, so the new node is already there when the anchors are set.
  editor.SetAnchors();
}

using PaletteAction = std::function<void(EditorTool&)>;

// Built on the first call and shared by later ones. The keys must equal the scene objects' names
// letter for letter, as the lookup is exact; a renamed button would stop creating its piece
// without any message.
const std::map<std::string, PaletteAction>& PaletteActions() {
  static const std::map<std::string, PaletteAction> actions = {
      {"btn_node_blue", [](EditorTool& e) { CreateNodeOnCharge(e, 1, false); }},
      {"btn_node_red", [](EditorTool& e) { CreateNodeOnCharge(e, 0, true); }},
      {"btn_blocker2", [](EditorTool& e) { e.CreateBlocker2(1, 1, 2, 1); }},
      {"btn_blocker4", [](EditorTool& e) { e.CreateBlocker4(1, 1); }},
      {"btn_collectable", [](EditorTool& e) { e.CreateCollectableColored(1, 1, 1, e.COLLECTABLE_COLORED_POINTS); }},
      {"btn_cage",
       [](EditorTool& e) {
         // The first click makes the button together with its cage. While that button exists,
         // further clicks add cages alone; deleting the pair empties m_buttonGO, and the next
         // click makes a pair again.
         if (!e.m_buttonGO)
           e.CreateButtonCage(1, 1, 1, 2, 1);
         else
           e.CreateCageOnly(1, 1, 1);
       }},
      {"btn_empty_node", [](EditorTool& e) { e.CreateEmptyNode(1, 1, 1, 2, 2, 1); }},
      {"btn_lone_static", [](EditorTool& e) { e.CreateLoneStatic(3, 3, 1, 0.5f); }},
      {"btn_lone_vary", [](EditorTool& e) { e.CreateLoneVary(3, 3, 1, 0.5f, 1.0f); }},
      {"btn_insulator_static", [](EditorTool& e) { e.CreateInsulatorStatic(1, 1); }},
      {"btn_insulator_vary", [](EditorTool& e) { e.CreateInsulatorVary(1, 1, 1, 3, 0.5f, 1.0f); }},
      {"btn_conductor_single", [](EditorTool& e) { e.CreateConductorSingle(1, 1); }},
      {"btn_conductor_filler", [](EditorTool& e) { e.CreateConductorFiller(1, 1, 0, 0); }},
      {"btn_conductor_translator", [](EditorTool& e) { e.CreateConductorTranslator(1, 1, 1, 3, 0); }},
      {"btn_conductor_bender", [](EditorTool& e) { e.CreateConductorBender(1, 1, 1, 3, 3, 3, 0); }},
      {"btn_conductor_face", [](EditorTool& e) { e.CreateConductorFace(e.TOP_LEFT_X, e.TOP_LEFT_Y, 0); }},
      {"btn_semiconductor_single", [](EditorTool& e) { e.CreateSemiconductorSingle(1, 1); }},
      {"btn_semiconductor_filler", [](EditorTool& e) { e.CreateSemiconductorFiller(1, 1); }},
      {"btn_semiconductor_translator", [](EditorTool& e) { e.CreateSemiconductorTranslator(1, 1, 1, 3, 1); }},
      {"btn_semi_body", [](EditorTool& e) { e.CreateSemiconductorBody(e.TOP_LEFT_X, e.TOP_LEFT_Y, 0, 0); }},
      {"btn_coin", [](EditorTool& e) { e.CreateSemiconductorBody(e.TOP_LEFT_X, e.TOP_LEFT_Y, 0, 0); }},
  };
  return actions;
}

}  // namespace

// Takes the object that was clicked. A name outside the table does nothing, so the caller need not
// sort palette buttons from other colliders first.
void EditorTool::CheckTapButtons(eng::GameObject& collider) {
  const auto& actions = PaletteActions();
  if (auto it = actions.find(collider.Name()); it != actions.end()) it->second(*this);
}

}  // namespace lk
