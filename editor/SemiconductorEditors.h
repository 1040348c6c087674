// The editor's widgets of semiconductors: the single one, the filler, the translator (whose
// direction follows from where its target lies) and the body art placed freely on the board.
#pragma once

#include "editor/PieceEditor.h"

namespace lk {

class SemiSingleEditor : public CellPieceEditor {};

class SemiFillerEditor : public CellPieceEditor {};

class SemiTransEditor : public TargetPieceEditor {
 public:
  /// 2 (along a column) when the target is in the same column, else 1 (along a row).
  int m_dir = 1;
  void Place() override;
};

class SemiBodyEditor : public PieceEditor {
 public:
  int m_type = 0;
};

}  // namespace lk
