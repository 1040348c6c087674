// Brings the level's stars in one after another a second after the scene opens, then keeps them
// alive with a flourish of a random star every 3 to 6 s until the level ends.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class BoardForPieces;
class CollectableColored;

class StarAnimator : public eng::Component {
 public:
  void Start() override;

  eng::Ref<BoardForPieces> m_gameScript;
  /// The controller's collectables (picked-up stars leave it).
  const std::vector<std::shared_ptr<CollectableColored>>* m_listCollectables = nullptr;

 private:
  eng::Routine AnimateStarRandomly();
};

}  // namespace lk
