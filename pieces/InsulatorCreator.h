// The insulators' entrance: one second into the level they pop onto the board one after the
// other, a little apart, in the order of the level file. The creator goes away when all are in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;

class InsulatorCreator : public eng::Component {
 public:
  static constexpr float FIRST_DELAY = 1.0f;
  /// Seconds between two entrances: this much plus a random part of up to STAGGER_RANDOM.
  static constexpr float STAGGER = 0.16f;
  static constexpr float STAGGER_RANDOM = 0.2f;

  /// Set by the scene; the controller has loaded its level by the time this starts. Its list is
  /// read through it at each entrance, so that an insulator (or a board) gone meanwhile is never reached.
  eng::Ref<BoardForPieces> m_gameScript;

  void Start() override;
};

}  // namespace lk
