// PanelAnimator: how a menu panel comes and goes on its named triggers. "in" and "fade_in" show
// it and slide it in from its hidden offset; "out", "fade_out" and "hide" slide it away and then
// switch it off; "NAME_show" and "NAME_hide" show and hide its child NAME (the settings page's
// credits, reset and restore sub-pages). Nothing runs between two triggers, so a still page
// costs nothing.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace lk {

class PanelAnimator : public eng::Component {
 public:
  static constexpr float SLIDE_TIME = 0.3f;

  /// Where the panel waits while hidden, relative to its rest place (canvas units).
  eng::Vec2 m_hiddenOffset{0, -1920};

  void SetTrigger(const std::string& trigger);
  /// The panel is shown (or on its way in).
  bool IsIn() const { return m_in; }

 private:
  eng::Routine Slide(eng::Vec2 from, eng::Vec2 to, bool hideAtEnd);
  /// The rest place is where the panel was laid out, taken at its first trigger (a hidden
  /// panel is not awake yet when the menu first sends it one).
  void KnowRest();
  eng::Vec2 m_rest;
  bool m_restKnown = false;
  bool m_in = false;
};

/// Gives a panel its animator, waiting at `hiddenOffset` from where it was laid out; the panel
/// starts switched off, until its first "in".
PanelAnimator* AddPanelAnimator(eng::GameObject& panel, eng::Vec2 hiddenOffset);

/// The trigger on the object's PanelAnimator; an object without one does nothing.
void TriggerPanel(eng::GameObject* object, const std::string& trigger);

}  // namespace lk
