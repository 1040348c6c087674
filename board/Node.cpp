/*
 * Places a peg of the string, draws its outgoing segment and loses the level when the stretch
 * check on the blue charge's segment reports a break. Awake picks up line objects already under
 * the node, and EnsureLines creates those still missing. Both drawings exist side by side, and
 * SetLine leaves one visible. For a break, MoveLineBreakFX runs the effect and hands it the
 * removal of the lines.
 */
#include "board/Node.h"

#include <cmath>

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/Rules.h"
#include "board/SegmentLine.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

namespace lk {

void Node::Awake() {
  m_gameScript = FindBoard(scene());
  if (eng::GameObject* red = gameObject().FindDescendant("red_line")) m_redLine_GO = red->Self();
  if (eng::GameObject* blue = gameObject().FindDescendant("blue_line")) m_blueLine_GO = blue->Self();
}

// Can be called repeatedly, since it creates only a line whose reference is empty. Start and
// SetLine both call it, so a colour can be chosen before Start has run.
void Node::EnsureLines() {
  if (!m_redLine_GO)
    m_redLine_GO = CreateSegmentLine(gameObject(), "red_line", {1, 0.35f, 0.35f, 1})->gameObject().Self();
  if (!m_blueLine_GO)
    m_blueLine_GO = CreateSegmentLine(gameObject(), "blue_line", {0.35f, 0.6f, 1, 1})->gameObject().Self();
  m_nodeLineScript = LinesOf(gameObject());
}

void Node::Start() {
  EnsureLines();
  StartRoutine("FadeInLines", FadeInLines(gameObject()));
}

void Node::SetRowColParams(RowColParams param) {
  m_row = param.row;
  m_col = param.col;
  if (!m_gameScript) return;
  const BoardGrid& grid = m_gameScript->Grid();
  const float cs = CELL_SPACING;
  // Cells count from 1 and rows grow downwards: row 3, column 2 lies one spacing to the right of
  // the top-left position and two below it.
  gameObject().SetPosition({grid.TopLeftX() + cs * (param.col - 1), grid.TopLeftY() - cs * (param.row - 1), 0});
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

void Node::SetLineSpeed(float speed, bool fast) { SetLinesSpeed(m_nodeLineScript, speed, fast); }

void Node::Update() {
  // Only the last node's segment, the one to the blue charge, can stretch.
  if (m_gameScript && m_gameScript->Pieces().BlueCharge() && m_anchorGO &&
      m_anchorGO.get() == &m_gameScript->Pieces().BlueCharge()->gameObject())
    CheckStretch();
}

void Node::CheckStretch() {
  GameState state = m_gameScript->Play().State();
  // A string still stretched after the end would otherwise report the loss again on later frames,
  // also while the continue offer waits for its answer.
  if (state == GameState::LOST || state == GameState::WON || m_gameScript->Result().ContinueOfferShown()) return;
  eng::Vec3 a = gameObject().Position(), b = m_anchorGO->Position();
  if (UpdateStretch(engine(), std::hypot(a.x - b.x, a.y - b.y), m_vibrating, m_nodeLineScript)) {
    // The breaking node is set first, so the board already has it when GameLost runs. The 2 names
    // the blue charge as the one that died.
    m_gameScript->SetNodeBreaking(RefTo<Node>());
    m_gameScript->GameLost(2, ScoreBoard_Enemy::STRING);
  }
}

void Node::DestroyLinesDelayed(float delay) {
  Invoke("DestroyLines", delay, [this] { DestroyLines(); });
}

void Node::DestroyLines() {
  if (m_redLine_GO) scene().Destroy(m_redLine_GO.get());
  if (m_blueLine_GO) scene().Destroy(m_blueLine_GO.get());
}

void Node::MoveLineBreakFX() {
  eng::Vec3 from = gameObject().Position();
  // With no anchor the effect starts and ends at the node itself.
  eng::Vec3 to = m_anchorGO ? m_anchorGO->Position() : from;
  StartRoutine("MoveLineBreakFX", LineBreakEffect(gameObject(), from, to, [this] { DestroyLines(); }));
}

void Node::DestroyNode() { scene().Destroy(&gameObject()); }

}  // namespace lk
