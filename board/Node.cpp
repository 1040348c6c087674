#include "board/Node.h"

#include <cmath>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/SegmentLine.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

void Node::Awake() {
  m_gameScript = scene().FindComponent<Game>("Game");
  if (eng::GameObject* red = gameObject().FindDescendant("red_line")) m_redLine_GO = red->Self();
  if (eng::GameObject* blue = gameObject().FindDescendant("blue_line")) m_blueLine_GO = blue->Self();
}

void Node::EnsureLines() {
  if (!m_redLine_GO) m_redLine_GO = CreateSegmentLine(gameObject(), "red_line", {1, 0.35f, 0.35f, 1})->gameObject().Self();
  if (!m_blueLine_GO) m_blueLine_GO = CreateSegmentLine(gameObject(), "blue_line", {0.35f, 0.6f, 1, 1})->gameObject().Self();
  m_nodeLineScript = gameObject().GetComponentsInChildren<SegmentLine>();
}

void Node::Start() {
  EnsureLines();
  StartRoutine("FadeInLines", FadeInLines());
}

eng::Routine Node::FadeInLines() {
  for (auto* line : gameObject().GetComponentsInChildren<eng::LineRenderer>()) StartFadedOut(*line);
  co_await eng::WaitSeconds(2.0f);
  float alpha = 0;
  while (alpha < FINAL_ALPHA) {
    alpha = std::min(FINAL_ALPHA, alpha + 0.8f * DeltaTime());
    for (auto* line : gameObject().GetComponentsInChildren<eng::LineRenderer>()) line->color.a = alpha;
    co_await eng::NextFrame();
  }
}

void Node::SetRowColParams(RowColParams param) {
  m_row = param.row;
  m_col = param.col;
  if (!m_gameScript) return;
  eng::Vec3 topLeft = m_gameScript->GetTopLeftGrid();
  float cs = m_gameScript->GetCellSpacing();
  gameObject().SetPosition({topLeft.x + cs * (param.col - 1), topLeft.y - cs * (param.row - 1), 0});
}

void Node::SetDisconnectParams(DisconnectParams param) {
  m_redRow = param.redRow;
  m_redCol = param.redCol;
  m_blueRow = param.blueRow;
  m_blueCol = param.blueCol;
}

void Node::SetLine(bool red) {
  EnsureLines();
  HideLines();
  eng::Ref<eng::GameObject>& shown = red ? m_redLine_GO : m_blueLine_GO;
  if (shown) shown->SetActive(true);
}

void Node::HideLines() {
  if (m_redLine_GO) m_redLine_GO->SetActive(false);
  if (m_blueLine_GO) m_blueLine_GO->SetActive(false);
}

void Node::SetLineSpeed(float speed, bool fast) {
  for (SegmentLine* line : m_nodeLineScript)
    if (line->IsAlive()) {
      line->m_scrollSpeed = speed;
      line->ChangeVibrationSpeed(fast);
    }
}

void Node::Update() {
  // Only the last node's segment, the one to the blue charge, can stretch.
  if (m_gameScript && m_gameScript->m_blueChargeScript && m_anchorGO &&
      m_anchorGO.get() == &m_gameScript->m_blueChargeScript->gameObject())
    CheckStretch();
}

void Node::CheckStretch() {
  Game::GameState state = m_gameScript->m_gameState;
  if (state == Game::GameState::LOST || state == Game::GameState::WON || m_gameScript->m_videoContinueShown) return;
  eng::Vec3 a = gameObject().Position(), b = m_anchorGO->Position();
  float d = std::hypot(a.x - b.x, a.y - b.y);
  auto* sounds = AudioManagerIngame::Instance;
  if (d > VIBRATION_BREAK_LENGTH) {
    m_gameScript->m_nodeScriptBreaking = RefTo<Node>();
    m_gameScript->GameLost(2, Game::ScoreBoard_Enemy::STRING);
  } else if (d > VIBRATION_BEGIN_LENGTH) {
    if (!m_vibrating) {
      m_vibrating = true;
      SetLineSpeed(2.0f, true);
      if (sounds) sounds->PlayCableLooping();
    }
  } else if (m_vibrating) {
    m_vibrating = false;
    SetLineSpeed(0.38f, false);
    if (sounds) sounds->StopCableLooping();
  }
}

void Node::DestroyLinesDelayed(float delay) { Invoke("DestroyLines", delay, [this] { DestroyLines(); }); }

void Node::DestroyLines() {
  if (m_redLine_GO) scene().Destroy(m_redLine_GO.get());
  if (m_blueLine_GO) scene().Destroy(m_blueLine_GO.get());
}

void Node::MoveLineBreakFX() { StartRoutine("MoveLineBreakFX", LineBreak()); }

eng::Routine Node::LineBreak() {
  if (auto* sounds = AudioManagerIngame::Instance) {
    sounds->StopCableLooping();
    sounds->PlayCableBreak();
  }
  eng::GameObject* fx = resources().Instantiate(scene(), "Prefabs/Misc/LineBreakFX", {100, 100, 100});
  eng::Ref<eng::GameObject> fxRef = fx ? fx->Self() : eng::Ref<eng::GameObject>();
  eng::Vec3 from = gameObject().Position();
  eng::Vec3 to = m_anchorGO ? m_anchorGO->Position() : from;
  const float duration = 0.8f;
  for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
    float t = elapsed / duration;
    if (fxRef) {
      eng::Vec3 p = from + (to - from) * t;
      fxRef->SetPosition({p.x, p.y, -1});
    }
    for (auto* line : gameObject().GetComponentsInChildren<eng::LineRenderer>()) line->color.a = 1 - t;
    co_await eng::NextFrame();
  }
  DestroyLines();
  if (fxRef) scene().Destroy(fxRef.get());
}

void Node::DestroyNode() { scene().Destroy(&gameObject()); }

}  // namespace lk
