// The in and out motions of the interface's pages, panels, layers and buttons.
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

bool IsIn(const std::string& trigger) { return trigger == "in" || trigger == "fade_in"; }
bool IsOut(const std::string& trigger) { return trigger == "out" || trigger == "fade_out" || trigger == "hide"; }

}  // namespace

PageMotion::Def PageMotion::Panel(eng::Vec2 away) {
  return {.kind = Kind::Slide, .away = away, .inTime = 0.3f, .outTime = 0.3f, .bounce = false, .startsOff = true};
}

PageMotion* AddPageMotion(eng::GameObject& object, const PageMotion::Def& def) {
  auto* motion = object.AddComponent<PageMotion>();
  motion->m_def = def;
  if (def.startsOff) object.SetActive(false);
  return motion;
}

void PageMotion::KnowRest() {
  // Taken at the first trigger, not when added: a panel laid out switched off is not awake yet
  // when its page first calls it.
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
  m_moving = m_waiting = m_leaving = false;
  gameObject().SetActive(true);
  Show(PathLook(1, true));
}

void PageMotion::SetTrigger(const std::string& trigger) {
  KnowRest();
  eng::GameObject& self = gameObject();
  if (IsIn(trigger)) {
    if (m_in && self.ActiveSelf()) return;  // here already, or on its way
    m_in = true;
    m_leaving = false;
    // Shown at its place already (a page its screen switched on before calling it): it is in.
    if (self.ActiveSelf() && !m_moving) return;
    // Away: the whole way in; on its way out: back from where it is.
    StopRoutine("Move");
    StartRoutine("Move", Move(true, !self.ActiveSelf()));
  } else if (IsOut(trigger)) {
    if (!self.ActiveSelf() || m_waiting) {
      // Not come in yet: it does not come.
      StopRoutine("Move");
      m_in = m_moving = m_waiting = m_leaving = false;
      self.SetActive(false);
      Show(PathLook(1, true));
      return;
    }
    if (m_leaving) return;
    const bool whole = !m_moving;  // at rest; else still on its way in, and goes from there
    m_in = false;
    m_leaving = true;
    StopRoutine("Move");
    StartRoutine("Move", Move(false, whole));
  } else if (auto cut = trigger.rfind('_'); cut != std::string::npos) {
    const std::string verb = trigger.substr(cut + 1);
    if (eng::GameObject* child = self.FindChild(trigger.substr(0, cut)); child && (verb == "show" || verb == "hide"))
      child->SetActive(verb == "show");
  }
}

PageMotion::Look PageMotion::PathLook(float u, bool in) const {
  switch (m_def.kind) {
    case Kind::Pop:
      // In: from 60 % with a bounce; out: shrinks to 70 % as it goes.
      return {{0, 0}, in ? 0.6f + 0.4f * (m_def.bounce ? BackOut(u) : Smooth(u)) : 0.7f + 0.3f * Smooth(u)};
    case Kind::Fade: return {{0, 0}, Smooth(u)};
    case Kind::Slide: {
      const float t = in && m_def.bounce ? BackOut(u) : Smooth(u);
      return {m_def.away * (1 - t), 1};
    }
  }
  return {};
}

void PageMotion::Show(const Look& look) {
  m_look = look;
  eng::GameObject& self = gameObject();
  switch (m_def.kind) {
    case Kind::Pop: self.SetLocalScale({m_restScale.x * look.share, m_restScale.y * look.share}); break;
    case Kind::Fade:
      if (auto* image = self.GetComponent<eng::UiImage>()) image->color.a = m_restAlpha * look.share;
      break;
    case Kind::Slide: {
      const eng::Vec2 p = m_restPosition.xy() + look.offset;
      self.SetLocalPosition({p.x, p.y, m_restPosition.z});
      break;
    }
  }
}

eng::Routine PageMotion::Move(bool in, bool whole) {
  m_moving = true;
  if (in && whole) {
    // Shown (a routine stops with its object) but out of sight until its way in begins: away
    // from its place, or too small to see.
    gameObject().SetActive(true);
    Show(PathLook(0, true));
    if (m_def.inDelay > 0) {
      if (m_def.kind == Kind::Pop) Show({{0, 0}, 0});
      m_waiting = true;
      co_await eng::WaitSeconds(m_def.inDelay);
      m_waiting = false;
    }
  }
  // A part turned round mid-way goes from where it stands to the end of its way, with the
  // same easing.
  const Look from = m_look;
  const Look end = PathLook(in ? 1 : 0, in);
  const float duration = in ? m_def.inTime : m_def.outTime > 0 ? m_def.outTime : m_def.inTime * 2 / 3;
  for (float elapsed = 0; elapsed < duration;) {
    elapsed = std::min(elapsed + DeltaTime(), duration);
    const float u = elapsed / duration;
    if (whole) {
      Show(PathLook(in ? u : 1 - u, in));
    } else {
      const float e = in && m_def.bounce && m_def.kind != Kind::Fade ? BackOut(u) : Smooth(u);
      Show({from.offset + (end.offset - from.offset) * e, from.share + (end.share - from.share) * e});
    }
    co_await eng::NextFrame();
  }
  m_moving = false;
  if (in) co_return;
  m_leaving = false;
  gameObject().SetActive(false);
  Show(PathLook(1, true));  // back at rest for the next time it comes
}

void TriggerMotion(eng::GameObject* object, const std::string& trigger) {
  if (!object) return;
  if (auto* motion = object->GetComponent<PageMotion>()) {
    motion->SetTrigger(trigger);
    return;
  }
  if (IsIn(trigger) || IsOut(trigger)) object->SetActive(IsIn(trigger));
}

bool IsLeaving(const eng::GameObject& object) {
  for (const eng::GameObject* o = &object; o; o = o->Parent())
    if (auto* motion = o->GetComponent<PageMotion>(); motion && motion->IsLeaving()) return true;
  return false;
}

}  // namespace lk
