// Lets the level's semiconductors play their intros one after another, from 1 s after the level
// opens; the creator removes itself when the last one has started.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace lk {

class Game;
class SemiconductorBase;

class SemiconductorCreator : public eng::Component {
 public:
  static constexpr float FIRST_INTRO_DELAY = 1.0f;
  void Start() override;

  Game* m_gameScript = nullptr;
  const std::vector<std::unique_ptr<SemiconductorBase>>* m_listSemiconductors = nullptr;
};

}  // namespace lk
