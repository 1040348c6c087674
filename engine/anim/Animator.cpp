// Animator playback: state time, triggers, blended transitions, writing animated properties.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
// Reads the value a property has now, which Bind keeps as its rest value. Without a SpriteRenderer
// the colour parts read as 1. A sprite has no numeric value, so it reads 0 and Bind stores its
// image name apart.
float ReadProperty(GameObject& o, AnimProperty p) {
  auto* sr = o.GetComponent<SpriteRenderer>();
  switch (p) {
    case AnimProperty::PositionX: return o.LocalPosition().x;
    case AnimProperty::PositionY: return o.LocalPosition().y;
    case AnimProperty::Rotation: return o.LocalRotation();
    // One number stands for both axes here: x is read, and WriteProperty gives the same value to x
    // and y.
    case AnimProperty::Scale:
    case AnimProperty::ScaleX: return o.LocalScale().x;
    case AnimProperty::ScaleY: return o.LocalScale().y;
    case AnimProperty::ColorR: return sr ? sr->color.r : 1;
    case AnimProperty::ColorG: return sr ? sr->color.g : 1;
    case AnimProperty::ColorB: return sr ? sr->color.b : 1;
    case AnimProperty::ColorA: return sr ? sr->color.a : 1;
    case AnimProperty::Active: return o.ActiveSelf() ? 1.0f : 0.0f;
    case AnimProperty::Sprite: return 0;
  }
  return 0;
}

// Position and scale can only be set whole, so the parts that are not animated are read first and
// written back unchanged. Colour writes do nothing on an object without a SpriteRenderer.
void WriteProperty(GameObject& o, AnimProperty p, float v) {
  auto* sr = o.GetComponent<SpriteRenderer>();
  Vec3 pos = o.LocalPosition();
  Vec2 sc = o.LocalScale();
  switch (p) {
    case AnimProperty::PositionX: o.SetLocalPosition({v, pos.y, pos.z}); break;
    case AnimProperty::PositionY: o.SetLocalPosition({pos.x, v, pos.z}); break;
    case AnimProperty::Rotation: o.SetLocalRotation(v); break;
    case AnimProperty::Scale: o.SetLocalScale(Vec2{v, v}); break;
    case AnimProperty::ScaleX: o.SetLocalScale(Vec2{v, sc.y}); break;
    case AnimProperty::ScaleY: o.SetLocalScale(Vec2{sc.x, v}); break;
    case AnimProperty::ColorR:
      if (sr) sr->color.r = v;
      break;
    case AnimProperty::ColorG:
      if (sr) sr->color.g = v;
      break;
    case AnimProperty::ColorB:
      if (sr) sr->color.b = v;
      break;
    case AnimProperty::ColorA:
      if (sr) sr->color.a = v;
      break;
    // The number is cut at one half: with keys 0 at 0 s and 1 at 1 s, the object turns on at 0.5
    // s.
    case AnimProperty::Active: o.SetActive(v >= 0.5f); break;
    case AnimProperty::Sprite: break;
  }
}
}  // namespace

// Starts over in the new controller's default state with no blend. Clearing m_bound makes the next
// Bind rebuild the bindings, which belong to the old controller's channels. Triggers already set
// stay pending.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  m_controller = std::move(controller);
  m_current = m_controller ? m_controller->defaultState : 0;
  m_time = 0;
  m_previous = -1;
  m_bound = false;
}

void Animator::Awake() { Bind(); }

// Makes one binding per channel in the controller's order, because Apply and RestOrSample use the
// same index for both lists. The rest values are what the objects hold at this moment, so this has
// to run before Apply first writes to them.
void Animator::Bind() {
  if (m_bound || !m_controller) return;
  m_bound = true;
  m_bindings.clear();
  for (const auto& ch : m_controller->channels) {
    Binding b;
    GameObject* target = ch.path.empty() ? &gameObject() : gameObject().FindPath(ch.path);
    if (target) {
      b.target = target->Self();
      b.rest = ReadProperty(*target, ch.property);
      if (ch.property == AnimProperty::Sprite)
        if (auto* sr = target->GetComponent<SpriteRenderer>()) b.restSprite = sr->image;
    }
    // Added even when the path found no object; leaving it out would shift the index of each later
    // channel.
    m_bindings.push_back(std::move(b));
  }
}

// A trigger is pending or not, never counted: set twice before it is taken, it fires one
// transition.
void Animator::SetTrigger(const std::string& name) {
  if (std::find(m_triggers.begin(), m_triggers.end(), name) == m_triggers.end()) m_triggers.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(m_triggers, name); }

