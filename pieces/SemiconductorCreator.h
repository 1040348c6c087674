// Lets the level's semiconductors play their intros one after another, from 1 s after the level
// opens; the creator removes itself when the last one has started.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;

class SemiconductorCreator : public eng::Component {
 public:
  static constexpr float FIRST_INTRO_DELAY = 1.0f;
  void Start() override;

  eng::Ref<BoardForPieces> m_gameScript;
};

}  // namespace lk
