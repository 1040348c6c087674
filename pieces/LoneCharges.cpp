#include "pieces/LoneCharges.h"

namespace lk {

LoneChargeBase::LoneChargeBase(LoneChargeType type, int row, int col, int color, float fieldStrength)
    : BoardPiece(static_cast<int>(type), row, col,
                 color == 1 ? "Prefabs/LoneCharge/lone_red_2" : "Prefabs/LoneCharge/lone_blue_2"),
      m_color(color),
      m_fieldStrength(fieldStrength) {}

LoneChargeStatic::LoneChargeStatic(int row, int col, int color, float fieldStrength)
    : LoneChargeBase(LoneChargeType::STATIC, row, col, color, fieldStrength) {}

LoneChargeVaryField::LoneChargeVaryField(int row, int col, int color, float fieldStrengthStart, float fieldStrengthTarget)
    : LoneChargeBase(LoneChargeType::STATIC_VARYING_FIELD, row, col, color, fieldStrengthStart),
      m_fieldStrengthStart(fieldStrengthStart),
      m_fieldStrengthTarget(fieldStrengthTarget) {}

}  // namespace lk
