#include "pieces/Conductors.h"

#include "engine/anim/Animator.h"

namespace lk {

ConductorBase::ConductorBase(ConductorType type, int row, int col, const std::string& templatePath)
    : BoardPiece(static_cast<int>(type), row, col, templatePath) {}

void ConductorBase::RotateTo(float angle) {
  m_angle = static_cast<int>(angle);
  if (m_GO) m_GO->SetRotation(angle);
}

void ConductorBase::TryAnimPass() {
  if (!m_GO) return;
  if (auto* animator = m_GO->GetComponentInChildren<eng::Animator>()) animator->SetTrigger("pass");
}

ConductorSingle::ConductorSingle(int row, int col)
    : ConductorBase(ConductorType::SINGLE, row, col, "Prefabs/Conductor/conductor_single") {}

ConductorTranslator::ConductorTranslator(int row, int col, int targetRow, int targetCol, int angle)
    : ConductorBase(ConductorType::TRANSLATOR, row, col, "Prefabs/Conductor/conductor_translator_1"),
      m_targetRow(targetRow),
      m_targetCol(targetCol) {
  RotateTo(static_cast<float>(angle));
}

ConductorBender::ConductorBender(int row, int col, int benderRow, int benderCol, int targetRow, int targetCol, int angle)
    : ConductorBase(ConductorType::BENDER, row, col, "Prefabs/Conductor/conductor_bender_1"),
      m_benderRow(benderRow),
      m_benderCol(benderCol),
      m_targetRow(targetRow),
      m_targetCol(targetCol) {
  RotateTo(static_cast<float>(angle));
}

ConductorBlocker::ConductorBlocker(int row, int col, int angle, int fillerType)
    : ConductorBase(ConductorType::BLOCKER, row, col,
                    fillerType == 1 ? "Prefabs/Conductor/conductor_filler_line_1" : "Prefabs/Conductor/conductor_filler_angle"),
      m_fillerType(fillerType) {
  m_angle = angle;
  if (fillerType == 1) RotateTo(static_cast<float>(angle));
}

}  // namespace lk
