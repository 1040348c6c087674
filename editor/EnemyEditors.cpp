#include "editor/EnemyEditors.h"

#include <algorithm>
#include <cmath>

namespace lk {

void LoneStaticEditor::Place() {
  CellPieceEditor::Place();
  gameObject().SetLocalScale(m_fieldStrength);
}

void LoneVaryEditor::Place() {
  CellPieceEditor::Place();
  gameObject().SetLocalScale(m_fieldStrengthEnd);
}

float StepFieldStrength(float strength, int tenths) {
  float stepped = std::round(strength * 10.0f + static_cast<float>(tenths)) / 10.0f;
  return std::clamp(stepped, 0.5f, 3.0f);
}

}  // namespace lk
