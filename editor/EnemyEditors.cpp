#include "editor/EnemyEditors.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"

namespace lk {

namespace {

/// A lone charge's click area in scene units: most of its cell (cells are 2 apart).
constexpr float kCellClickRadius = 0.9f;

/// Drawn at the size of its field, but clicked within its own cell only, whatever the field.
void ScaleByField(eng::GameObject& lone, float strength) {
  lone.SetLocalScale(strength);
  if (auto* collider = lone.GetComponent<eng::CircleCollider2D>())
    collider->radius = kCellClickRadius / std::max(strength, 0.01f);
}

}  // namespace

void LoneStaticEditor::Place() {
  CellPieceEditor::Place();
  ScaleByField(gameObject(), m_fieldStrength);
}

void LoneVaryEditor::Place() {
  CellPieceEditor::Place();
  ScaleByField(gameObject(), m_fieldStrengthEnd);
}

float StepFieldStrength(float strength, int tenths) {
  // From the value as it is (0.25 or 0.75 are not moved onto the tenths first); the sum is kept
  // to six decimals so that 0.75 + 0.1 is written back as 0.85, not as a float's long tail.
  const double stepped = std::round((static_cast<double>(strength) + 0.1 * tenths) * 1e6) / 1e6;
  return std::clamp(static_cast<float>(stepped), 0.5f, 3.0f);
}

}  // namespace lk
