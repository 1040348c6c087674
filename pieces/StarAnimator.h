// Brings the level's stars in one after another a second after the scene opens, then keeps them
// alive with a flourish of a random star every 3 to 6 s until the level ends.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class BoardForPieces;

class StarAnimator : public eng::Component {
 public:
  void Start() override;

  /// The board; its collectables are read through it at each step (picked-up stars leave them).
  eng::Ref<BoardForPieces> m_gameScript;

 private:
  eng::Routine AnimateStarRandomly();
};

}  // namespace lk
