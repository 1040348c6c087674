// A pulse that runs along the string from one charge to the bulb's node, segment by segment:
// every few seconds, as an arrow in the first levels (showing the way to the bulb) and as a
// glowing pulse later on. It removes itself once the level is won or lost.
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

class Pulsar2 : public eng::Component {
 public:
  static constexpr float SEGMENT_SECONDS = 0.8f;
  /// Arrows up to this level, plain pulses after it.
  static constexpr int LAST_ARROW_LEVEL = 5;

  void Start() override;
  void InvokePulse();
  /// The next element along the string from this one towards the bulb, or null.
  eng::GameObject* GetNextGO(const eng::GameObject* currentGO);

  eng::Ref<eng::SpriteRenderer> m_renderer;
  /// The board; its node list is read through it at each step.
  eng::Ref<BoardForPieces> m_gameScript;
  /// The charge it starts from: 1 red, otherwise blue.
  int m_color = 1;
  float m_pulseDelay = 8;
  bool m_pulseMoving = false;
  bool m_bArrow = true;

 private:
  eng::Routine MovePulse();
  /// Calls InvokePulse now and again every m_pulseDelay seconds.
  void RepeatPulse();
  bool LevelOver() const;
  void Show(bool shown);
  void Face(const eng::GameObject& from, const eng::GameObject& to);
  /// Ends the pulse for good (the level is over).
  void DestroySelf();
};

}  // namespace lk
