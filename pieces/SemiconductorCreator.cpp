/*
 * Starts the semiconductors' staggered intros; without a controller the creator destroys itself at
 * once and starts nothing.
 */
#include "pieces/SemiconductorCreator.h"

#include "pieces/Semiconductors.h"
#include "pieces/StaggeredIntro.h"

namespace lk {

void SemiconductorCreator::Start() {
  if (!m_gameScript) {
    scene().Destroy(&gameObject());
    return;
  }
  StartRoutine("CreateSemiconductorsWithDelay",
               StaggerIntros(*this, m_gameScript, &PieceView::Semiconductors, {FIRST_INTRO_DELAY}));
}

}  // namespace lk
