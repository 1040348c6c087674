/*
 * Configure takes the layer's name and Awake resolves it to an index, so the name must be set
 * before Awake; without a particle system nothing happens.
 */
#include "pieces/AmbientParticleLayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

namespace lk {

void ParticleSortLayer::Configure(const nlohmann::json& fields) { m_strLayer = fields.value("m_strLayer", m_strLayer); }

void ParticleSortLayer::Awake() {
  if (auto* particles = gameObject().GetComponent<eng::ParticleSystem>())
    particles->config.layer = engine().GetResources().Layers().IndexOf(m_strLayer);
}

}  // namespace lk
