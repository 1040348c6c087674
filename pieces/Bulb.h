// The goal cell: the bulb where the two charges must meet. It glows when the level is won.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

namespace lk {

class Bulb : public eng::Component {
 public:
  struct RowColParams {
    int row;
    int col;
  };
  void Awake() override;
  /// Stores the cell and stands the bulb on its centre, raised a little.
  void SetRowColParams(RowColParams param);
  void GameEndGlow();
  /// The bulb's picture, whose opacity tells how many charges stand on it.
  eng::SpriteRenderer* Sprite() const;

  int m_row = 0;
  int m_col = 0;
  eng::Ref<eng::ParticleSystem> m_glowSteadyFX;
};

}  // namespace lk
