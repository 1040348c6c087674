// The editor's widgets of conductors: the single conductor, the filler (a bend or a straight
// piece of wire), the translator (a line to its target) and the bender (a line through its bend
// cell to its target, with a handle on each).
#pragma once

#include <string>

#include "editor/PieceEditor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class CondSingleEditor : public CellPieceEditor {
 public:
  /// At its cell; on the board's edge it warns in the editor's message line (see EdgeWarning).
  void Place() override;
  /// On the board's outer ring a push through it would carry a charge off the board, and the
  /// game bumps the charge instead: what the designer is told, or "" inside the board.
  std::string EdgeWarning() const;
};

class CondFillerEditor : public CellPieceEditor {
 public:
  int m_angle = 0;
  int m_type = 0;
  /// At its cell, turned by its angle.
  void Place() override;
};

class CondTransEditor : public TargetPieceEditor {
 public:
  int m_angle = 0;
  void Place() override;
};

class CondBendEditor : public CellPieceEditor {
 public:
  int m_benderRow = 1, m_benderCol = 3;
  int m_targetRow = 3, m_targetCol = 3;
  int m_angle = 0;
  eng::Ref<eng::LineRenderer> m_lineRenderer;
  eng::Ref<eng::GameObject> m_point1_GO;
  eng::Ref<eng::GameObject> m_point2_GO;

  /// At its cell, turned by its angle; the line runs through the bend cell to the target, with
  /// the handles on those two cells.
  void Place() override;
  bool MoveBenderBy(int pushX, int pushY);
  bool MoveTargetBy(int pushX, int pushY);
};

}  // namespace lk
