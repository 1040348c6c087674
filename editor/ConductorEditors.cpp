#include "editor/ConductorEditors.h"

#include "engine/render/LineRenderer.h"

namespace lk {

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
