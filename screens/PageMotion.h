// PageMotion: how a part of the in-game interface comes and goes on its triggers "in" and "out".
// A page pops up from a little smaller and settles with a bounce; a dimming layer fades; a HUD
// button slides in from the screen's edge. "out" plays the motion back and then switches the
// object off. An object on its way out counts as gone already: scripts see it hidden, and it is
// never more than a picture leaving. Nothing runs between two triggers, so a still page costs
// nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace lk {

class PageMotion : public eng::Component {
 public:
  enum class Kind { Pop, Fade, Slide };

  Kind m_kind = Kind::Pop;
  /// Slide: where the object waits while away, relative to its place (canvas units).
  eng::Vec2 m_awayOffset{0, 320};
  /// Seconds of the way in (the way out takes two thirds of it) and the wait before it starts.
  float m_inTime = 0.3f;
  float m_inDelay = 0;
  /// Arrives with a little overshoot (off for the curtain, which must not open a gap).
  bool m_bounce = true;

  void SetTrigger(const std::string& trigger);
  /// Shown where it belongs now, at once, as if it had come in (the curtain when a scene opens).
  void ShowAtRest();
  bool IsLeaving() const { return m_leaving; }

 private:
  void KnowRest();
  eng::Routine Move(bool in);
  /// Sets the look at u (0 away, 1 at rest) of the way in or out.
  void Apply(float u, bool in);

  eng::Vec3 m_restPosition;
  eng::Vec2 m_restScale{1, 1};
  float m_restAlpha = 1;
  bool m_restKnown = false;
  bool m_in = false;  ///< on its way in or arrived (an object shown as built has not come in)
  bool m_waiting = false;  ///< on its way in, still out of sight before its motion starts
  bool m_leaving = false;
};

/// The trigger on the object's PageMotion; an object without one is shown ("in") or hidden
/// ("out") at once.
void TriggerMotion(eng::GameObject* object, const std::string& trigger);
/// True when the object or one above it is on its way out.
bool IsLeaving(const eng::GameObject& object);

}  // namespace lk
