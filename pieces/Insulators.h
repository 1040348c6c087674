// Insulators: enemies that catch a charge coming too close. This file keeps what the level file
// says about each one; their behaviour comes with their own update step.
#pragma once

#include "pieces/BoardPiece.h"

namespace lk {

enum class InsulatorType { STATIC = 0, TWO_POINT = 1 };

class InsulatorBase : public BoardPiece {
 public:
  InsulatorBase(InsulatorType type, int row, int col, const std::string& templatePath);
  /// The per-frame check while the level is played.
  virtual void Update() {}
  /// Plays the catch of the given charge (1 red, 2 blue).
  virtual void KillPlayer(int charge);
};

class InsulatorStatic : public InsulatorBase {
 public:
  InsulatorStatic(int row, int col);
};

class InsulatorTwoPoint : public InsulatorBase {
 public:
  InsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime);
  int m_targetRow, m_targetCol;
  float m_speed, m_totalWaitTime;
};

}  // namespace lk
