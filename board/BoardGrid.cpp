// The board's grid: its size, its cells and the lit lane, its background and tile guide.
#include "board/BoardGrid.h"

#include <string>

#include "board/Rules.h"
#include "engine/render/SpriteRenderer.h"

namespace lk {

// Keeps the cells in one flat list, row after row, and lights, fades or puts out a lane by turning
// its row or column into indices of that list. Those indices come from the column and row counts
// set here, so this runs before a lane is asked for. Cells must be added in the same row order.
void BoardGrid::SetType(int gridType) {
  m_type = gridType;
  m_columns = 6;
  m_rows = BoardRows(gridType);
  m_topLeftX = -5;
  m_topLeftY = gridType == 1 ? 5.0f : 8.0f;
}

void BoardGrid::AddCell(eng::Ref<eng::GameObject> cell, eng::SpriteRenderer* renderer) {
  m_cells.push_back(std::move(cell));
  // A cell without a renderer still takes an empty entry, so one index fits both lists.
  m_cellRenderers.push_back(renderer ? renderer->RefTo<eng::SpriteRenderer>() : eng::Ref<eng::SpriteRenderer>());
}

std::vector<int> BoardGrid::LaneIndices(int dir, int row, int col) const {
  std::vector<int> indices;
  // Rows and columns count from 1: with six columns, row 2 gives 6 to 11 and column 3 gives 2, 8,
  // 14.
  if (dir == 1)
    for (int c = 0; c < m_columns; ++c) indices.push_back((row - 1) * m_columns + c);
  else
    for (int r = 0; r < m_rows; ++r) indices.push_back((col - 1) + r * m_columns);
  return indices;
}

void BoardGrid::ShowLane(int dir, int row, int col) {
  if (m_cellsParent) m_cellsParent->SetActive(true);
  for (int i : LaneIndices(dir, row, col))
    if (i >= 0 && i < static_cast<int>(m_cells.size()) && m_cells[i]) m_cells[i]->SetActive(true);
}

void BoardGrid::SetLaneAlpha(int dir, int row, int col, float alpha) {
  for (int i : LaneIndices(dir, row, col))
    if (i >= 0 && i < static_cast<int>(m_cellRenderers.size()) && m_cellRenderers[i])
      m_cellRenderers[i]->SetAlpha(alpha);
}

void BoardGrid::HideLane(int dir, int row, int col) {
  for (int i : LaneIndices(dir, row, col))
    if (i >= 0 && i < static_cast<int>(m_cells.size()) && m_cells[i]) m_cells[i]->SetActive(false);
  if (m_cellsParent) m_cellsParent->SetActive(false);
}

void BoardGrid::SetTileGuide(eng::GameObject& parent) {
  m_tileGuide = parent.Self();
  // A tile that isn't found leaves its entry as it was.
  for (int i = 0; i < 6; ++i)
    if (eng::GameObject* tile = parent.FindChild("tile_" + std::to_string(i))) m_guideTiles[i] = tile->Self();
}

}  // namespace lk
