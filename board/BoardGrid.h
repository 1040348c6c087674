// The board's grid: its size and where its top-left cell stands, the cell objects that light up
// along a charge's lane, the location art behind the board with its grey shade, the tile guide of
// the first levels and the view's ratio. The board owns it; everyone reads it through Grid() (the
// board's, or its pieces' view's) and changes it through the board's operations.
#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace lk {

class BoardGrid {
 public:
  /// 1 for the small board, 2 for the tall one; -1 before a level is built.
  int Type() const { return m_type; }
  int Rows() const { return m_rows; }
  int Columns() const { return m_columns; }
  float TopLeftX() const { return m_topLeftX; }
  float TopLeftY() const { return m_topLeftY; }
  /// Takes the size and top-left corner of a grid type.
  void SetType(int gridType);

  // The cells, row by row, under one parent that is shown only while a lane is lit.
  const std::vector<eng::Ref<eng::GameObject>>& Cells() const { return m_cells; }
  const eng::Ref<eng::GameObject>& CellsParent() const { return m_cellsParent; }
  void SetCellsParent(eng::Ref<eng::GameObject> parent) { m_cellsParent = std::move(parent); }
  void AddCell(eng::Ref<eng::GameObject> cell, eng::SpriteRenderer* renderer);
  /// The lane of a charge on (row, col): its row (dir 1) or its column (dir 2).
  void ShowLane(int dir, int row, int col);
  void SetLaneAlpha(int dir, int row, int col, float alpha);
  void HideLane(int dir, int row, int col);

  // The location art behind the board, greyed while the level starts.
  const std::vector<eng::Ref<eng::GameObject>>& BackgroundParts() const { return m_backgroundParts; }
  void AddBackgroundPart(eng::Ref<eng::GameObject> part) { m_backgroundParts.push_back(std::move(part)); }
  /// The grey (0-255) the background starts at.
  float BackgroundGrey() const { return m_backgroundGrey; }
  void SetBackgroundGrey(float grey) { m_backgroundGrey = grey; }

  // The tile guide of the first levels: six tiles on one line under one parent.
  const eng::Ref<eng::GameObject>& TileGuide() const { return m_tileGuide; }
  const eng::Ref<eng::GameObject>& GuideTile(int i) const { return m_guideTiles[i]; }
  void SetTileGuide(eng::GameObject& parent);

  /// The view's height over its width.
  float ViewRatio() const { return m_viewRatio; }
  void SetViewRatio(float ratio) { m_viewRatio = ratio; }

 private:
  std::vector<int> LaneIndices(int dir, int row, int col) const;

  int m_type = -1;
  int m_columns = 6;
  int m_rows = 6;
  float m_topLeftX = -5;
  float m_topLeftY = 5;
  float m_viewRatio = 1.6f;
  std::vector<eng::Ref<eng::GameObject>> m_cells;
  std::vector<eng::Ref<eng::SpriteRenderer>> m_cellRenderers;
  eng::Ref<eng::GameObject> m_cellsParent;
  std::vector<eng::Ref<eng::GameObject>> m_backgroundParts;
  float m_backgroundGrey = 180;
  eng::Ref<eng::GameObject> m_tileGuide;
  std::array<eng::Ref<eng::GameObject>, 6> m_guideTiles;
};

}  // namespace lk
