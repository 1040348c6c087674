// Walls over two or four cells that no charge may enter; shaded with the background.
#pragma once

#include "pieces/BoardPiece.h"

namespace lk {

enum class BlockerType { BLOCKER_2 = 0, BLOCKER_4 = 1 };

class BlockerBase : public BoardPiece {
 public:
  using BoardPiece::BoardPiece;
  virtual bool IsBlockingCharge(int targetRow, int targetCol) const;

 protected:
  /// The template of this location's blockers: locations 5 to 7 use the first location's.
  static std::string TemplateFor(BoardForPieces& game, const char* name);
};

class Blocker2 : public BlockerBase {
 public:
  Blocker2(BoardForPieces& game, int row, int col, int row2, int col2);
  bool IsBlockingCharge(int targetRow, int targetCol) const override;
  int m_row2, m_col2;
};

class Blocker4 : public BlockerBase {
 public:
  Blocker4(BoardForPieces& game, int row, int col);
  bool IsBlockingCharge(int targetRow, int targetCol) const override;
  int m_row2, m_col2, m_row3, m_col3, m_row4, m_col4;
};

}  // namespace lk
