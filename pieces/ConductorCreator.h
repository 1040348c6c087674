// Lets the level's conductors play their intros one after another, from 0.8 s after the level
// opens; the creator removes itself when the last one has started.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;

class ConductorCreator : public eng::Component {
 public:
  static constexpr float FIRST_INTRO_DELAY = 0.8f;
  void Start() override;

  eng::Ref<BoardForPieces> m_gameScript;
};

}  // namespace lk
