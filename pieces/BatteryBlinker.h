// Makes a random battery blink now and then while the level is played, so the board feels alive.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class BoardForPieces;

class BatteryBlinker : public eng::Component {
 public:
  void Start() override;
  eng::Ref<BoardForPieces> m_gameScript;

 private:
  eng::Routine BlinkBatteryRandomly();
};

}  // namespace lk
