#include "pieces/GameRecorder.h"

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/Node.h"

namespace lk {

namespace {
/// A charge put back by a restore leaves every ride and passage it was on, and grows back to size.
void ResetCharge(Charge& charge) {
  charge.m_inConduction = false;
  charge.m_chargeInPushPull = false;
  charge.m_bInSemiconduction = false;
  charge.m_deltasToCover = 0;
  charge.m_deltasCovered = 0;
  charge.m_deltaDistance = {0, 0};
  charge.m_targetCell = {0, 0};
  charge.m_semiconductionDir = 0;
  charge.ScaleUpCharge();
}
}  // namespace

void GameRecorder::RecordGame() {
  BoardForPieces* game = m_gameScript.get();
  if (!game || !game->Pieces().RedCharge() || !game->Pieces().BlueCharge()) return;
  const Charge& red = *game->Pieces().RedCharge();
  const eng::GameObject* blue = &game->Pieces().BlueCharge()->gameObject();
  m_redRow = red.m_row;
  m_redCol = red.m_col;
  m_listNodeGO.clear();
  eng::GameObject* element = red.m_anchorGO.get();
  // Each node appears once on the string; the bound only guards against a broken chain.
  for (size_t guard = 0; element && guard <= game->Pieces().Nodes().size(); ++guard) {
    const Node* node = element->GetComponent<Node>();
    if (!node) break;
    m_listNodeGO.push_back(element->Self());
    if (node->m_anchorGO.get() == blue) break;
    element = node->m_anchorGO.get();
  }
  m_blueRow = game->Pieces().BlueCharge()->m_row;
  m_blueCol = game->Pieces().BlueCharge()->m_col;
}

void GameRecorder::RestoreRecordedGame() {
  BoardForPieces* game = m_gameScript.get();
  if (!game || !game->Pieces().RedCharge() || !game->Pieces().BlueCharge()) return;
  Charge& red = *game->Pieces().RedCharge();
  Charge& blue = *game->Pieces().BlueCharge();
  red.SetRowColParams({m_redRow, m_redCol, false});
  ResetCharge(red);
  blue.SetRowColParams({m_blueRow, m_blueCol, false});
  ResetCharge(blue);

  if (!m_listNodeGO.empty() && m_listNodeGO.front()) red.SetAnchor(m_listNodeGO.front().get());
  for (size_t i = 0; i < m_listNodeGO.size(); ++i) {
    Node* node = m_listNodeGO[i] ? m_listNodeGO[i]->GetComponent<Node>() : nullptr;
    if (!node) continue;
    const bool last = i + 1 == m_listNodeGO.size();
    node->SetAnchor(last ? &blue.gameObject() : m_listNodeGO[i + 1].get());
  }
  game->SetStringColors();
}

}  // namespace lk
