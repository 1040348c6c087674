#include "pieces/AmbientParticleLayer.h"

#include <nlohmann/json.hpp>

#include "engine/render/Layers.h"
#include "engine/render/ParticleSystem.h"

namespace lk {

void ParticleSortLayer::Configure(const nlohmann::json& fields) { m_strLayer = fields.value("m_strLayer", m_strLayer); }

void ParticleSortLayer::Awake() {
  if (auto* particles = gameObject().GetComponent<eng::ParticleSystem>())
    particles->config.layer = eng::SortingLayerIndex(m_strLayer);
}

}  // namespace lk
