// Confetti: the paper of a won level. Two poppers at the lower corners of the screen shoot
// pieces of coloured paper up over the scoreboard; they spin, flutter and drift down, and are
// gone after a few seconds. The pieces are pictures of the interface like any other (they take
// no taps), so every frame of them is drawn and compared like the rest of the frame.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class Confetti : public eng::Component {
 public:
  static constexpr int PIECES_PER_POPPER = 36;
  /// Seconds after which the last pieces are taken away, wherever they are.
  static constexpr float LIFETIME = 6.0f;

  /// Shoots a new load of paper (the object must be active).
  void Burst();
  /// True while pieces are in the air.
  bool IsFlying() const { return IsRoutineRunning("Fly"); }

 private:
  struct Piece {
    eng::Ref<eng::GameObject> object;
    eng::Vec2 position, velocity;
    float spin = 0, flutterPhase = 0, flipSpeed = 0;
  };
  eng::Routine Fly();
  std::vector<Piece> m_pieces;
};

}  // namespace lk
