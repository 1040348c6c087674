// PageMotion: how a part of the interface comes and goes on its triggers "in" and "out", for the
// menu's panels and the in-game interface alike. A page pops up from a little smaller and settles
// with a bounce; a dimming layer fades; a panel or a HUD button slides in from away. "out" plays
// the motion back and then switches the object off. A trigger that arrives while a motion runs
// turns the part round from where it is, so it never jumps. An object on its way out counts as
// gone already: scripts see it hidden, and it is never more than a picture leaving. Nothing runs
// between two triggers, so a still page costs nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace lk {

class PageMotion : public eng::Component {
 public:
  enum class Kind { Pop, Fade, Slide };

  /// How a part moves; name only what differs from a page's pop.
  struct Def {
    Kind kind = Kind::Pop;
    /// Slide: where the object waits while away, relative to its place (canvas units).
    eng::Vec2 away{0, 0};
    /// Seconds of the way in and of the way out (0: two thirds of the way in), and the wait
    /// before the way in starts.
    float inTime = 0.3f;
    float outTime = 0;
    float inDelay = 0;
    /// Arrives with a little overshoot (off for the curtain, which must not open a gap, and for
    /// the menu's panels, which glide).
    bool bounce = true;
    /// Switched off until its first "in".
    bool startsOff = false;
  };
  /// A menu panel: glides in from `away` and back in the same time, switched off until called.
  static Def Panel(eng::Vec2 away);

  Def m_def;

  /// "in" (also "fade_in") and "out" (also "fade_out", "hide"); "NAME_show" and "NAME_hide"
  /// switch the child NAME on and off (the settings page's sub-pages).
  void SetTrigger(const std::string& trigger);
  /// Shown where it belongs now, at once, as if it had come in (the curtain when a scene opens).
  void ShowAtRest();
  bool IsLeaving() const { return m_leaving; }

 private:
  /// Where a part stands on its way: Slide's offset from its place, Pop's share of its size,
  /// Fade's share of its opacity.
  struct Look {
    eng::Vec2 offset{0, 0};
    float share = 1;
  };
  void KnowRest();
  eng::Routine Move(bool in, bool fromAway);
  /// The look at u (0 away, 1 at rest) of the way in or out.
  Look PathLook(float u, bool in) const;
  void Show(const Look& look);

  eng::Vec3 m_restPosition;
  eng::Vec2 m_restScale{1, 1};
  float m_restAlpha = 1;
  Look m_look;
  bool m_restKnown = false;
  bool m_in = false;  ///< on its way in or arrived
  bool m_moving = false;
  bool m_waiting = false;  ///< on its way in, still out of sight before its motion starts
  bool m_leaving = false;
};

/// Gives the object its way in and out; the one way the menu and the in-game interface add one.
PageMotion* AddPageMotion(eng::GameObject& object, const PageMotion::Def& def);

/// The trigger on the object's PageMotion; an object without one is shown ("in") or hidden
/// ("out") at once.
void TriggerMotion(eng::GameObject* object, const std::string& trigger);
/// True when the object or one above it is on its way out.
bool IsLeaving(const eng::GameObject& object);

}  // namespace lk
