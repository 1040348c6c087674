/*
 * On start, hands the board's conductors to the staggered intro routine, or destroys its own
 * object when it has no board.
 */
#include "pieces/ConductorCreator.h"

#include "pieces/Conductors.h"
#include "pieces/StaggeredIntro.h"

namespace lk {

void ConductorCreator::Start() {
  if (!m_gameScript) {
    scene().Destroy(&gameObject());
    return;
  }
  StartRoutine("CreateConductorsWithDelay",
               StaggerIntros(*this, m_gameScript, &PieceView::Conductors, {FIRST_INTRO_DELAY}));
}

}  // namespace lk
