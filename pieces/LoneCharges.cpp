/*
 * Builds the lone charges and decides what they do to the player's charges. On its check frames
 * Update calls CheckCollisionWithCharges, which reports the level lost for a charge at the centre
 * and hands one that is merely inside the field to CheckPushPullCharge; that method picks a cell
 * and leaves the move to the controller's PushPullCharge. m_fieldStrength ties picture and play
 * together, as it sets both the ring's size and the field's reach. The varying kind therefore
 * updates it before each check.
 */
#include "pieces/LoneCharges.h"

#include <algorithm>
#include <cmath>

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "pieces/PieceStandIn.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

LoneChargeBase::LoneChargeBase(BoardForPieces& game, LoneChargeType type, int row, int col, int color,
                               float fieldStrength)
    : BoardPiece(game, static_cast<int>(type), row, col,
                 color == 1 ? "Prefabs/LoneCharge/lone_red_2" : "Prefabs/LoneCharge/lone_blue_2"),
      m_color(color),
      m_fieldStrength(fieldStrength) {
  EnsureStandInObject(*this, "lone_charge");
  if (!m_gameScript) return;
  m_maxRows = static_cast<float>(m_gameScript->Grid().Rows());
  m_maxCols = static_cast<float>(m_gameScript->Grid().Columns());
  // The ring is made on its cell: its first particle leaves where the ring wakes.
  const char* ring = color == 1 ? "LoneChargeRedRingFx02" : "LoneChargeBlueRingFx02";
  if (eng::GameObject* field = m_gameScript->engine().GetResources().Instantiate(
          m_gameScript->scene(), ring, m_gameScript->GetPosFromRowCol(row, col))) {
    m_fieldGO = field->Self();
    if (auto* particles = field->GetComponentInChildren<eng::ParticleSystem>())
      m_particleSystem = particles->RefTo<eng::ParticleSystem>();
  }
  SetPositions();
  // Needs m_particleSystem, so it comes after the ring is made. A strength of 0.5 gives a ring
  // size of 0.5 * 4.4 = 2.2.
  SetFieldScale(fieldStrength);
}

LoneChargeBase::~LoneChargeBase() {
  if (m_fieldGO) m_fieldGO->GetScene().Destroy(m_fieldGO.get());
}

void LoneChargeBase::SetPositions() {
  if (!m_gameScript) return;
  eng::Vec3 centre = m_gameScript->GetPosFromRowCol(m_row, m_col);
  for (auto* object : {m_GO.get(), m_fieldGO.get()})
    if (object) object->SetPosition(centre);
}

void LoneChargeBase::SetFieldScale(float scale) {
  if (m_particleSystem) m_particleSystem->config.size = {scale * m_fieldScaleFactor, scale * m_fieldScaleFactor};
}

bool LoneChargeBase::IsCheckFrame(int frequency) const {
  return m_gameScript && m_gameScript->engine().GetClock().FrameCount() % frequency == 0;
}

// Zero stays zero, which is how CheckPushPullCharge recognises a charge in the same row or column.
float LoneChargeBase::GetSign(float number) { return number < 0 ? -1.0f : (number > 0 ? 1.0f : 0.0f); }

void LoneChargeBase::CheckCollisionWithCharges() {
  if (!m_gameScript || !m_GO) return;
  BoardForPieces& game = *m_gameScript;
  // In hint mode the lone charges leave the charges alone; once the level is over they stop.
  if (game.Play().HintsMode() || game.Play().State() != GameState::PLAYING) return;
  const eng::Vec3 here = m_GO->Position();
  for (const auto& object : game.Pieces().ChargeObjects()) {
    const Charge* charge = object ? object->GetComponent<Charge>() : nullptr;
    if (!charge) continue;
    float d = eng::Distance(here, charge->gameObject().Position());
    // Tested before the field and without regard to colour, so a charge of the same colour that
    // gets this close loses the level too.
    if (d < DEATH_DISTANCE) {
      game.GameLost(charge->m_color, ScoreBoard_Enemy::LONE_CHARGE);
      return;
    }
    // A charge already being pushed or pulled is passed over, so one move is not replaced by
    // another at each check.
    if (d < FieldReach() && !charge->m_chargeInPushPull) CheckPushPullCharge(*charge);
  }
}

