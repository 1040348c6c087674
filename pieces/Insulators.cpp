/*
 * Runs the insulators' watch on the charges and the patrol of the moving kind. On its check frames
 * Update calls CheckDistanceWithCharges, which either reports a lost level to the controller or
 * switches the insulator between calm and angry. m_animType holds that mood, and the time stamp
 * and delay beside it pace the growls. Clock, random numbers, sounds and effects are all reached
 * through m_gameScript. A two-point insulator advances its leg in Patrol first and checks
 * afterwards, so distances are taken from its new position.
 */
#include "pieces/Insulators.h"

#include <algorithm>

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/Rules.h"
#include "engine/anim/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "pieces/PieceStandIn.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {
/// The charge components of the controller's list, red first.
std::vector<const Charge*> ChargesOf(const BoardForPieces& game) {
  std::vector<const Charge*> charges;
  for (const auto& object : game.Pieces().ChargeObjects())
    if (object)
      if (const Charge* charge = object->GetComponent<Charge>()) charges.push_back(charge);
  return charges;
}
}  // namespace

InsulatorBase::InsulatorBase(BoardForPieces& game, InsulatorType type, int row, int col,
                             const std::string& templatePath)
    : BoardPiece(game, static_cast<int>(type), row, col, templatePath) {
  // Must come before m_GO is used: without a scene object the distance check returns early, and an
  // insulator without art would never catch anything.
  EnsureStandInObject(*this, "insulator");
  if (m_GO)
    if (auto* animator = m_GO->GetComponentInChildren<eng::Animator>()) m_anim = animator->RefTo<eng::Animator>();
  m_angerDetectTImestamp = Now();
}

float InsulatorBase::Now() const {
  return m_gameScript ? static_cast<float>(m_gameScript->engine().GetClock().Time()) : 0.0f;
}

// The frame counter is shared, so insulators with the same frequency check on the same frames:
// with 3, on frames 3, 6, 9 and so on. The frequency must not be zero.
bool InsulatorBase::IsCheckFrame(int frequency) const {
  return m_gameScript && m_gameScript->engine().GetClock().FrameCount() % frequency == 0;
}

void InsulatorBase::SetTrigger(const char* trigger) const {
  if (m_anim) m_anim->SetTrigger(trigger);
}

void InsulatorBase::TriggerIntroAnim() const { SetTrigger("intro"); }

void InsulatorBase::CheckDistanceWithCharges() {
  if (!m_gameScript || !m_GO) return;
  BoardForPieces& game = *m_gameScript;
  if (game.Play().IsOver() || game.Result().ContinueOfferShown()) return;
  const eng::Vec3 here = m_GO->Position();
  int near = 0;
  for (const Charge* charge : ChargesOf(game)) {
    float d = eng::Distance(here, charge->gameObject().Position());
    if (!game.Play().HintsMode() && d < INSULATOR_COLLISION_DIST) {
      // The killer is set before the loss is reported, so it is already known while GameLost runs.
      // The return keeps a second charge in range from reporting another loss in the same check.
      game.SetInsulatorKiller(RefAs<InsulatorBase>());
      game.GameLost(charge->m_color, ScoreBoard_Enemy::INSULATOR);
      return;
    }
    // Anger starts inside INSULATOR_ANGRY_DIST but ends only 0.3 beyond it, so a charge hovering
    // at the limit does not flip the mood at each check. A charge that causes anger here also
    // widens the limit for the charges after it in this loop.
    if (INSULATOR_COLLISION_DIST < d && d < INSULATOR_ANGRY_DIST) {
      ++near;
      if (!IsAngry()) BecomeAngry();
    } else if (IsAngry() && d < INSULATOR_ANGRY_DIST + ANGER_HYSTERESIS) {
      ++near;  // a charge closer than the collision distance in hint mode lands here too
    }
  }
  if (!IsAngry()) return;
  if (near > 0)
    TryGrowl();
  else
    CalmDown();
}

void InsulatorBase::BecomeAngry() {
  m_animType = 1;
  SetTrigger("angry");
  m_angerDetectTImestamp = Now();
  m_baseDelayAnger = FIRST_GROWL_DELAY;
}

void InsulatorBase::TryGrowl() {
  // The random part is drawn anew at each check, between zero and the base delay. The first growl
  // therefore comes 1.5 to 3 s after the anger began, later ones 4 to 8 s apart.
  float wait = m_baseDelayAnger + m_gameScript->engine().GetRandom().Range(0.0f, m_baseDelayAnger);
  if (Now() - m_angerDetectTImestamp <= wait) return;
  m_baseDelayAnger = GROWL_DELAY;
  m_angerDetectTImestamp = Now();
  if (auto* sounds = AudioManagerIngame::Instance(m_gameScript->engine())) sounds->PlayInsulatorAngry();
  ShowExpression(kExpressionGrr, true);
}

void InsulatorBase::CalmDown() {
  m_animType = 0;
  SetTrigger("idle");
  if (auto* sounds = AudioManagerIngame::Instance(m_gameScript->engine())) sounds->PlayInsulatorSurprise();
  ShowExpression(kExpressionHuh, true);
}

