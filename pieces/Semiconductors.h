// Semiconductors: pieces that take a charge in along their axis and translate it. This file keeps
// what the level file says about each one; the transport is driven by the board controller.
#pragma once

#include "pieces/BoardPiece.h"

namespace lk {

enum class SemiconductorType { SINGLE = 0, TRANSLATOR = 1, BLOCKER = 2 };

class SemiconductorBase : public BoardPiece {
 public:
  SemiconductorBase(SemiconductorType type, int row, int col, const std::string& templatePath);
};

class SemiconductorSingle : public SemiconductorBase {
 public:
  SemiconductorSingle(int row, int col);
};

class SemiconductorBlocker : public SemiconductorBase {
 public:
  SemiconductorBlocker(int row, int col);
};

class SemiconductorTranslator : public SemiconductorBase {
 public:
  SemiconductorTranslator(int row, int col, int targetRow, int targetCol, int dir);
  int m_targetRow, m_targetCol, m_dir;
};

}  // namespace lk
