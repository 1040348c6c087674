// Components: behaviour attached to a scene object. The engine calls, in this order:
// Awake (once, when the object is first active), Start (once, before the first Update),
// Update (every frame while the object is active and the component enabled), LateUpdate
// (after routines and animation), OnDestroy (when the object or component goes away).
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ComponentKind.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <nlohmann/json_fwd.hpp>

namespace eng {

class Engine;
class Scene;
class Clock;
class Random;
class Input;
class Resources;
class Audio;
class PreferenceStore;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void Start() {}
  // The steps of a type that has none of its own note that they were called: a component whose
  // steps all do nothing never holds up a frame that may be slept through (StillUntil).
  virtual void Update() { m_plainSteps |= kPlainUpdate; }
  virtual void LateUpdate() { m_plainSteps |= kPlainLateUpdate; }
  /// The engine's animation step (animators, particles), between routines and LateUpdate.
  virtual void AnimationStep() { m_plainSteps |= kPlainAnimationStep; }
  /// When the frames may be slept through (the window's loop does while nothing on the screen
  /// would change): the game time from which this component's steps may change something again
  /// with no input and nothing else touching it. The default, 0, says they may in any frame; a
  /// component that steps only to follow something (a snapping strip, a clip's end) says
  /// kStillForever while it has nothing to follow, or the time of its next change.
  virtual double StillUntil() const { return 0; }
  static constexpr double kStillForever = std::numeric_limits<double>::infinity();
  /// Its steps are known to be the ones that do nothing (once each was called).
  bool StepsNothing() const {
    const uint8_t all = kPlainUpdate | kPlainLateUpdate | (m_animated ? kPlainAnimationStep : 0);
    return (m_plainSteps & all) == all;
  }
  virtual void OnDestroy() {}
  /// The application goes to the background (paused true: focus lost, minimised, a phone's home
  /// key) or comes back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  /// Reads the component's fields from a template (the keys other than "type").
  virtual void Configure(const nlohmann::json& /*fields*/) {}

  GameObject& gameObject() const { return *m_object; }
  /// The engine's own kind, or Other.
  ComponentKind Kind() const { return m_kind; }
  /// Counts up as components are attached in the scene: one object's components in their order.
  uint64_t AttachOrder() const { return m_attachOrder; }
  bool IsAlive() const { return !m_destroyed && m_object && m_object->IsAlive(); }
  bool Enabled() const { return m_enabled; }
  void SetEnabled(bool e);
  /// Active and enabled: the component takes part in the frame.
  bool IsActiveAndEnabled() const { return m_enabled && IsAlive() && m_object->ActiveInHierarchy(); }

  // Engine services.
  Engine& engine() const;
  Scene& scene() const;
  const Clock& clock() const;
  Random& random() const;
  Input& input() const;
  Resources& resources() const;
  Audio& audio() const;
  PreferenceStore& prefs() const;
  float DeltaTime() const;
  double Time() const;

  // Routines, by name.
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Delayed calls, by name.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;

  template <class T>
  Ref<T> RefTo() {
    return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
  }

 protected:
  /// The engine's own tagged types (TaggedComponent) say their kind.
  explicit Component(ComponentKind kind) : m_kind(kind) {}
  /// Engine components that animate (animators, particles) call this in their constructor.
  void TakeAnimationStep() { m_animated = true; }
  /// Components that only hold data for others (sprites, colliders, lines, cameras, interface
  /// elements) call this in their constructor: the frame then skips them in its update phases.
  void SkipFrameSteps() { m_passive = true; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* m_object = nullptr;
  uint64_t m_attachOrder = 0;
  ComponentKind m_kind = ComponentKind::Other;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_destroyed = false;
  bool m_animated = false;
  bool m_passive = false;
  static constexpr uint8_t kPlainUpdate = 1, kPlainLateUpdate = 2, kPlainAnimationStep = 4;
  uint8_t m_plainSteps = 0;  ///< which of the steps were found to be the base's
};

}  // namespace eng
