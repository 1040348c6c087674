// Particle simulation. Randomness comes from the engine's visual generator so that effects
// never change the draws the game itself makes.
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

void ParticleSystem::Awake() {
  if (config.playOnAwake) Play();
}

// Restarts the clock and the emission remainder but keeps living particles, so the burst joins
// them under the same cap.
void ParticleSystem::Play() {
  m_playing = true;
  m_elapsed = 0;
  m_emitDebt = 0;
  Emit(config.burst);
}

void ParticleSystem::Stop() { m_playing = false; }

void ParticleSystem::Emit(int count) {
  Random& rnd = engine().GetVisualRandom();
  Vec2 origin = config.worldSpace ? gameObject().Position().xy() : Vec2{};
  // Whatever would exceed maxParticles is dropped, not postponed.
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < config.maxParticles; ++i) {
    Particle p;
    float angle = rnd.Range(config.angleDeg.x, config.angleDeg.y) * kPi / 180.0f;
    Vec2 dir{std::cos(angle), std::sin(angle)};
    // Start offset and velocity share one direction, so with positive speeds the particles fly
    // outward from the origin.
    p.position = origin + dir * (config.shapeRadius * rnd.Value());
    p.velocity = dir * rnd.Range(config.speed.x, config.speed.y);
    p.lifetime = rnd.Range(config.lifetime.x, config.lifetime.y);
    p.size = rnd.Range(config.size.x, config.size.y);
    p.rotationDeg = config.startRotation * 180.0f / kPi;
    p.spinDeg = rnd.Range(config.spinDeg.x, config.spinDeg.y);
    m_particles.push_back(p);
  }
}

void ParticleSystem::AnimationStep() {
  float dt = DeltaTime();
  for (auto& p : m_particles) {
    p.age += dt;
    p.velocity = p.velocity + config.gravity * dt;
    p.position = p.position + p.velocity * dt;
    p.rotationDeg += p.spinDeg * dt;
  }
  // Removing the dead before emitting frees places under the cap; it also happens after Stop, so
  // living particles still finish.
  std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!m_playing) return;
  m_elapsed += dt;
  if (!config.loop && m_elapsed >= config.duration) {
    m_playing = false;
    return;
  }
  // Fractions carry over between steps: at rate 10 and steps of 0.016 s the debt reaches 1.12 on
  // the seventh step, which emits one particle and keeps 0.12.
  m_emitDebt += config.rate * dt;
  int n = static_cast<int>(m_emitDebt);
  m_emitDebt -= static_cast<float>(n);
  Emit(n);
}

}  // namespace eng
