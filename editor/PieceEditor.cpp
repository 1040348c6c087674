/*
 * Gives the piece widgets their link to EditorTool, which turns rows and columns into positions
 * and decides which cells are on the board. A move goes through ShiftCell, which checks the new
 * cell, stores it and calls the virtual Place, so derived widgets redraw themselves after it.
 */
#include "editor/PieceEditor.h"

#include "editor/EditorTool.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

namespace lk {

void PieceEditor::Awake() {
  m_editorTool = scene().FindRef<EditorTool>("EditorTool");
  if (!m_editorTool)
    if (EditorTool* editor = EditorTool::Instance(engine())) m_editorTool = editor->RefTo<EditorTool>();
}

EditorTool* PieceEditor::Editor() const { return m_editorTool ? m_editorTool.get() : EditorTool::Instance(engine()); }

// Without a controller this gives the origin, whereas IsValidCell gives false, so moves are then
// refused.
eng::Vec3 PieceEditor::CellPos(int row, int col) const {
  EditorTool* editor = Editor();
  return editor ? editor->GetPosFromRowCol(row, col) : eng::Vec3{};
}

bool PieceEditor::IsValidCell(int row, int col) const {
  EditorTool* editor = Editor();
  return editor && editor->IsValidCell(row, col);
}

eng::Ref<eng::LineRenderer> PieceEditor::Line() {
  if (auto* line = gameObject().GetComponentInChildren<eng::LineRenderer>()) return line->RefTo<eng::LineRenderer>();
  auto* line = gameObject().AddComponent<eng::LineRenderer>();
  line->width = 0.12f;
  line->SetLayer("String");
  return line->RefTo<eng::LineRenderer>();
}

void CellPieceEditor::Place() { gameObject().SetPosition(CellPos(m_row, m_col)); }

// row and col refer to the widget's own fields, so Place already sees the new cell. pushX changes
// the column and pushY the row: (3, 4) pushed by (1, -1) becomes (2, 5).
bool PieceEditor::ShiftCell(int& row, int& col, int pushX, int pushY) {
  if (!IsValidCell(row + pushY, col + pushX)) return false;
  row += pushY;
  col += pushX;
  Place();
  return true;
}

bool CellPieceEditor::MoveBy(int pushX, int pushY) { return ShiftCell(m_row, m_col, pushX, pushY); }

bool CellPieceEditor::CanMoveBy(int pushX, int pushY) const {
  for (const auto& [row, col] : Cells())
    if (!IsValidCell(row + pushY, col + pushX)) return false;
  return true;
}

void TargetPieceEditor::Place() {
  CellPieceEditor::Place();
  // Fetched on first use and then kept for later placements.
  if (!m_lineRenderer) m_lineRenderer = Line();
  m_lineRenderer->worldSpace = true;
  m_lineRenderer->SetPositionCount(2);
  m_lineRenderer->SetPosition(0, CellPos(m_row, m_col));
  m_lineRenderer->SetPosition(1, CellPos(m_targetRow, m_targetCol));
}

bool TargetPieceEditor::MoveTargetBy(int pushX, int pushY) { return ShiftCell(m_targetRow, m_targetCol, pushX, pushY); }

}  // namespace lk
