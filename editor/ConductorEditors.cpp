/*
 * Places conductor widgets at their cells, turns those that have an angle and lays the bender's
 * line over its three cells. Each Place runs its base class's first and adds its own part. Moving
 * a bender's handle changes a stored cell through ShiftCell, and Place reads those cells.
 */
#include "editor/ConductorEditors.h"

#include "editor/EditorTool.h"
#include "engine/render/LineRenderer.h"

namespace lk {

void CondSingleEditor::Place() {
  CellPieceEditor::Place();
  if (EditorTool* editor = Editor(); editor && !EdgeWarning().empty()) editor->ShowMessage(EdgeWarning(), true);
}

std::string CondSingleEditor::EdgeWarning() const {
  const EditorTool* editor = Editor();
  // Cells count from 1, so on six rows and six columns only 2 to 5 pass both ways: (1, 4) warns.
  if (!editor || (m_row > 1 && m_row < editor->MAX_ROWS && m_col > 1 && m_col < editor->MAX_COLUMNS)) return "";
  return "Conductor at (" + std::to_string(m_row) + "," + std::to_string(m_col) +
         ") is on the edge: a push through it off the board bumps";
}

void CondFillerEditor::Place() {
  CellPieceEditor::Place();
  gameObject().SetRotation(static_cast<float>(m_angle));
}

void CondTransEditor::Place() {
  TargetPieceEditor::Place();
  gameObject().SetRotation(static_cast<float>(m_angle));
}

void CondBendEditor::Place() {
  CellPieceEditor::Place();
  gameObject().SetRotation(static_cast<float>(m_angle));
  if (!m_lineRenderer) m_lineRenderer = Line();
  // The widget has just been turned by its angle; points in world space stay on their cells
  // instead of turning with it.
  m_lineRenderer->worldSpace = true;
  m_lineRenderer->SetPositionCount(3);
  m_lineRenderer->SetPosition(0, CellPos(m_row, m_col));
  m_lineRenderer->SetPosition(1, CellPos(m_benderRow, m_benderCol));
  m_lineRenderer->SetPosition(2, CellPos(m_targetRow, m_targetCol));
  if (m_point1_GO) m_point1_GO->SetPosition(CellPos(m_benderRow, m_benderCol));
  if (m_point2_GO) m_point2_GO->SetPosition(CellPos(m_targetRow, m_targetCol));
}

bool CondBendEditor::MoveBenderBy(int pushX, int pushY) { return ShiftCell(m_benderRow, m_benderCol, pushX, pushY); }

bool CondBendEditor::MoveTargetBy(int pushX, int pushY) { return ShiftCell(m_targetRow, m_targetCol, pushX, pushY); }

}  // namespace lk
