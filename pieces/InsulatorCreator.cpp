#include "pieces/InsulatorCreator.h"

#include "board/BoardForPieces.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "pieces/Insulators.h"

namespace lk {

void InsulatorCreator::Start() {
  if (!m_gameScript || m_gameScript->Pieces().Insulators().empty()) {
    scene().Destroy(&gameObject());
    return;
  }
  StartRoutine("CreateInsulatorsWithDelay", CreateInsulatorsWithDelay());
}

eng::Routine InsulatorCreator::CreateInsulatorsWithDelay() {
  co_await eng::WaitSeconds(FIRST_DELAY);
  for (size_t i = 0; m_gameScript && i < m_gameScript->Pieces().Insulators().size(); ++i) {
    m_gameScript->Pieces().Insulators()[i]->TriggerIntroAnim();
    co_await eng::WaitSeconds(STAGGER + random().Range(0.0f, STAGGER_RANDOM));
  }
  scene().Destroy(&gameObject());
}

}  // namespace lk
