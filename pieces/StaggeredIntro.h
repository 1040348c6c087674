// The staggered entrance shared by the conductor, semiconductor and insulator creators: after a
// first wait, each piece of a list of the board plays its intro in list order, a little apart;
// then the creator's own object goes. The list is read through the board at each step, as the
// level loader filled it and as the win sequence may have shortened it.
#pragma once

#include <memory>
#include <vector>

#include "board/BoardForPieces.h"
#include "board/PieceView.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace lk {

struct IntroPace {
  float firstWait;       ///< seconds before the first intro
  float stagger = 0.1f;  ///< seconds between two intros: this much plus a random part
  float random = 0.1f;   ///< of up to this much
};

template <class Piece>
eng::Routine StaggerIntros(eng::Component& creator, eng::Ref<BoardForPieces> board,
                           PieceView::Shared<Piece> (PieceView::*list)() const, IntroPace pace) {
  co_await eng::WaitSeconds(pace.firstWait);
  // By index, through the board at each step: the win sequence may take pieces out of the list
  // while the intros still run, and the board itself may be gone.
  for (size_t i = 0; board && i < (board->Pieces().*list)().size(); ++i) {
    (board->Pieces().*list)()[i]->TriggerIntroAnim();
    co_await eng::WaitSeconds(pace.stagger + creator.random().Range(0.0f, pace.random));
  }
  creator.scene().Destroy(&creator.gameObject());
}

}  // namespace lk
