// A simple particle effect: bursts and a steady rate of sprites that fly, turn, shrink and fade.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct ParticleConfig {
  std::string image;
  int layer = 6;
  int order = 0;
  float duration = 1.0f;
  bool loop = false;
  bool playOnAwake = true;
  float rate = 10;
  int burst = 0;
  int maxParticles = 64;
  Vec2 lifetime{0.5f, 1.0f};
  Vec2 speed{1, 2};
  Vec2 size{0.2f, 0.4f};
  float endSize = 1.0f;
  Vec2 angleDeg{0, 360};
  float startRotation = 0;  ///< radians, the start rotation of every particle
  Vec2 spinDeg{0, 0};
  Vec2 gravity{0, 0};
  Color color = Color::White();
  Color endColor{1, 1, 1, 0};
  float shapeRadius = 0;
  bool worldSpace = true;
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0, lifetime = 1;
  float size = 0.2f;
  float rotationDeg = 0;
  float spinDeg = 0;
};

class ParticleSystem final : public Component {
 public:
  static constexpr ComponentKind kKind = ComponentKind::Particles;
  ParticleSystem() : Component(kKind) { TakeAnimationStep(); }
  ParticleConfig config;

  void Awake() override;
  void AnimationStep() override;
  void Play();
  void Stop();
  void Clear() { m_particles.clear(); }
  bool IsPlaying() const { return m_playing; }
  /// Particles alive now, in the emitter's space (scene space when worldSpace).
  const std::vector<Particle>& Particles() const { return m_particles; }

 private:
  void Emit(int count);
  std::vector<Particle> m_particles;
  bool m_playing = false;
  float m_elapsed = 0;
  float m_emitDebt = 0;
};

}  // namespace eng
