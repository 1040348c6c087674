/*
 * Builds the four kinds of conductor on one base. Each constructor picks a template, the base
 * creates the object and finds its animator, and the kinds that have a direction are then turned.
 * Later calls only trigger animations or take the piece off the board; the target and bender cells
 * are stored here and not acted on.
 */
#include "pieces/Conductors.h"

#include <algorithm>

#include "board/BoardForPieces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace lk {

namespace {
const char* TemplateOf(ConductorType type) {
  switch (type) {
    case ConductorType::SINGLE: return "Prefabs/Conductor/conductor_single";
    case ConductorType::TRANSLATOR: return "Prefabs/Conductor/conductor_translator_1";
    case ConductorType::BENDER: return "Prefabs/Conductor/conductor_bender_1";
    // A blocker's picture depends on its filler type, so its constructor asks FillerTemplate
    // instead.
    case ConductorType::BLOCKER: break;
  }
  return "";
}

// Any type other than 1 is drawn as the angle piece.
const char* FillerTemplate(int fillerType) {
  return fillerType == 1 ? "Prefabs/Conductor/conductor_filler_line_1" : "Prefabs/Conductor/conductor_filler_angle";
}
}  // namespace

ConductorBase::ConductorBase(BoardForPieces& game, ConductorType type, int row, int col,
                             const std::string& templatePath)
    : BoardPiece(game, static_cast<int>(type), row, col, templatePath) {
  if (m_GO)
    if (auto* animator = m_GO->GetComponentInChildren<eng::Animator>()) m_anim = animator->RefTo<eng::Animator>();
  // Starting from the present time holds back the first pass: a conductor made at 10 s can flash
  // from 12 s on.
  m_lastPassTimestamp = Now();
}

// Without a board the time reads 0, so the interval in TryAnimPass is never reached and no pass
// plays.
float ConductorBase::Now() const {
  return m_gameScript ? static_cast<float>(m_gameScript->engine().GetClock().Time()) : 0.0f;
}

void ConductorBase::RotateTo(int angle) {
  if (m_GO) m_GO->SetRotation(static_cast<float>(angle));
}

// The timestamp moves only when a pass really plays. After a pass at 12 s, a call at 13 s is
// refused without lengthening the wait, and one at 14 s plays.
void ConductorBase::TryAnimPass() {
  float now = Now();
  if (now - m_lastPassTimestamp < PASS_INTERVAL || !m_anim) return;
  m_anim->SetTrigger("pass");
  m_lastPassTimestamp = now;
}

void ConductorBase::TriggerIntroAnim() const {
  if (m_anim) m_anim->SetTrigger("intro");
}

void ConductorBase::DestroyConductor() {
  DestroyObject();
  // Last on purpose: the piece may be deleted once the board has let it go.
  if (m_gameScript) m_gameScript->RemovePiece(*this);
}

ConductorSingle::ConductorSingle(BoardForPieces& game, int row, int col)
    : ConductorBase(game, ConductorType::SINGLE, row, col, TemplateOf(ConductorType::SINGLE)) {}

ConductorTranslator::ConductorTranslator(BoardForPieces& game, int row, int col, int targetRow, int targetCol,
                                         int angle)
    : ConductorBase(game, ConductorType::TRANSLATOR, row, col, TemplateOf(ConductorType::TRANSLATOR)),
      m_targetRow(targetRow),
      m_targetCol(targetCol) {
  // The base constructor has already made the object, so it can be turned here.
  RotateTo(angle);
}

ConductorBender::ConductorBender(BoardForPieces& game, int row, int col, int benderRow, int benderCol, int targetRow,
                                 int targetCol, int angle)
    : ConductorBase(game, ConductorType::BENDER, row, col, TemplateOf(ConductorType::BENDER)),
      m_benderRow(benderRow),
      m_benderCol(benderCol),
      m_targetRow(targetRow),
      m_targetCol(targetCol) {
  RotateTo(angle);
}

ConductorBlocker::ConductorBlocker(BoardForPieces& game, int row, int col, int angle, int fillerType)
    : ConductorBase(game, ConductorType::BLOCKER, row, col, FillerTemplate(fillerType)), m_fillerType(fillerType) {
  // A joint ignores the angle it is given.
  if (fillerType == 1) RotateTo(angle);
}

}  // namespace lk
