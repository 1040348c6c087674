// The board's pieces: the two charges, the bulb, the string's nodes, the batteries and the lists of
// every other kind, with the tests of what stands in a charge's way. The board owns them and alone
// adds and takes out; pieces, screens and tools read them through Game::Pieces().
#pragma once

#include <memory>
#include <vector>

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

class PieceLists {
 public:
  PieceLists();
  ~PieceLists();
  PieceLists(const PieceLists&) = delete;
  PieceLists& operator=(const PieceLists&) = delete;

  // The charges (red first), the bulb and the string.
  const std::vector<eng::Ref<eng::GameObject>>& ChargeObjects() const { return m_chargeObjects; }
  // Read through the const view, the single pieces are const; the board changes them.
  const Charge* RedCharge() const;
  const Charge* BlueCharge() const;
  Charge* RedCharge();
  Charge* BlueCharge();
  /// The red charge for colour 1, the blue one otherwise.
  const Charge* ChargeOf(int color) const { return color == 1 ? RedCharge() : BlueCharge(); }
  Charge* ChargeOf(int color) { return color == 1 ? RedCharge() : BlueCharge(); }
  const eng::Ref<eng::GameObject>& BulbObject() const { return m_bulbObject; }
  const Bulb* TheBulb() const;
  Bulb* TheBulb();
  /// The nodes of the string in file order, and the empty nodes (not on the string).
  const std::vector<eng::Ref<Node>>& Nodes() const { return m_nodes; }
  const std::vector<eng::Ref<Node>>& EmptyNodes() const { return m_emptyNodes; }
  /// The node on the bulb's cell, the one the charges meet at to win.
  const Node* BulbNode() const;
  Node* BulbNode();
  const eng::Ref<eng::GameObject>& BulbNodeObject() const { return m_bulbNodeObject; }
  /// The batteries by slot.
  const std::vector<eng::Ref<Battery>>& Batteries() const { return m_batteries; }

  const std::vector<std::shared_ptr<InsulatorBase>>& Insulators() const { return m_insulators; }
  const std::vector<std::shared_ptr<LoneChargeBase>>& LoneCharges() const { return m_loneCharges; }
  const std::vector<std::shared_ptr<CollectableColored>>& Collectables() const { return m_collectables; }
  /// The level's memento, while it is on the board.
  const CollectableColored* Memento() const;
  CollectableColored* Memento();
  const std::vector<std::shared_ptr<ConductorBase>>& Conductors() const { return m_conductors; }
  const std::vector<eng::Ref<eng::GameObject>>& ConductorFaces() const { return m_conductorFaces; }
  const std::vector<std::shared_ptr<SemiconductorBase>>& Semiconductors() const { return m_semiconductors; }
  const std::vector<eng::Ref<eng::GameObject>>& SemiconductorBodies() const { return m_semiconductorBodies; }
  const std::vector<std::shared_ptr<BlockerBase>>& Blockers() const { return m_blockers; }
  const ButtonCage* TheButtonCage() const;
  ButtonCage* TheButtonCage();
  const std::vector<std::unique_ptr<CageOnly>>& CagesOnly() const { return m_cagesOnly; }

  // What stands in the way of a charge pushed onto (row, col).
  /// A blocker covers the cell.
  bool IsChargeBlocked(int row, int col) const;
  /// A lone charge of the charge's colour stands on the cell.
  bool IsLoneChargePresent(const Charge& charge, int row, int col) const;
  /// The locked button cage lets the charge of its colour only move within it, the other only outside.
  bool IsChargeCageMoveAllowed(const Charge& charge, int row, int col) const;

  // Adding, as the level is built.
  void AddChargeObject(eng::Ref<eng::GameObject> object) { m_chargeObjects.push_back(std::move(object)); }
  /// The charge of colour 1 is the red one, the other the blue one.
  void SetCharge(int color, eng::Ref<Charge> charge) { (color == 1 ? m_redCharge : m_blueCharge) = std::move(charge); }
  void SetBulb(eng::Ref<eng::GameObject> object, eng::Ref<Bulb> bulb);
  void AddNode(eng::Ref<Node> node, bool onBulb);
  void AddEmptyNode(eng::Ref<Node> node) { m_emptyNodes.push_back(std::move(node)); }
  void AddBattery(eng::Ref<Battery> battery) { m_batteries.push_back(std::move(battery)); }
  void Add(std::shared_ptr<InsulatorBase> insulator);
  void Add(std::shared_ptr<LoneChargeBase> loneCharge);
  void Add(std::shared_ptr<CollectableColored> collectable, bool memento);
  void Add(std::shared_ptr<ConductorBase> conductor);
  void Add(std::shared_ptr<SemiconductorBase> semiconductor);
  void Add(std::shared_ptr<BlockerBase> blocker);
  void AddConductorFace(eng::Ref<eng::GameObject> face) { m_conductorFaces.push_back(std::move(face)); }
  void AddSemiconductorBody(eng::Ref<eng::GameObject> body) { m_semiconductorBodies.push_back(std::move(body)); }
  void SetButtonCage(std::unique_ptr<ButtonCage> cage);
  void AddCageOnly(std::unique_ptr<CageOnly> cage);

  // Taking out: the piece leaves its list (see BoardPiece::RemoveFrom).
  void Remove(InsulatorBase& insulator);
  void Remove(LoneChargeBase& loneCharge);
  void Remove(CollectableColored& collectable);
  void Remove(ConductorBase& conductor);
  void Remove(SemiconductorBase& semiconductor);
  /// Lets every plain piece go (the scene still exists, so their objects go with them).
  void Clear();

 private:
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
