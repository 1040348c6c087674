// Sliding menu panels in and out on their triggers.
#include "screens/PanelAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace lk {

// Slides a panel between its resting place and a hidden offset, and switches it off while it is
// away. SetTrigger picks the direction and replaces any running slide with a new one from where
// the panel stands. Other triggers, such as "credits_show", switch a named child on or off.
PanelAnimator* AddPanelAnimator(eng::GameObject& panel, eng::Vec2 hiddenOffset) {
  auto* animator = panel.AddComponent<PanelAnimator>();
  animator->m_hiddenOffset = hiddenOffset;
  panel.SetActive(false);
  return animator;
}

void PanelAnimator::KnowRest() {
  // The place is read once, before the first slide moves the panel; read later, it could be a
  // point mid-way.
  if (m_restKnown) return;
  m_restKnown = true;
  m_rest = gameObject().LocalPosition().xy();
}

void PanelAnimator::SetTrigger(const std::string& trigger) {
  KnowRest();
  eng::GameObject& self = gameObject();
  // A hidden panel sits at its resting place, so its way in has to start from the offset instead.
  const eng::Vec2 now = self.ActiveSelf() ? self.LocalPosition().xy() : m_rest + m_hiddenOffset;
  if (trigger == "in" || trigger == "fade_in") {
    m_in = true;
    self.SetActive(true);
    StopRoutine("Slide");
    StartRoutine("Slide", Slide(now, m_rest, false));
  } else if (trigger == "out" || trigger == "fade_out" || trigger == "hide") {
    m_in = false;
    StopRoutine("Slide");
    // A panel already off has nowhere to slide from and stays off.
    if (self.ActiveSelf()) StartRoutine("Slide", Slide(now, m_rest + m_hiddenOffset, true));
  } else if (auto cut = trigger.rfind('_'); cut != std::string::npos) {
    const std::string verb = trigger.substr(cut + 1);
    if (eng::GameObject* child = self.FindChild(trigger.substr(0, cut)); child && (verb == "show" || verb == "hide"))
      child->SetActive(verb == "show");
  }
}

eng::Routine PanelAnimator::Slide(eng::Vec2 from, eng::Vec2 to, bool hideAtEnd) {
  float elapsed = 0;
  const float z = gameObject().LocalPosition().z;
  while (elapsed < SLIDE_TIME) {
    elapsed = std::min(elapsed + DeltaTime(), SLIDE_TIME);
    const float u = elapsed / SLIDE_TIME;
    // Eases at both ends: a quarter of the time covers about 16 % of the way, half the time covers
    // half.
    const eng::Vec2 p = from + (to - from) * (u * u * (3 - 2 * u));
    gameObject().SetLocalPosition({p.x, p.y, z});
    co_await eng::NextFrame();
  }
  if (hideAtEnd) {
    gameObject().SetActive(false);
    // Moved back only once hidden, so the jump is not seen.
    gameObject().SetLocalPosition({m_rest.x, m_rest.y, z});
  }
}

void TriggerPanel(eng::GameObject* object, const std::string& trigger) {
  if (!object) return;
  if (auto* panel = object->GetComponent<PanelAnimator>()) panel->SetTrigger(trigger);
}

}  // namespace lk