// Restarts the state from 0 even if it is already playing, and drops a blend under way. An unknown
// name changes nothing.
void Animator::Play(const std::string& state) {
  if (!m_controller) return;
  int i = m_controller->StateIndex(state);
  if (i < 0) return;
  m_current = i;
  m_time = 0;
  m_previous = -1;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string kNone;
  if (!m_controller || m_controller->states.empty()) return kNone;
  return m_controller->states[m_previous >= 0 ? m_previous : m_current].name;
}

const std::string& Animator::TargetStateName() const {
  static const std::string kNone;
  if (!m_controller || m_controller->states.empty()) return kNone;
  return m_controller->states[m_current].name;
}

// With a blend, the state being left keeps its own clock in m_previousTime and goes on playing
// while it fades. With a blend of 0 the change is a cut.
void Animator::StartTransition(int to, float blend) {
  if (blend > 0) {
    m_previous = m_current;
    m_previousTime = m_time;
    m_blendElapsed = 0;
    m_blendDuration = blend;
  } else {
    m_previous = -1;
  }
  m_current = to;
  m_time = 0;
}

void Animator::AnimationStep() {
  if (!m_controller || m_controller->states.empty()) return;
  // Awake may have run before a controller was set, so binding is tried again; once bound, this
  // returns at once.
  Bind();
  float dt = DeltaTime();
  m_time += dt;
  if (m_previous >= 0) {
    m_previousTime += dt;
    m_blendElapsed += dt;
    // Ending the blend before the trigger check lets a waiting trigger be taken in this same step.
    if (m_blendElapsed >= m_blendDuration) m_previous = -1;
  }
  if (m_previous < 0) {
    // Triggers are taken only outside a blend; the first matching transition wins.
    for (const auto& t : m_controller->transitions) {
      // The controller's order of transitions decides which wins, not the order in which triggers
      // were set. A trigger that matches none here stays pending.
      if (t.from != -1 && t.from != m_current) continue;
      auto it = std::find(m_triggers.begin(), m_triggers.end(), t.trigger);
      if (it == m_triggers.end()) continue;
      m_triggers.erase(it);
      StartTransition(t.to, t.blend);
      break;
    }
  }
  const AnimState& st = m_controller->states[m_current];
  // A blend started just above blocks this exit until it is over. Time past the end is not carried
  // on: with length 1 and m_time 1.02, the next state still starts at 0.
  if (m_previous < 0 && !st.loop && !st.next.empty() && m_time >= st.length)
    StartTransition(m_controller->StateIndex(st.next), st.exitBlend);
  Apply();
}

// A state with no track for the channel gives the rest value, so a property moved by one state
// returns to rest in another that does not animate it.
float Animator::RestOrSample(int state, float time, size_t channel) const {
  const AnimState& st = m_controller->states[state];
  const AnimTrack* tr = st.TrackFor(static_cast<int>(channel));
  if (!tr) return m_bindings[channel].rest;
  float t = time;
  // Looping wraps the time: with length 2, time 5 samples at 1. A rate of 10 then turns 0.37 into
  // floor(3.7) / 10 = 0.3.
  if (st.loop && st.length > 0) t = std::fmod(time, st.length);
  // Sampled at its own rate, the pose holds between samples, and nothing needs drawing again.
  if (st.rate > 0) t = std::floor(t * st.rate) / st.rate;
  return tr->Sample(t);
}

// Writes each channel once, mixing the old state into the new by w. With 0.1 s of a 0.25 s blend
// gone, w is 0.4, and a value going from 2 to 7 is written as 4.
void Animator::Apply() {
  float w = m_previous >= 0 && m_blendDuration > 0 ? std::clamp(m_blendElapsed / m_blendDuration, 0.0f, 1.0f) : 1.0f;
  for (size_t i = 0; i < m_bindings.size(); ++i) {
    GameObject* target = m_bindings[i].target.get();
    if (!target) continue;
    AnimProperty prop = m_controller->channels[i].property;
    // Images cannot be mixed, so the target state's sprite shows from the first frame of a blend.
    if (prop == AnimProperty::Sprite) {
      const AnimState& st = m_controller->states[m_current];
      const AnimTrack* tr = st.TrackFor(static_cast<int>(i));
      auto* sr = target->GetComponent<SpriteRenderer>();
      if (sr)
        sr->image = tr ? tr->SampleSprite(st.loop && st.length > 0 ? std::fmod(m_time, st.length) : m_time)
                       : m_bindings[i].restSprite;
      continue;
    }
    float now = RestOrSample(m_current, m_time, i);
    float value = now;
    if (m_previous >= 0)
      value = RestOrSample(m_previous, m_previousTime, i) + (now - RestOrSample(m_previous, m_previousTime, i)) * w;
    // On or off follows the target state at once; a mixed value would switch only when it crossed
    // one half.
    if (prop == AnimProperty::Active) value = now;
    WriteProperty(*target, prop, value);
  }
}

}  // namespace eng
