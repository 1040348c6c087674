// The editor's widgets of blockers, collectables and cages.
#pragma once

#include "editor/PieceEditor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

/// A wall over two neighbouring cells: (row, col) and (row2, col2), one below or beside the other.
class Blocker2Editor : public CellPieceEditor {
 public:
  int m_row2 = 2, m_col2 = 1;
  bool m_isVertical = true;

  /// Midway between its cells; a vertical one is turned by -90 degrees.
  void Place() override;
  /// Refused when either cell would leave the board.
  bool MoveBy(int pushX, int pushY) override;
  std::vector<std::pair<int, int>> Cells() const override { return {{m_row, m_col}, {m_row2, m_col2}}; }
  /// Vertical becomes horizontal (second cell to the right) unless in the last column, and
  /// horizontal becomes vertical (second cell below) unless in the last row.
  void ToggleOrientation();
};

/// A wall over four cells, (row, col) to (row + 1, col + 1).
class Blocker4Editor : public CellPieceEditor {
 public:
  void Place() override;
  bool MoveBy(int pushX, int pushY) override;
  std::vector<std::pair<int, int>> Cells() const override {
    return {{m_row, m_col}, {m_row, m_col + 1}, {m_row + 1, m_col}, {m_row + 1, m_col + 1}};
  }
};

class CollectableEditor : public CellPieceEditor {
 public:
  int m_color = 1;
  int m_points = 5;
};

class ButtonEditor : public CellPieceEditor {};

class CageEditor : public CellPieceEditor {
 public:
  int m_color = 1;
  eng::Ref<eng::GameObject> m_topGO, m_bottomGO, m_leftGO, m_rightGO;
  void Awake() override;
};

}  // namespace lk
