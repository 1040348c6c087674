// The in and out motions of the in-game interface's pages, layers and buttons.
#include "screens/PageMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace lk {

namespace {

/// Overshoots a little and settles: the friendly bounce of a page arriving.
float BackOut(float u) {
  constexpr float k = 1.9f;
  const float v = u - 1;
  return 1 + v * v * ((k + 1) * v + k);
}

float Smooth(float u) { return u * u * (3 - 2 * u); }

}  // namespace

void PageMotion::KnowRest() {
  if (m_restKnown) return;
  m_restKnown = true;
  eng::GameObject& self = gameObject();
  m_restPosition = self.LocalPosition();
  m_restScale = self.LocalScale();
  if (auto* image = self.GetComponent<eng::UiImage>()) m_restAlpha = image->color.a;
}

void PageMotion::ShowAtRest() {
  KnowRest();
  StopRoutine("Move");
  m_in = true;
  m_waiting = m_leaving = false;
  gameObject().SetActive(true);
  Apply(1, true);
}

void PageMotion::SetTrigger(const std::string& trigger) {
  KnowRest();
  eng::GameObject& self = gameObject();
  if (trigger == "in") {
    if (m_in && self.ActiveSelf()) return;  // here already, or on its way
    m_in = true;
    m_leaving = false;
    StopRoutine("Move");
    StartRoutine("Move", Move(true));
  } else if (trigger == "out") {
    if (!self.ActiveSelf() || m_waiting) {
      // Not come in yet: it does not come.
      StopRoutine("Move");
      m_in = m_waiting = m_leaving = false;
      self.SetActive(false);
      Apply(1, true);
      return;
    }
    if (m_leaving) return;
    m_in = false;
    m_leaving = true;
    StopRoutine("Move");
    StartRoutine("Move", Move(false));
  }
}

void PageMotion::Apply(float u, bool in) {
  eng::GameObject& self = gameObject();
  switch (m_kind) {
    case Kind::Pop: {
      // In: from 60 % with a bounce; out: shrinks to 70 % as it goes.
      const float s = in ? 0.6f + 0.4f * (m_bounce ? BackOut(u) : Smooth(u)) : 0.7f + 0.3f * Smooth(u);
      self.SetLocalScale({m_restScale.x * s, m_restScale.y * s});
      break;
    }
    case Kind::Fade:
      if (auto* image = self.GetComponent<eng::UiImage>()) image->color.a = m_restAlpha * Smooth(u);
      break;
    case Kind::Slide: {
      const float t = in && m_bounce ? BackOut(u) : Smooth(u);
      const eng::Vec2 p = m_restPosition.xy() + m_awayOffset * (1 - t);
      self.SetLocalPosition({p.x, p.y, m_restPosition.z});
      break;
    }
  }
}

eng::Routine PageMotion::Move(bool in) {
  if (in) {
    // Shown (a routine stops with its object) but out of sight until its way in begins: away
    // from its place, or too small to see.
    gameObject().SetActive(true);
    Apply(0, true);
    if (m_inDelay > 0) {
      if (m_kind == Kind::Pop) gameObject().SetLocalScale(0);
      m_waiting = true;
      co_await eng::WaitSeconds(m_inDelay);
      m_waiting = false;
    }
  }
  const float duration = in ? m_inTime : m_inTime * 2 / 3;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed = std::min(elapsed + DeltaTime(), duration);
    const float u = elapsed / duration;
    Apply(in ? u : 1 - u, in);
    co_await eng::NextFrame();
  }
  if (in) co_return;
  m_leaving = false;
  gameObject().SetActive(false);
  Apply(1, true);  // back at rest for the next time it comes
}

void TriggerMotion(eng::GameObject* object, const std::string& trigger) {
  if (!object) return;
  if (auto* motion = object->GetComponent<PageMotion>()) {
    motion->SetTrigger(trigger);
    return;
  }
  object->SetActive(trigger == "in");
}

bool IsLeaving(const eng::GameObject& object) {
  for (const eng::GameObject* o = &object; o; o = o->Parent())
    if (auto* motion = o->GetComponent<PageMotion>(); motion && motion->IsLeaving()) return true;
  return false;
}

}  // namespace lk
