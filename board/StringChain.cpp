// The string between the charges: its colours, which node a step takes off it, picking an unhooked
// node up again, the cells a node is left from, its length and its restore.
#include "board/StringChain.h"

#include <cmath>

#include "board/Charge.h"
#include "board/Node.h"
#include "board/PieceLists.h"
#include "board/PlayState.h"

namespace lk {

namespace {
float Distance(const eng::GameObject& a, const eng::GameObject& b) {
  eng::Vec3 p = a.Position(), q = b.Position();
  return std::hypot(p.x - q.x, p.y - q.y);
}
int Sign(int v) { return (v > 0) - (v < 0); }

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

eng::GameObject* StringChain::ElementAnchoredTo(const eng::GameObject* element) const {
  if (m_pieces.RedCharge() && m_pieces.RedCharge()->m_anchorGO.get() == element)
    return &m_pieces.RedCharge()->gameObject();
  for (const auto& node : m_pieces.Nodes())
    if (node && node->m_anchorGO.get() == element) return &node->gameObject();
  return nullptr;
}

void StringChain::SetColors() {
  if (!m_pieces.RedCharge() || !m_pieces.BlueCharge()) return;
  bool beforeBulb = true;
  eng::GameObject* element = m_pieces.RedCharge()->m_anchorGO.get();
  for (size_t guard = 0; element && element != &m_pieces.BlueCharge()->gameObject() && guard <= m_pieces.Nodes().size();
       ++guard) {
    Node* node = element->GetComponent<Node>();
    if (!node) break;
    if (node->m_bulbNode) beforeBulb = false;
    node->SetLine(beforeBulb);
    element = node->m_anchorGO.get();
  }
}

Node* StringChain::NodeToUnhook(const Charge& charge, int targetRow, int targetCol) const {
  const bool red = charge.m_color == 1;
  Node* found = nullptr;
  for (const auto& ref : m_pieces.Nodes()) {
    Node* node = ref.get();
    if (!node || node->m_bulbNode || node->m_row != charge.m_row || node->m_col != charge.m_col) continue;
    // The charge's own end of the chain: the red charge stands on its anchor, or the node's anchor is the blue charge.
    bool ownEnd = red ? charge.m_anchorGO && Distance(charge.gameObject(), *charge.m_anchorGO) <= 0.1f
                      : node->m_anchorGO.get() == &charge.gameObject();
    if (ownEnd) {
      found = node;
      break;
    }
  }
  if (!found) return nullptr;
  auto isTarget = [&](int row, int col) { return row == targetRow && col == targetCol; };
  const bool onDisconnectCell = red ? isTarget(found->m_redRow, found->m_redCol) ||
                                          (found->m_isDiagonalNode && isTarget(found->m_redRow_2, found->m_redCol_2))
                                    : isTarget(found->m_blueRow, found->m_blueCol) ||
                                          (found->m_isDiagonalNode && isTarget(found->m_blueRow_2, found->m_blueCol_2));
  return onDisconnectCell ? found : nullptr;
}

void StringChain::Unhook(Charge& charge, Node& node) {
  if (charge.m_color == 1) {
    charge.SetAnchor(node.m_anchorGO.get());
  } else if (eng::GameObject* previous = ElementAnchoredTo(&node.gameObject())) {
    if (auto* c = previous->GetComponent<Charge>()) c->SetAnchor(&charge.gameObject());
    if (auto* n = previous->GetComponent<Node>()) n->SetAnchor(&charge.gameObject());
  }
  node.SetAnchor(nullptr);
  node.m_isDiagonalNode = false;
  node.HideLines();
}

void StringChain::Reconnect(Charge& charge, int targetRow, int targetCol) {
  Node* found = nullptr;
  for (const auto& ref : m_pieces.Nodes())
    if (ref && ref->m_row == targetRow && ref->m_col == targetCol && !ref->m_anchorGO) {
      found = ref.get();
      break;
    }
  if (!found) return;
  if (charge.m_color == 1) {
    found->SetAnchor(charge.m_anchorGO.get());
    charge.SetAnchor(&found->gameObject());
    SetRedDisconnectCell(*found);
  } else {
    eng::GameObject* previous = ElementAnchoredTo(&charge.gameObject());
    if (!previous && m_pieces.RedCharge()) previous = &m_pieces.RedCharge()->gameObject();
    if (!previous) return;
    if (auto* c = previous->GetComponent<Charge>()) c->SetAnchor(&found->gameObject());
    Node* previousNode = previous->GetComponent<Node>();
    if (previousNode) previousNode->SetAnchor(&found->gameObject());
    found->SetAnchor(&charge.gameObject());
    SetBlueDisconnectCell(*found, previousNode);
  }
}

namespace {
/// The disconnect cell(s) of a node towards a neighbouring node: the step that lets the string
/// run straight past it. Returns false when both stand on one cell (the cells stay as they were).
bool DisconnectCellsTowards(const Node& node, const Node& other, int& row1, int& col1, int& row2, int& col2,
                            bool& diagonal) {
  const int r = node.m_row, c = node.m_col, r2 = other.m_row, c2 = other.m_col;
  const int sc = c < c2 ? 1 : -1;
  const int sr = Sign(r2 - r);
  if (c != c2 && r != r2) {
    diagonal = true;
    row1 = r, col1 = c + sc, row2 = r + sr, col2 = c;
    return true;
  }
  diagonal = false;
  if (c != c2) {
    row1 = r, col1 = c + sc;
    return true;
  }
  if (r != r2) {
    row1 = r + sr, col1 = c;
    return true;
  }
  return false;
}

/// When the neighbour on the string is a charge rather than a node, there is no node to measure
/// from. The charge has just stepped onto this node, so the way back to where it came from is
/// the natural way off: the disconnect cell is the neighbouring cell opposite to the charge's
/// last push (where the charge stood before its move). Without a push the cell stays as it was.
bool DisconnectCellBehindCharge(const PlayState& play, const Node& node, const Charge& charge, int& row, int& col) {
  eng::Vec2 push = play.PushDirection(charge.m_color);
  if (push.x == 0 && push.y == 0) return false;
  row = node.m_row - static_cast<int>(push.y);
  col = node.m_col - static_cast<int>(push.x);
  return true;
}

/// Recomputes one side's disconnect cell(s) of a node from its neighbour on the string: towards the
/// neighbouring node, or behind the charge when the neighbour is the charge itself.
void RecomputeDisconnectCells(const PlayState& play, Node& node, const Node* neighbour, const Charge* charge, int& row,
                              int& col, int& row2, int& col2) {
  if (neighbour) {
    int r1 = row, c1 = col, r2 = row2, c2 = col2;
    bool diagonal = node.m_isDiagonalNode;
    if (DisconnectCellsTowards(node, *neighbour, r1, c1, r2, c2, diagonal)) {
      row = r1, col = c1;
      node.m_isDiagonalNode = diagonal;
      if (diagonal) row2 = r2, col2 = c2;
    }
  } else if (charge) {
    DisconnectCellBehindCharge(play, node, *charge, row, col);
  }
}
}  // namespace

void StringChain::SetRedDisconnectCell(Node& node) {
  node.SetLine(true);
  eng::GameObject* next = node.m_anchorGO.get();
  if (!next) return;
  RecomputeDisconnectCells(m_play, node, next->GetComponent<Node>(), m_pieces.RedCharge(), node.m_redRow, node.m_redCol,
                           node.m_redRow_2, node.m_redCol_2);
}

void StringChain::SetBlueDisconnectCell(Node& node, Node* previous) {
  node.SetLine(false);
  RecomputeDisconnectCells(m_play, node, previous, m_pieces.BlueCharge(), node.m_blueRow, node.m_blueCol,
                           node.m_blueRow_2, node.m_blueCol_2);
}

StringChain::Measure StringChain::Measured() const {
  Measure measure;
  const Charge* red = m_pieces.RedCharge();
  const Charge* blue = m_pieces.BlueCharge();
  if (!red || !blue) return measure;
  const eng::GameObject* from = &red->gameObject();
  eng::GameObject* element = red->m_anchorGO.get();
  for (size_t guard = 0; element && guard <= m_pieces.Nodes().size() + 1; ++guard) {
    measure.length += Distance(*from, *element);
    if (element == &blue->gameObject()) break;
    Node* node = element->GetComponent<Node>();
    if (!node) break;
    ++measure.nodes;
    from = element;
    element = node->m_anchorGO.get();
  }
  return measure;
}

void StringChain::Restore(int redRow, int redCol, int blueRow, int blueCol,
                          const std::vector<eng::Ref<eng::GameObject>>& chain) {
  Charge* red = m_pieces.RedCharge();
  Charge* blue = m_pieces.BlueCharge();
  if (!red || !blue) return;
  red->SetRowColParams({redRow, redCol, false});
  ResetCharge(*red);
  blue->SetRowColParams({blueRow, blueCol, false});
  ResetCharge(*blue);

  if (!chain.empty() && chain.front()) red->SetAnchor(chain.front().get());
  for (size_t i = 0; i < chain.size(); ++i) {
    Node* node = chain[i] ? chain[i]->GetComponent<Node>() : nullptr;
    if (!node) continue;
    const bool last = i + 1 == chain.size();
    node->SetAnchor(last ? &blue->gameObject() : chain[i + 1].get());
  }
  SetColors();
}

}  // namespace lk
