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
  StartRoutine("CreateConductorsWithDelay", StaggerIntros(
                                                *this, m_gameScript, [](const BoardForPieces& board) -> const auto& {
                                                  return board.Pieces().Conductors();
                                                },
                                                FIRST_INTRO_DELAY));
}

}  // namespace lk
