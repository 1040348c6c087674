// Lone charges: fixed charges whose field pulls opposite charges and pushes like ones. This file
// keeps what the level file says about each one; their field check comes with their update step.
#pragma once

#include "pieces/BoardPiece.h"

namespace lk {

enum class LoneChargeType { STATIC = 0, STATIC_VARYING_FIELD = 1 };

class LoneChargeBase : public BoardPiece {
 public:
  LoneChargeBase(LoneChargeType type, int row, int col, int color, float fieldStrength);
  virtual void Update() {}
  int m_color;
  float m_fieldStrength;
};

class LoneChargeStatic : public LoneChargeBase {
 public:
  LoneChargeStatic(int row, int col, int color, float fieldStrength);
};

class LoneChargeVaryField : public LoneChargeBase {
 public:
  LoneChargeVaryField(int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget);
  float m_fieldStrengthStart, m_fieldStrengthTarget;
};

}  // namespace lk
