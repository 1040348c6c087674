// The board's own pieces: the pieces' view (board/PieceView.h) plus the adding as the level is
// built, the taking out, and the lists and pieces handed out changeable. The board owns them; the
// scene, the screens, the tools and the tests read them through Game::Pieces(), the pieces through
// BoardForPieces::Pieces() (the view).
#pragma once

#include <memory>
#include <vector>

#include "board/PieceView.h"

namespace lk {

class PieceLists : public PieceView {
 public:
  PieceLists() = default;
  PieceLists(const PieceLists&) = delete;
  PieceLists& operator=(const PieceLists&) = delete;

  // The single pieces, const through a const view, changeable through the board's own lists.
  using PieceView::BlueCharge;
  using PieceView::BulbNode;
  using PieceView::ChargeOf;
  using PieceView::Memento;
  using PieceView::RedCharge;
  using PieceView::TheBulb;
  using PieceView::TheButtonCage;
  Charge* RedCharge();
  Charge* BlueCharge();
  Charge* ChargeOf(int color) { return color == 1 ? RedCharge() : BlueCharge(); }
  Bulb* TheBulb();
  Node* BulbNode();
  CollectableColored* Memento();
  ButtonCage* TheButtonCage() { return m_buttonCage.get(); }

  // The lists themselves.
  const std::vector<eng::Ref<Node>>& Nodes() const { return m_nodes; }
  const std::vector<eng::Ref<Node>>& EmptyNodes() const { return m_emptyNodes; }
  const std::vector<eng::Ref<Battery>>& Batteries() const { return m_batteries; }
  const std::vector<std::shared_ptr<InsulatorBase>>& Insulators() const { return m_insulators; }
  const std::vector<std::shared_ptr<LoneChargeBase>>& LoneCharges() const { return m_loneCharges; }
  const std::vector<std::shared_ptr<CollectableColored>>& Collectables() const { return m_collectables; }
  const std::vector<std::shared_ptr<ConductorBase>>& Conductors() const { return m_conductors; }
  const std::vector<std::shared_ptr<SemiconductorBase>>& Semiconductors() const { return m_semiconductors; }
  const std::vector<std::shared_ptr<BlockerBase>>& Blockers() const { return m_blockers; }
  const std::vector<std::unique_ptr<CageOnly>>& CagesOnly() const { return m_cagesOnly; }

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
};

}  // namespace lk
