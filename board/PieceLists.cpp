// The board's pieces: the view's pieces and the tests of a charge's way, adding them as the level
// is built, taking out.
#include "board/PieceLists.h"

#include "board/Charge.h"
#include "board/Node.h"
#include "pieces/Battery.h"
#include "pieces/Blockers.h"
#include "pieces/Bulb.h"
#include "pieces/Cages.h"
#include "pieces/Collectables.h"
#include "pieces/Conductors.h"
#include "pieces/Insulators.h"
#include "pieces/LoneCharges.h"
#include "pieces/Semiconductors.h"

namespace lk {

// Constructor and destructor are defined here because the header only declares the piece classes,
// and destroying the unique_ptr members needs ButtonCage and CageOnly complete.
PieceView::PieceView() = default;
PieceView::~PieceView() = default;

const Charge* PieceView::RedCharge() const { return m_redCharge.get(); }
const Charge* PieceView::BlueCharge() const { return m_blueCharge.get(); }
// The changeable versions belong to PieceLists alone, so code holding a PieceView gets the same
// piece as const.
Charge* PieceLists::RedCharge() { return m_redCharge.get(); }
Charge* PieceLists::BlueCharge() { return m_blueCharge.get(); }
const Bulb* PieceView::TheBulb() const { return m_bulb.get(); }
Bulb* PieceLists::TheBulb() { return m_bulb.get(); }
const Node* PieceView::BulbNode() const { return m_bulbNode.get(); }
Node* PieceLists::BulbNode() { return m_bulbNode.get(); }
const CollectableColored* PieceView::Memento() const { return m_memento.get(); }
CollectableColored* PieceLists::Memento() { return m_memento.get(); }

// The first blocker that claims the cell settles the answer; with no blockers the cell is free.
bool PieceView::IsChargeBlocked(int row, int col) const {
  for (const auto& blocker : m_blockers)
    if (blocker->IsBlockingCharge(row, col)) return true;
  return false;
}

// Colour, row and column must all match, so a lone charge of the other colour on the cell does not
// count.
bool PieceView::IsLoneChargePresent(const Charge& charge, int row, int col) const {
  for (const auto& lone : m_loneCharges)
    if (lone->IsSameColour(charge.m_color) && lone->m_row == row && lone->m_col == col) return true;
  return false;
}

bool PieceView::IsChargeCageMoveAllowed(const Charge& charge, int row, int col) const {
  // With no button cage, or once it is unlocked, neither charge is restricted, even if cage-only
  // cells remain in the list.
  if (!m_buttonCage || m_buttonCage->m_cageUnlocked) return true;
  bool cageCell = m_buttonCage->m_cageRow == row && m_buttonCage->m_cageCol == col;
  // The caged area is the button cage's own cell together with the cell of each cage-only piece.
  for (const auto& cage : m_cagesOnly) cageCell = cageCell || (cage->m_row == row && cage->m_col == col);
  // With a cage for colour 1 on (2, 3) alone, the red charge may be pushed onto (2, 3) but not (2,
  // 4), and the blue one onto (2, 4) but not (2, 3).
  return charge.m_color == m_buttonCage->m_chargeColor ? cageCell : !cageCell;
}

void PieceLists::SetBulb(eng::Ref<eng::GameObject> object, eng::Ref<Bulb> bulb) {
  m_bulbObject = std::move(object);
  m_bulb = std::move(bulb);
}

void PieceLists::AddNode(eng::Ref<Node> node, bool onBulb) {
  // The bulb references are taken before the node is moved into the list, as the parameter must
  // not be used after that. A later bulb node replaces an earlier one here, yet both stay in the
  // list.
  if (onBulb && node) {
    m_bulbNodeObject = node->gameObject().Self();
    m_bulbNode = node;
  }
  m_nodes.push_back(std::move(node));
}

void PieceLists::Add(std::shared_ptr<InsulatorBase> insulator) { m_insulators.push_back(std::move(insulator)); }
// The pointer must not be null, because IsLoneChargePresent uses each entry without a check.
void PieceLists::Add(std::shared_ptr<LoneChargeBase> loneCharge) { m_loneCharges.push_back(std::move(loneCharge)); }
void PieceLists::Add(std::shared_ptr<ConductorBase> conductor) { m_conductors.push_back(std::move(conductor)); }
void PieceLists::Add(std::shared_ptr<SemiconductorBase> semiconductor) {
  m_semiconductors.push_back(std::move(semiconductor));
}
// As with lone charges, a null pointer must not be added: IsChargeBlocked calls each entry
// directly.
void PieceLists::Add(std::shared_ptr<BlockerBase> blocker) { m_blockers.push_back(std::move(blocker)); }

void PieceLists::Add(std::shared_ptr<CollectableColored> collectable, bool memento) {
  // The memento is noted before the move and also stays an ordinary entry of the collectables.
  if (memento) m_memento = collectable;
  m_collectables.push_back(std::move(collectable));
}

void PieceLists::SetButtonCage(std::unique_ptr<ButtonCage> cage) { m_buttonCage = std::move(cage); }
void PieceLists::AddCageOnly(std::unique_ptr<CageOnly> cage) { m_cagesOnly.push_back(std::move(cage)); }

// The argument's type picks the list, and the piece takes itself out of it through RemoveFrom.
// Removing changes the vector, so don't call these from inside a loop over the same list.
void PieceLists::Remove(InsulatorBase& insulator) { insulator.RemoveFrom(m_insulators); }
void PieceLists::Remove(LoneChargeBase& loneCharge) { loneCharge.RemoveFrom(m_loneCharges); }
void PieceLists::Remove(CollectableColored& collectable) { collectable.RemoveFrom(m_collectables); }
void PieceLists::Remove(ConductorBase& conductor) { conductor.RemoveFrom(m_conductors); }
void PieceLists::Remove(SemiconductorBase& semiconductor) { semiconductor.RemoveFrom(m_semiconductors); }

// Empties the lists that hold pieces by shared or unique pointer. Charges, bulb, nodes and
// batteries are held through eng::Ref and keep their entries, as do the conductor faces and
// semiconductor bodies. A piece whose shared pointer is also held elsewhere outlives this call.
// Calling it again does no harm.
void PieceLists::Clear() {
  m_insulators.clear();
  m_loneCharges.clear();
  m_collectables.clear();
  m_conductors.clear();
  m_semiconductors.clear();
  m_blockers.clear();
  m_buttonCage.reset();
  m_cagesOnly.clear();
}

}  // namespace lk
