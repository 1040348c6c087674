// An animator plays one controller on its object: it keeps the current state and its time,
// blends into the next state over a transition, and takes triggers by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
 public:
  Animator() { TakeAnimationStep(); }
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return m_controller.get(); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  /// Jumps to a state at once (no blend).
  void Play(const std::string& state);

  /// True while blending between two states.
  bool IsInTransition() const { return m_previous >= 0; }
  /// The state playing now; while blending, the state being left (as animators report it).
  const std::string& CurrentStateName() const;
  /// The state being blended into, or the current one when not blending.
  const std::string& TargetStateName() const;
  bool IsCurrentState(const std::string& name) const { return CurrentStateName() == name; }
  /// Seconds spent in the state being played (the target while blending).
  float StateTime() const { return m_time; }

  void Awake() override;
  void AnimationStep() override;

 private:
  struct Binding {
    Ref<GameObject> target;
    float rest = 0;
    std::string restSprite;
  };
  void Bind();
  void StartTransition(int to, float blend);
  void Apply();
  float RestOrSample(int state, float time, size_t channel) const;

  std::shared_ptr<const AnimatorController> m_controller;
  std::vector<Binding> m_bindings;
  std::vector<std::string> m_triggers;
  int m_current = 0;
  float m_time = 0;
  int m_previous = -1;
  float m_previousTime = 0;
  float m_blendElapsed = 0;
  float m_blendDuration = 0;
  bool m_bound = false;
};

}  // namespace eng
