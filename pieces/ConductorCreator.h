// Lets the level's conductors play their intros one after another, from 0.8 s after the level
// opens; the creator removes itself when the last one has started.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace lk {

class Game;
class ConductorBase;

class ConductorCreator : public eng::Component {
 public:
  static constexpr float FIRST_INTRO_DELAY = 0.8f;
  void Start() override;

  Game* m_gameScript = nullptr;
  const std::vector<std::unique_ptr<ConductorBase>>* m_listConductors = nullptr;
};

}  // namespace lk
