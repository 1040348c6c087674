// Cage walls in the bathroom location: neighbouring cage cells are drawn as one cage, without
// the walls between them. Cells that only touch at a corner keep all their walls.
#include "board/Game.h"
#include "engine/core/Scene.h"
#include "pieces/Cages.h"
#include "progress/GameProgress.h"

namespace lk {

namespace {
void DestroyWall(eng::Ref<eng::GameObject>& wall) {
  if (wall) wall->GetScene().Destroy(wall.get());
}
}  // namespace

void Game::SetCageBorders() {
  if (Shared(engine()).m_currentLocation != 4 || !m_pieces.TheButtonCage()) return;
  ButtonCage& button = *m_pieces.TheButtonCage();
  for (auto& a : m_pieces.CagesOnly()) {
    // Against the other cages without button: only this cell's own walls go here; the
    // neighbour's wall facing it goes on the neighbour's turn.
    for (auto& b : m_pieces.CagesOnly()) {
      if (b.get() == a.get()) continue;
      if (b->m_col == a->m_col && a->m_row - b->m_row == 1) DestroyWall(a->m_topGO);
      if (b->m_col == a->m_col && b->m_row == a->m_row + 1) DestroyWall(a->m_bottomGO);
      if (b->m_row == a->m_row && a->m_col - b->m_col == 1) DestroyWall(a->m_leftGO);
      if (b->m_row == a->m_row && b->m_col == a->m_col + 1) DestroyWall(a->m_rightGO);
    }
    // Against the button's cage cell: both facing walls go.
    const int row = button.m_cageRow, col = button.m_cageCol;
    if (col == a->m_col && a->m_row - row == 1) {
      DestroyWall(a->m_topGO);
      DestroyWall(button.m_bottomGO);
    } else if (col == a->m_col && row == a->m_row + 1) {
      DestroyWall(a->m_bottomGO);
      DestroyWall(button.m_topGO);
    } else if (row == a->m_row && a->m_col - col == 1) {
      DestroyWall(a->m_leftGO);
      DestroyWall(button.m_rightGO);
    } else if (row == a->m_row && col == a->m_col + 1) {
      DestroyWall(a->m_rightGO);
      DestroyWall(button.m_leftGO);
    }
  }
}

}  // namespace lk
