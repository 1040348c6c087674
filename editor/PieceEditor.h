// The common shape of the editor's piece widgets: each placed piece is an inert object carrying
// one widget that holds exactly the values its level record needs and puts the object where
// those values say.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class LineRenderer;
}

namespace lk {

class EditorTool;

class PieceEditor : public eng::Component {
 public:
  /// Finds the controller by its object name, "EditorTool".
  void Awake() override;
  /// Puts the object where its values say (cell, angle, lines); called after every change.
  virtual void Place() {}

 protected:
  EditorTool* Editor() const;
  eng::Vec3 CellPos(int row, int col) const;
  bool IsValidCell(int row, int col) const;
  /// The object's line (from its template, or a plain one made here).
  eng::Ref<eng::LineRenderer> Line();
  /// Moves one of the piece's cells by (column delta, row delta) and places the piece again;
  /// false, changing nothing, when the cell would leave the board.
  bool ShiftCell(int& row, int& col, int pushX, int pushY);

 private:
  eng::Ref<EditorTool> m_editorTool;
};

/// A piece that stands on one cell.
class CellPieceEditor : public PieceEditor {
 public:
  int m_row = 1;
  int m_col = 1;

  void Place() override;
  /// Moves by (column delta, row delta) when the piece stays on the board; false when refused.
  virtual bool MoveBy(int pushX, int pushY);
  /// The cells the piece stands on (row, column); a blocker covers two or four.
  virtual std::vector<std::pair<int, int>> Cells() const { return {{m_row, m_col}}; }
  /// Every cell of the piece is still on the board after a move by (column delta, row delta).
  bool CanMoveBy(int pushX, int pushY) const;
};

/// A cell piece with a target cell (two-point insulator, conductor and semiconductor translators),
/// drawn with a line from itself to the target.
class TargetPieceEditor : public CellPieceEditor {
 public:
  int m_targetRow = 1;
  int m_targetCol = 1;
  eng::Ref<eng::LineRenderer> m_lineRenderer;

  void Place() override;
  /// Moves the target cell; false when the new target lies off the board.
  bool MoveTargetBy(int pushX, int pushY);
};

}  // namespace lk
