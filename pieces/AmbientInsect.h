// A firefly that now and then flies in from beyond the top or the bottom of the screen, rests
// beside the board for a while and flies off the way it came. It holds the insect's picture as
// a child, so that hiding the picture leaves its own routine running.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class BoardForPieces;

class Insect : public eng::Component {
 public:
  /// Degrees per second the insect turns at most while it leaves.
  static constexpr float TURN_SPEED = 300;

  void Start() override;

  eng::Ref<BoardForPieces> m_gameScript;
  /// The picture that flies (a child of this object).
  eng::Ref<eng::GameObject> m_insectGO;
  /// Distance from the centre line at which the insect lands: 11.5 on the tall board, else 9.
  float m_baseTargetY = 9;

 private:
  eng::Routine Fly();
  /// The heading (degrees) that turns the insect's head (its local +y) from one point to another.
  static float HeadingTowards(eng::Vec3 from, eng::Vec3 to);
};

}  // namespace lk
