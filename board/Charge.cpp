#include "board/Charge.h"

#include <nlohmann/json.hpp>

#include "board/Game.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace lk {

void Charge::Configure(const nlohmann::json& fields) { m_color = fields.value("m_color", m_color); }

void Charge::Awake() {
  m_gameScript = scene().FindComponent<Game>("Game");
  if (eng::GameObject* glow = gameObject().FindDescendant("glow_fx")) m_glowFx_GO = glow->Self();
}

void Charge::SetRowColParams(RowColParams param) {
  m_targetRow = param.row;
  m_targetCol = param.col;
  if (!m_gameScript) return;
  gameObject().SetPosition(m_gameScript->GetPosFromRowCol(param.row, param.col));
  m_row = param.row;
  m_col = param.col;
}

void Charge::DestroyGlowFX() {
  if (m_glowFx_GO) scene().Destroy(m_glowFx_GO.get());
}

bool Charge::IsAnimationTransition() const {
  auto* animator = gameObject().GetComponentInChildren<eng::Animator>();
  return animator && animator->IsInTransition();
}

void Charge::SetTrigger(const char* trigger) {
  if (auto* animator = gameObject().GetComponentInChildren<eng::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace lk
