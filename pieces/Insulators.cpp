#include "pieces/Insulators.h"

#include "engine/anim/Animator.h"

namespace lk {

InsulatorBase::InsulatorBase(InsulatorType type, int row, int col, const std::string& templatePath)
    : BoardPiece(static_cast<int>(type), row, col, templatePath) {}

void InsulatorBase::KillPlayer(int) {
  if (!m_GO) return;
  if (auto* animator = m_GO->GetComponentInChildren<eng::Animator>()) animator->SetTrigger("laugh");
}

InsulatorStatic::InsulatorStatic(int row, int col)
    : InsulatorBase(InsulatorType::STATIC, row, col, "Prefabs/Insulator/insulator_static") {}

InsulatorTwoPoint::InsulatorTwoPoint(int row, int col, int targetRow, int targetCol, float speed, float waitTime)
    : InsulatorBase(InsulatorType::TWO_POINT, row, col, "Prefabs/Insulator/insulator_moving"),
      m_targetRow(targetRow),
      m_targetCol(targetCol),
      m_speed(speed),
      m_totalWaitTime(waitTime) {}

}  // namespace lk
