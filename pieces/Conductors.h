// Conductors: metal pieces that carry a charge to another cell. This file keeps what the level
// file says about each one; the transport itself is driven by the board controller.
#pragma once

#include "pieces/BoardPiece.h"

namespace lk {

enum class ConductorType { SINGLE = 0, TRANSLATOR = 1, BLOCKER = 2, BENDER = 3 };

class ConductorBase : public BoardPiece {
 public:
  ConductorBase(ConductorType type, int row, int col, const std::string& templatePath);
  void RotateTo(float angle);
  /// The pass animation of a charge riding through.
  void TryAnimPass();
  int m_angle = 0;
};

class ConductorSingle : public ConductorBase {
 public:
  ConductorSingle(int row, int col);
};

class ConductorTranslator : public ConductorBase {
 public:
  ConductorTranslator(int row, int col, int targetRow, int targetCol, int angle);
  int m_targetRow, m_targetCol;
};

class ConductorBender : public ConductorBase {
 public:
  ConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle);
  int m_benderRow, m_benderCol, m_targetRow, m_targetCol;
};

/// A piece of conductor that only fills space between others (a straight line or an angle).
class ConductorBlocker : public ConductorBase {
 public:
  ConductorBlocker(int row, int col, int angle, int fillerType);
  int m_fillerType;
};

}  // namespace lk
