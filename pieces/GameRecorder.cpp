/*
 * Copies the charges' cells and walks the string's anchors to list its nodes, then hands the same
 * data back to the board on restore.
 */
#include "pieces/GameRecorder.h"

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/Node.h"

namespace lk {

void GameRecorder::RecordGame() {
  BoardForPieces* game = m_gameScript.get();
  // With either charge missing, the earlier recording stays untouched.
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
    // The blue charge itself is not listed: for red, A, B, blue the list is A, B.
    if (node->m_anchorGO.get() == blue) break;
    element = node->m_anchorGO.get();
  }
  m_blueRow = game->Pieces().BlueCharge()->m_row;
  m_blueCol = game->Pieces().BlueCharge()->m_col;
}

// Does not clear the recording, so it can be restored again.
void GameRecorder::RestoreRecordedGame() {
  if (m_gameScript) m_gameScript->RestoreString(m_redRow, m_redCol, m_blueRow, m_blueCol, m_listNodeGO);
}

}  // namespace lk
