// The board's pieces as a piece sees them: the two charges, the bulb, the string's nodes, the
// batteries and the lists of every other kind, each piece const, with the tests of what stands in
// a charge's way. The board's own PieceLists (board/PieceLists.h) is this view plus the adding,
// the taking out and the changeable pieces.
#pragma once

#include <memory>
#include <vector>

#include "board/PieceRange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class Charge;
class Bulb;
class Node;
class Battery;
class InsulatorBase;
class LoneChargeBase;
class CollectableColored;
class ConductorBase;
class SemiconductorBase;
class BlockerBase;
class ButtonCage;
class CageOnly;

class PieceView {
 public:
  PieceView();
  ~PieceView();
  PieceView(const PieceView&) = delete;
  PieceView& operator=(const PieceView&) = delete;

  // The charges (red first), the bulb and the string.
  const std::vector<eng::Ref<eng::GameObject>>& ChargeObjects() const { return m_chargeObjects; }
  const Charge* RedCharge() const;
  const Charge* BlueCharge() const;
  /// The red charge for colour 1, the blue one otherwise.
  const Charge* ChargeOf(int color) const { return color == 1 ? RedCharge() : BlueCharge(); }
  const eng::Ref<eng::GameObject>& BulbObject() const { return m_bulbObject; }
  const Bulb* TheBulb() const;
  /// The nodes of the string in file order, and the empty nodes (not on the string).
  PieceRange<Node, eng::Ref<Node>> Nodes() const { return PieceRange<Node, eng::Ref<Node>>(m_nodes); }
  PieceRange<Node, eng::Ref<Node>> EmptyNodes() const { return PieceRange<Node, eng::Ref<Node>>(m_emptyNodes); }
  /// The node on the bulb's cell, the one the charges meet at to win.
  const Node* BulbNode() const;
  const eng::Ref<eng::GameObject>& BulbNodeObject() const { return m_bulbNodeObject; }
  /// The batteries by slot.
  PieceRange<Battery, eng::Ref<Battery>> Batteries() const {
    return PieceRange<Battery, eng::Ref<Battery>>(m_batteries);
  }

  template <class Piece>
  using Shared = PieceRange<Piece, std::shared_ptr<Piece>>;
  Shared<InsulatorBase> Insulators() const { return Shared<InsulatorBase>(m_insulators); }
  Shared<LoneChargeBase> LoneCharges() const { return Shared<LoneChargeBase>(m_loneCharges); }
  Shared<CollectableColored> Collectables() const { return Shared<CollectableColored>(m_collectables); }
  /// The level's memento, while it is on the board.
  const CollectableColored* Memento() const;
  Shared<ConductorBase> Conductors() const { return Shared<ConductorBase>(m_conductors); }
  const std::vector<eng::Ref<eng::GameObject>>& ConductorFaces() const { return m_conductorFaces; }
  Shared<SemiconductorBase> Semiconductors() const { return Shared<SemiconductorBase>(m_semiconductors); }
  const std::vector<eng::Ref<eng::GameObject>>& SemiconductorBodies() const { return m_semiconductorBodies; }
  Shared<BlockerBase> Blockers() const { return Shared<BlockerBase>(m_blockers); }
  const ButtonCage* TheButtonCage() const { return m_buttonCage.get(); }
  PieceRange<CageOnly, std::unique_ptr<CageOnly>> CagesOnly() const {
    return PieceRange<CageOnly, std::unique_ptr<CageOnly>>(m_cagesOnly);
  }

  // What stands in the way of a charge pushed onto (row, col).
  /// A blocker covers the cell.
  bool IsChargeBlocked(int row, int col) const;
  /// A lone charge of the charge's colour stands on the cell.
  bool IsLoneChargePresent(const Charge& charge, int row, int col) const;
  /// The locked button cage lets the charge of its colour only move within it, the other only outside.
  bool IsChargeCageMoveAllowed(const Charge& charge, int row, int col) const;

 protected:
  std::vector<eng::Ref<eng::GameObject>> m_chargeObjects;
  eng::Ref<Charge> m_redCharge;
  eng::Ref<Charge> m_blueCharge;
  eng::Ref<eng::GameObject> m_bulbObject;
  eng::Ref<Bulb> m_bulb;
  std::vector<eng::Ref<Node>> m_nodes;
  std::vector<eng::Ref<Node>> m_emptyNodes;
  eng::Ref<eng::GameObject> m_bulbNodeObject;
  eng::Ref<Node> m_bulbNode;
  std::vector<eng::Ref<Battery>> m_batteries;
  std::vector<std::shared_ptr<InsulatorBase>> m_insulators;
  std::vector<std::shared_ptr<LoneChargeBase>> m_loneCharges;
  std::vector<std::shared_ptr<CollectableColored>> m_collectables;
  eng::Ref<CollectableColored> m_memento;
  std::vector<std::shared_ptr<ConductorBase>> m_conductors;
  std::vector<eng::Ref<eng::GameObject>> m_conductorFaces;
  std::vector<std::shared_ptr<SemiconductorBase>> m_semiconductors;
  std::vector<eng::Ref<eng::GameObject>> m_semiconductorBodies;
  std::vector<std::shared_ptr<BlockerBase>> m_blockers;
  std::unique_ptr<ButtonCage> m_buttonCage;
  std::vector<std::unique_ptr<CageOnly>> m_cagesOnly;
};

}  // namespace lk
