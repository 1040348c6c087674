// The staggered intro shared by the conductor and semiconductor creators: after a first wait,
// each piece of the list plays its intro in list order, 0.1 to 0.2 s apart; then the creator's
// own object goes. The list is the controller's own (listOf names it), read as the level loader
// filled it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace lk {

class BoardForPieces;

template <class ListOf>
eng::Routine StaggerIntros(eng::Component& creator, eng::Ref<BoardForPieces> board, ListOf listOf, float firstWait) {
  co_await eng::WaitSeconds(firstWait);
  // By index, through the board at each step: the win sequence may take pieces out of the list
  // while the intros still run, and the board itself may be gone.
  for (size_t i = 0; board && i < listOf(*board).size(); ++i) {
    listOf(*board)[i]->TriggerIntroAnim();
    co_await eng::WaitSeconds(0.1f + creator.random().Range(0.0f, 0.1f));
  }
  creator.scene().Destroy(&creator.gameObject());
}

}  // namespace lk
