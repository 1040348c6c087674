/*
 * Builds the semiconductor pieces and passes animation triggers to their pictures. The base class
 * looks up the animator once, at construction, and the kinds differ here only in type, template
 * and the values they store. No substitute object is made when the template is missing, so m_GO
 * and m_anim may both be empty.
 */
#include "pieces/Semiconductors.h"

#include <algorithm>

#include "board/BoardForPieces.h"
#include "engine/anim/Animator.h"

namespace lk {

SemiconductorBase::SemiconductorBase(BoardForPieces& game, SemiconductorType type, int row, int col,
                                     const std::string& templatePath)
    : BoardPiece(game, static_cast<int>(type), row, col, templatePath) {
  if (m_GO)
    if (auto* animator = m_GO->GetComponentInChildren<eng::Animator>()) m_anim = animator->RefTo<eng::Animator>();
}

// The direction text is itself the trigger name, so it must match one in the animator. Without an
// animator the call does nothing.
void SemiconductorBase::TryAnimateDirection(const std::string& strDir) {
  if (m_anim) m_anim->SetTrigger(strDir);
}

void SemiconductorBase::TriggerIntroAnim() const {
  if (m_anim) m_anim->SetTrigger("intro");
}

void SemiconductorBase::DestroySemiconductor() {
  DestroyObject();
  // Keep this last, as the piece leaves the controller's list here.
  if (m_gameScript) m_gameScript->RemovePiece(*this);
}

SemiconductorSingle::SemiconductorSingle(BoardForPieces& game, int row, int col)
    : SemiconductorBase(game, SemiconductorType::SINGLE, row, col, "Prefabs/Semiconductor/semiconductor_single_1") {}

SemiconductorBlocker::SemiconductorBlocker(BoardForPieces& game, int row, int col)
    : SemiconductorBase(game, SemiconductorType::BLOCKER, row, col, "Prefabs/Semiconductor/semiconductor") {}

SemiconductorTranslator::SemiconductorTranslator(BoardForPieces& game, int row, int col, int targetRow, int targetCol,
                                                 int dir)
    : SemiconductorBase(game, SemiconductorType::TRANSLATOR, row, col, "Prefabs/Semiconductor/semiconductor"),
      m_targetRow(targetRow),
      m_targetCol(targetCol),
      m_dir(dir) {}

}  // namespace lk
