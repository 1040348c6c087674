#include "pieces/SemiconductorCreator.h"

#include "board/BoardForPieces.h"
#include "pieces/Semiconductors.h"
#include "pieces/StaggeredIntro.h"

namespace lk {

void SemiconductorCreator::Start() {
  if (!m_gameScript) {
    scene().Destroy(&gameObject());
    return;
  }
  m_listSemiconductors = &m_gameScript->Pieces().Semiconductors();
  StartRoutine("CreateSemiconductorsWithDelay", StaggerIntros(*this, *m_listSemiconductors, FIRST_INTRO_DELAY));
}

}  // namespace lk
