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
  StartRoutine("CreateSemiconductorsWithDelay",
               StaggerIntros(
                   *this, m_gameScript,
                   [](const BoardForPieces& board) -> const auto& { return board.Pieces().Semiconductors(); },
                   FIRST_INTRO_DELAY));
}

}  // namespace lk
