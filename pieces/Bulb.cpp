/*
 * Finds the steady glow once on waking and keeps a handle to it, stands the bulb on its cell, and
 * at the end switches one glow object on and plays the kept one.
 */
#include "pieces/Bulb.h"

#include "board/BoardForPieces.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace lk {

void Bulb::Awake() {
  if (eng::GameObject* steady = gameObject().FindDescendant("BulbSteadyGlow"))
    if (auto* fx = steady->GetComponent<eng::ParticleSystem>()) m_glowSteadyFX = fx->RefTo<eng::ParticleSystem>();
}

void Bulb::SetRowColParams(RowColParams param) {
  m_row = param.row;
  m_col = param.col;
  // The cell is stored even when no board is found; only the placing needs one.
  if (BoardForPieces* game = BoardOf(engine())) {
    eng::Vec3 p = game->GetPosFromRowCol(param.row, param.col);
    gameObject().SetPosition({p.x, p.y + 0.35f, p.z});
  }
}

void Bulb::GameEndGlow() {
  if (eng::GameObject* glow = gameObject().FindDescendant("BulbGlow")) glow->SetActive(true);
  if (m_glowSteadyFX) m_glowSteadyFX->Play();
}

eng::SpriteRenderer* Bulb::Sprite() const { return gameObject().GetComponent<eng::SpriteRenderer>(); }

}  // namespace lk
