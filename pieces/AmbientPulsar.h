// A light pulse that runs now and then along one random segment of the string, brightening and
// fading as it goes. The longer the string, the more often it runs.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class SpriteRenderer;
}

namespace lk {

class BoardForPieces;
class Node;

class Pulsar : public eng::Component {
 public:
  static constexpr float PULSE_SECONDS = 0.8f;
  void Start() override;

  /// Schedules the next pulse: after forceDelay seconds, or, when it is 0, after a random pause
  /// that shortens as the string grows.
  void InvokeNextPulse(float forceDelay);
  void InvokePulse();

  eng::Ref<eng::SpriteRenderer> m_renderer;
  /// The board; its node list is read through it at each pulse.
  eng::Ref<BoardForPieces> m_gameScript;
  float m_delayMin = 0.5f;
  float m_delayMax = 4.0f;

 private:
  eng::Routine MovePulse();
  void Show(bool shown);
};

}  // namespace lk
