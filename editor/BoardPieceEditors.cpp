/*
 * Keeps wall widgets on the cells they cover and looks up the four sides of a cage. A wall's
 * stored cells come first and its position follows from them: a move is checked, shifts the cells,
 * then has Place work out the midpoint again.
 */
#include "editor/BoardPieceEditors.h"

namespace lk {

void Blocker2Editor::Place() {
  m_isVertical = m_row != m_row2;
  gameObject().SetPosition((CellPos(m_row, m_col) + CellPos(m_row2, m_col2)) * 0.5f);
  gameObject().SetRotation(m_isVertical ? -90.0f : 0.0f);
}

bool Blocker2Editor::MoveBy(int pushX, int pushY) {
  if (!CanMoveBy(pushX, pushY)) return false;
  m_row += pushY;
  m_col += pushX;
  m_row2 += pushY;
  m_col2 += pushX;
  Place();
  return true;
}

void Blocker2Editor::ToggleOrientation() {
  // The first cell stays put as the pivot. A wall on (2, 1) and (3, 1) becomes (2, 1) and (2, 2);
  // Place then updates m_isVertical.
  int row2 = m_isVertical ? m_row : m_row + 1;
  int col2 = m_isVertical ? m_col + 1 : m_col;
  if (!IsValidCell(row2, col2)) return;  // the last column (or row) has no second cell
  m_row2 = row2;
  m_col2 = col2;
  Place();
}

void Blocker4Editor::Place() {
  gameObject().SetPosition((CellPos(m_row, m_col) + CellPos(m_row + 1, m_col + 1)) * 0.5f);
}

bool Blocker4Editor::MoveBy(int pushX, int pushY) {
  if (!CanMoveBy(pushX, pushY)) return false;
  m_row += pushY;
  m_col += pushX;
  Place();
  return true;
}

void CageEditor::Awake() {
  CellPieceEditor::Awake();
  auto child = [this](const char* name) {
    eng::GameObject* o = gameObject().FindDescendant(name);
    return o ? o->Self() : eng::Ref<eng::GameObject>();
  };
  m_topGO = child("top");
  m_bottomGO = child("bottom");
  m_leftGO = child("left");
  m_rightGO = child("right");
}

}  // namespace lk
