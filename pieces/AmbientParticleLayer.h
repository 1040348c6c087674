// Puts the particle effect of its object on a named drawing layer ("ParticleFX" unless a
// template says otherwise), for effects that must draw above or below the usual layer.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace lk {

class ParticleSortLayer : public eng::Component {
 public:
  void Configure(const nlohmann::json& fields) override;
  void Awake() override;

  std::string m_strLayer = "ParticleFX";
};

}  // namespace lk
