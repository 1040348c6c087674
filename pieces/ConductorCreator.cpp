#include "pieces/ConductorCreator.h"

#include "board/BoardForPieces.h"
#include "pieces/Conductors.h"
#include "pieces/StaggeredIntro.h"

namespace lk {

void ConductorCreator::Start() {
  if (!m_gameScript) {
    scene().Destroy(&gameObject());
    return;
  }
  m_listConductors = &m_gameScript->Pieces().Conductors();
  StartRoutine("CreateConductorsWithDelay", StaggerIntros(*this, *m_listConductors, FIRST_INTRO_DELAY));
}

}  // namespace lk
