/*
 * Builds walls that cover two or four cells with a single object, set at the middle of those
 * cells. Whether a cell is blocked is decided from the stored rows and columns alone, so the
 * object's position plays no part in it.
 */
#include "pieces/Blockers.h"

#include "board/BoardForPieces.h"
#include "progress/GameProgress.h"

namespace lk {

bool BlockerBase::IsBlockingCharge(int, int) const { return false; }

std::string BlockerBase::TemplateFor(BoardForPieces& game, const char* name) {
  int location = Shared(game.engine()).m_currentLocation;
  // Location 3 gives "Prefabs/Location_3/blocker_2", while 6 falls back to
  // "Prefabs/Location_1/blocker_2".
  if (location < 1 || location > 4) location = 1;
  return "Prefabs/Location_" + std::to_string(location) + "/" + name;
}

namespace {
// The base constructor has put the object on the first cell; this moves it to the midpoint, or
// does nothing if no object was made.
void PlaceBetween(BoardPiece& piece, int rowA, int colA, int rowB, int colB) {
  if (!piece.m_GO || !piece.m_gameScript) return;
  eng::Vec3 a = piece.m_gameScript->GetPosFromRowCol(rowA, colA);
  eng::Vec3 b = piece.m_gameScript->GetPosFromRowCol(rowB, colB);
  piece.m_GO->SetPosition((a + b) * 0.5f);
}
}  // namespace

Blocker2::Blocker2(BoardForPieces& game, int row, int col, int row2, int col2)
    : BlockerBase(game, static_cast<int>(BlockerType::BLOCKER_2), row, col, TemplateFor(game, "blocker_2")),
      m_row2(row2),
      m_col2(col2) {
  PlaceBetween(*this, row, col, row2, col2);
  if (m_GO && m_row != m_row2) m_GO->SetRotation(-90);  // a vertical pair
}

bool Blocker2::IsBlockingCharge(int targetRow, int targetCol) const {
  return (targetRow == m_row && targetCol == m_col) || (targetRow == m_row2 && targetCol == m_col2);
}

Blocker4::Blocker4(BoardForPieces& game, int row, int col)
    : BlockerBase(game, static_cast<int>(BlockerType::BLOCKER_4), row, col, TemplateFor(game, "blocker_4")),
      m_row2(row),
      m_col2(col + 1),
      m_row3(row + 1),
      m_col3(col),
      m_row4(row + 1),
      m_col4(col + 1) {
  // The given cell has the lowest row and column of the square, so the midpoint to the opposite
  // corner is its centre. From (2, 3) it covers rows 2 and 3, columns 3 and 4.
  PlaceBetween(*this, row, col, row + 1, col + 1);
}

bool Blocker4::IsBlockingCharge(int targetRow, int targetCol) const {
  return targetRow >= m_row && targetRow <= m_row + 1 && targetCol >= m_col && targetCol <= m_col + 1;
}

}  // namespace lk