void LoneChargeBase::CheckPushPullCharge(const Charge& charge) {
  auto* sounds = AudioManagerIngame::Instance(m_gameScript->engine());
  if (!IsSameColour(charge.m_color)) {
    // The target is the lone charge's own cell, which brings the charge within the death distance.
    m_gameScript->PushPullCharge(charge, m_row, m_col);
    if (sounds) sounds->PlayLoneChargeAttract();
    return;
  }
  // Straight away from the lone charge, from the cell the charge stands on or is moving to.
  const int a = static_cast<int>(GetSign(static_cast<float>(charge.m_targetRow - m_row)));
  const int b = static_cast<int>(GetSign(static_cast<float>(charge.m_targetCol - m_col)));
  // One cell further along the same direction: from a lone charge at row 3, column 3, a charge at
  // row 3, column 4 goes to column 5, and one at row 2, column 4 goes to row 1, column 5.
  int row = charge.m_targetRow + a;
  int col = charge.m_targetCol + b;
  const bool rowValid = row >= 1 && row <= m_maxRows;
  const bool colValid = col >= 1 && col <= m_maxCols;
  bool moved = false;
  if (rowValid && colValid) {
    m_gameScript->PushPullCharge(charge, row, col);
    moved = true;
  } else if (colValid) {
    // Straight away would leave the board at the top or the bottom: slide along the edge instead.
    if (b == 0) col = col + 1 > m_maxCols ? col - 1 : col + 1;
    // When b is not 0, col already lies one step along the edge. When it is 0, the step goes to
    // the higher column, or to the lower one at the last column; this test fails only on a board
    // one column wide.
    if (col >= 1) {
      m_gameScript->PushPullCharge(charge, charge.m_row, col);
      moved = true;
    }
  } else if (rowValid) {
    // It would leave the board at a side.
    if (a == 0) row = row + 1 > m_maxRows ? row - 1 : row + 1;
    if (row >= 1) {
      m_gameScript->PushPullCharge(charge, row, charge.m_col);
      moved = true;
    }
  }
  // In a corner neither row nor column is valid, so the charge stays where it is and no sound is
  // played.
  if (moved && sounds) sounds->PlayLoneChargeRepel();
}

void LoneChargeBase::DestroyLoneCharge() {
  if (m_GO) {
    if (m_fieldGO) m_fieldGO->GetScene().Destroy(m_fieldGO.get());
    DestroyObject();
  }
  // This deletes the lone charge, so nothing may follow it.
  if (m_gameScript) m_gameScript->RemovePiece(*this);
}

LoneChargeStatic::LoneChargeStatic(BoardForPieces& game, int row, int col, int color, float fieldStrength)
    : LoneChargeBase(game, LoneChargeType::STATIC, row, col, color, fieldStrength) {}

void LoneChargeStatic::Update() {
  if (IsCheckFrame(COLLISION_CHECK_FREQUENCY)) CheckCollisionWithCharges();
}

LoneChargeVaryField::LoneChargeVaryField(BoardForPieces& game, int row, int col, int color, float fieldStrengthStart,
                                         float fieldStrengthTarget)
    : LoneChargeBase(game, LoneChargeType::STATIC_VARYING_FIELD, row, col, color, fieldStrengthStart),
      m_fieldStrengthStart(fieldStrengthStart),
      m_fieldStrengthTarget(fieldStrengthTarget) {}

void LoneChargeVaryField::Update() {
  VaryFieldStrength();
  if (IsCheckFrame(COLLISION_CHECK_FREQUENCY)) CheckCollisionWithCharges();
}

void LoneChargeVaryField::VaryFieldStrength() {
  m_fieldPingPong += SWING_SPEED * (m_gameScript ? m_gameScript->engine().GetClock().DeltaTime() : 0.0f);
  // With strengths 1 and 2 the span is 1: after 5 s the counter is 0.5 and the strength 1.5, after
  // 10 s it is 2, after 15 s 1.5 again and after 20 s back at 1. The test for a positive span also
  // keeps fmod from dividing by zero when both strengths are equal.
  const float span = m_fieldStrengthTarget - m_fieldStrengthStart;
  // Up from the start strength to the target and back, over and over (a level never swings a
  // field downwards; such a field keeps its start strength).
  const float swing = span > 0 ? span - std::abs(std::fmod(m_fieldPingPong, 2 * span) - span) : 0.0f;
  m_fieldStrength = m_fieldStrengthStart + swing;
  SetFieldScale(m_fieldStrength);
}

}  // namespace lk