void InsulatorBase::KillPlayer(int charge) {
  SetTrigger("happy");
  if (auto* sounds = AudioManagerIngame::Instance(m_gameScript->engine())) {
    sounds->PlayInsulatorKill();
    sounds->PlayInsulatorLaughDelayed(0.6f);
  }
  ShowExpression(kExpressionHaha, false);  // the laugh ends by itself
  if (!m_gameScript || !m_GO || m_gameScript->Play().HintsMode()) return;
  // The caught charge is skipped by its colour. The other one must be inside the same collision
  // distance at this moment for both to explode.
  for (const Charge* other : ChargesOf(*m_gameScript))
    if (other->m_color != charge &&
        eng::Distance(m_GO->Position(), other->gameObject().Position()) < INSULATOR_COLLISION_DIST)
      m_gameScript->SetBothChargesExplode();
}

void InsulatorBase::ShowExpression(const InsulatorExpression& expression, bool shortLived) {
  if (!m_gameScript || !m_GO) return;
  eng::GameObject* effect = ShowInsulatorExpression(*m_gameScript, expression, m_GO->Position());
  if (effect && shortLived) m_gameScript->scene().Destroy(effect, 2.0f);
}

// RemovePiece deletes this insulator, so it has to stay the last step; no member may be touched
// after it.
void InsulatorBase::DestroyInsulator() {
  DestroyObject();
  if (m_gameScript) m_gameScript->RemovePiece(*this);
}

InsulatorStatic::InsulatorStatic(BoardForPieces& game, int row, int col)
    : InsulatorBase(game, InsulatorType::STATIC, row, col, "Prefabs/Insulator/insulator_static") {}

void InsulatorStatic::Update() {
  if (IsCheckFrame(COLLISION_CHECK_FREQUENCY)) CheckDistanceWithCharges();
}

InsulatorTwoPoint::InsulatorTwoPoint(BoardForPieces& game, int row, int col, int targetRow, int targetCol, float speed,
                                     float waitTime)
    : InsulatorBase(game, InsulatorType::TWO_POINT, row, col, "Prefabs/Insulator/insulator_moving"),
      m_targetRow(targetRow),
      m_targetCol(targetCol),
      m_speed(speed),
      m_totalWaitTime(waitTime) {
  // Without a scene object the path stays empty, and then the leg, the lane and the patrol all do
  // nothing. The path must be filled before SetLerpPoints and CreateLane read it.
  if (m_GO && m_gameScript) m_listPath = {m_GO->Position(), m_gameScript->GetPosFromRowCol(targetRow, targetCol)};
  SetLerpPoints();
  m_startTime = Now();
  CreateLane();
}

// The lane is a scene object of its own, so it has to be removed here or it would outlast the
// insulator.
InsulatorTwoPoint::~InsulatorTwoPoint() {
  if (m_laneGO) m_laneGO->GetScene().Destroy(m_laneGO.get());
}

void InsulatorTwoPoint::CreateLane() {
  if (m_listPath.size() < 2) return;
  eng::GameObject* lane = m_gameScript->engine().GetResources().Instantiate(
      m_gameScript->scene(), "Prefabs/Insulator/insulator_lane", m_listPath[0]);
  if (!lane) return;
  if (auto* line = lane->GetComponentInChildren<eng::LineRenderer>()) line->points = m_listPath;
  m_laneGO = lane->Self();
}

void InsulatorTwoPoint::SetLerpPoints() {
  if (!m_GO || m_listPath.empty()) return;
  m_startPoint = m_GO->Position();
  // After the last point the path wraps to the first: with two points, number 0 heads for point 1
  // and number 1 heads back to point 0.
  bool last = m_inPointNumber + 1 >= static_cast<int>(m_listPath.size());
  m_targetPoint = m_listPath[last ? 0 : m_inPointNumber + 1];
}

void InsulatorTwoPoint::Update() {
  if (Now() - m_startTime < START_DELAY) return;
  Patrol();
  if (IsCheckFrame(COLLISION_CHECK_FREQUENCY)) CheckDistanceWithCharges();
}

void InsulatorTwoPoint::Patrol() {
  if (!m_GO || m_listPath.empty()) return;
  float dt = m_gameScript->engine().GetClock().DeltaTime();
  if (m_state == STATE::MOVING) {
    // The clamp makes the leg end exactly on the target and lets the comparison with 1.0f below
    // succeed. At speed 0.5 a leg takes 2 s.
    m_lerp = std::min(m_lerp + m_speed * dt, 1.0f);
    m_GO->SetPosition(m_startPoint + (m_targetPoint - m_startPoint) * m_lerp);
    if (m_lerp == 1.0f) {
      m_inPointNumber = (m_inPointNumber + 1) % static_cast<int>(m_listPath.size());
      m_waitedTime = 0;
      m_state = STATE::WAITING;
    }
  } else {
    m_waitedTime += dt;
    if (m_waitedTime > m_totalWaitTime) {
      m_state = STATE::MOVING;
      m_lerp = 0;
      // The new leg starts from the present position and needs m_inPointNumber already advanced,
      // as was done on arrival. Movement itself resumes on the next frame.
      SetLerpPoints();
    }
  }
}

}  // namespace lk
