/*
 * Starts the insulators' staggered entrance, or removes the creator at once when there is no
 * controller or the level has no insulators.
 */
#include "pieces/InsulatorCreator.h"

#include "board/BoardForPieces.h"
#include "pieces/Insulators.h"
#include "pieces/StaggeredIntro.h"

namespace lk {

void InsulatorCreator::Start() {
  if (!m_gameScript || m_gameScript->Pieces().Insulators().empty()) {
    scene().Destroy(&gameObject());
    return;
  }
  StartRoutine("CreateInsulatorsWithDelay",
               StaggerIntros(*this, m_gameScript, &PieceView::Insulators, {FIRST_DELAY, STAGGER, STAGGER_RANDOM}));
}

}  // namespace lk
