// The string between the charges, a part of the board: the chain red charge -> nodes -> blue
// charge held by the anchors of the board's charges and nodes. It knows the chain's colours, which
// node a step takes off it and how, picking an unhooked node up again, where each node is left
// from, its length, and putting it back as recorded. The board adds the effects of an unhook.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class Charge;
class Node;
class PieceLists;
class PlayState;

class StringChain {
 public:
  StringChain(PieceLists& pieces, const PlayState& play) : m_pieces(pieces), m_play(play) {}
  StringChain(const StringChain&) = delete;
  StringChain& operator=(const StringChain&) = delete;

  /// Each node's line takes the colour of its side of the bulb node.
  void SetColors();
  /// The element whose anchor is this object (the red charge or a node of the string), or null.
  eng::GameObject* ElementAnchoredTo(const eng::GameObject* element) const;

  /// The node at the charge's own end of the chain that a step onto (targetRow, targetCol) takes
  /// off the string (its disconnect cell), or null.
  Node* NodeToUnhook(const Charge& charge, int targetRow, int targetCol) const;
  /// Takes the node off the string: the chain closes behind it past the charge.
  void Unhook(Charge& charge, Node& node);
  /// A free node on (targetRow, targetCol) joins the string at the charge's end.
  void Reconnect(Charge& charge, int targetRow, int targetCol);

  /// The length of the string from the red charge to the blue one, and its nodes.
  struct Measure {
    float length = 0;
    int nodes = 0;
  };
  Measure Measured() const;

  /// Puts both charges back on these cells at once, out of every ride and passage, and the string
  /// back on this chain of nodes (red charge -> nodes -> blue charge).
  void Restore(int redRow, int redCol, int blueRow, int blueCol, const std::vector<eng::Ref<eng::GameObject>>& chain);

 private:
  /// Where a node is left from towards the red charge's side, or the blue charge's.
  void SetRedDisconnectCell(Node& node);
  void SetBlueDisconnectCell(Node& node, Node* previous);

  PieceLists& m_pieces;
  const PlayState& m_play;
};

}  // namespace lk
