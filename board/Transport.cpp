// Conductor and semiconductor transport: what happens when a push would carry a charge onto a
// conductor or a semiconductor cell. A conductor carries the charge at once (the
// rides are the charge's own routines); a semiconductor lets it through half a cell per push along
// its axis, and a push the other way brings it back out where it went in.
#include <cmath>
#include <cstdlib>
#include <string>

#include "board/Transport.h"

#include "board/BoardForPieces.h"
#include "board/Charge.h"
#include "board/PieceLists.h"
#include "pieces/Conductors.h"
#include "pieces/SemiconductorBody.h"
#include "pieces/Semiconductors.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {

template <class Piece>
Piece* FirstOnCell(const std::vector<std::shared_ptr<Piece>>& pieces, int row, int col) {
  for (const auto& piece : pieces)
    if (piece->m_row == row && piece->m_col == col) return piece.get();
  return nullptr;
}

void PlayTeleport(const eng::Engine& engine) {
  if (auto* sounds = AudioManagerIngame::Instance(engine)) sounds->PlayConductorTeleport();
}

/// The side of a single semiconductor the charge is on after d half-cell steps along an axis.
const char* SideAfterSteps(int axis, int d) {
  const bool rows = axis == 1;
  switch (std::abs(d)) {
    case 0:
    case 4: return "idle";
    case 1: return rows ? (d <= 0 ? "right" : "left") : (d <= 0 ? "bottom" : "top");
    case 2: return "center";
    case 3: return rows ? (d <= 0 ? "left" : "right") : (d <= 0 ? "top" : "bottom");
    default: return "no_dir";
  }
}

}  // namespace

bool Transport::IsAnyChargeSemiConducting() const {
  return (m_pieces.RedCharge() && m_pieces.RedCharge()->m_bInSemiconduction) ||
         (m_pieces.BlueCharge() && m_pieces.BlueCharge()->m_bInSemiconduction);
}

bool Transport::IsConductorRideOffBoard(const Charge& charge, int targetRow, int targetCol) const {
  ConductorBase* conductor = FirstOnCell(m_pieces.Conductors(), targetRow, targetCol);
  if (!conductor || conductor->Kind() != ConductorType::SINGLE) return false;
  // No lane reaches a charge beyond the edge again, so the ride ends before it starts.
  const eng::Vec2 far = m_board.Play().GetAdjacentCellFromPush(charge.m_color, targetRow, targetCol);  // x = column
  return far.x < 1 || far.x > m_board.Grid().Columns() || far.y < 1 || far.y > m_board.Grid().Rows();
}

void Transport::TryAnimateCloseConductors(const Charge& charge) const {
  eng::Vec3 p = charge.gameObject().Position();
  for (auto& conductor : m_pieces.Conductors()) {
    if (!conductor->m_GO) continue;
    eng::Vec3 q = conductor->m_GO->Position();
    if (std::hypot(p.x - q.x, p.y - q.y) < 1.0f) conductor->TryAnimPass();
  }
}

SemiconductorBase* Transport::EngagedSemiconductor() const { return m_semiconductorEngaged.get(); }

bool Transport::CheckMoveToConductor(Charge& charge, int targetRow, int targetCol) {
  ConductorBase* conductor = FirstOnCell(m_pieces.Conductors(), targetRow, targetCol);
  if (!conductor) return false;
  // Where a ride starts: the conductor's picture, or its cell when it has none.
  const eng::Vec3 start =
      conductor->m_GO ? conductor->m_GO->Position() : m_board.GetPosFromRowCol(targetRow, targetCol);
  switch (conductor->Kind()) {
    case ConductorType::SINGLE: {
      // Straight through to the next cell in the push direction, whatever stands there (the
      // push resolution has already made a ride off the board bump).
      eng::Vec2 far = m_board.Play().GetAdjacentCellFromPush(charge.m_color, targetRow, targetCol);
      charge.m_inConduction = true;
      charge.TriggerShrink();
      charge.SetRowColParams({static_cast<int>(far.y), static_cast<int>(far.x), true});
      conductor->TryAnimPass();
      PlayTeleport(m_board.engine());
      break;
    }
    case ConductorType::TRANSLATOR: {
      auto& translator = static_cast<ConductorTranslator&>(*conductor);
      charge.m_inConduction = true;
      charge.TriggerShrink();
      charge.SetMultiRowColParamsTranslator(
          {targetRow,
           targetCol,
           translator.m_targetRow,
           translator.m_targetCol,
           {start, m_board.GetPosFromRowCol(translator.m_targetRow, translator.m_targetCol)}});
      PlayTeleport(m_board.engine());
      break;
    }
    case ConductorType::BENDER: {
      auto& bender = static_cast<ConductorBender&>(*conductor);
      charge.m_inConduction = true;
      charge.TriggerShrink();
      charge.SetMultiRowColParamsBender({bender.m_benderRow,
                                         bender.m_benderCol,
                                         bender.m_targetRow,
                                         bender.m_targetCol,
                                         {start, m_board.GetPosFromRowCol(bender.m_benderRow, bender.m_benderCol),
                                          m_board.GetPosFromRowCol(bender.m_targetRow, bender.m_targetCol)}});
      PlayTeleport(m_board.engine());
      break;
    }
    case ConductorType::BLOCKER: charge.AttemptMoveToPosition(); break;
  }
  return true;
}

bool Transport::CheckMoveToSemiconductor(Charge& charge, int targetRow, int targetCol, int dir) {
  SemiconductorBase* semiconductor = FirstOnCell(m_pieces.Semiconductors(), targetRow, targetCol);
  if (!semiconductor) return false;
  switch (semiconductor->Kind()) {
    case SemiconductorType::BLOCKER: break;  // the push is spent; the charge neither moves nor bumps
    case SemiconductorType::TRANSLATOR: {
      auto& translator = static_cast<SemiconductorTranslator&>(*semiconductor);
      if (dir != translator.m_dir) break;  // across its axis the push is spent as well
      charge.m_targetCell = {static_cast<float>(translator.m_targetRow), static_cast<float>(translator.m_targetCol)};
      SetDeltasToCover(charge, charge.m_targetCell);
      charge.m_bInSemiconduction = true;
      UpdateDeltasCovered(charge);
      charge.MoveBy(charge.m_deltaDistance);
      break;
    }
    case SemiconductorType::SINGLE: {
      eng::Vec2 beyond = m_board.Play().GetAdjacentCellFromPush(charge.m_color, targetRow, targetCol);  // x = column
      charge.m_targetCell = {beyond.y, beyond.x};
      SetDeltasToCover(charge, charge.m_targetCell);
      charge.m_bInSemiconduction = true;
      UpdateDeltasCovered(charge);
      charge.MoveBy(charge.m_deltaDistance);
      m_semiconductorEngaged = semiconductor->RefAs<SemiconductorBase>();
      AnimateSemiconductorSingle(charge, semiconductor);
      charge.ScaleDownCharge();
      break;
    }
  }
  return true;
}

void Transport::SetDeltasToCover(Charge& charge, eng::Vec2 targetCell) {
  const int exitRow = static_cast<int>(targetCell.x), exitCol = static_cast<int>(targetCell.y);
  const eng::Vec2 push = m_board.Play().PushDirection(charge.m_color);
  charge.m_deltasCovered = 0;
  if (push.x != 0) {
    charge.m_semiconductionDir = 1;
    charge.m_deltasToCover = 2 * (exitCol - charge.m_col);
  } else if (push.y != 0) {
    charge.m_semiconductionDir = 2;
    charge.m_deltasToCover = 2 * (exitRow - charge.m_row);
  }
  const eng::Vec3 from = charge.gameObject().Position(), to = m_board.GetPosFromRowCol(exitRow, exitCol);
  const float steps = static_cast<float>(std::abs(charge.m_deltasToCover));
  // An exit cell level with the entry along the push leaves nothing to cover: no step at all.
  charge.m_deltaDistance = steps > 0 ? eng::Vec2{(to.x - from.x) / steps, (to.y - from.y) / steps} : eng::Vec2{0, 0};
}

void Transport::UpdateDeltasCovered(Charge& charge) {
  const eng::Vec2 push = m_board.Play().PushDirection(charge.m_color);
  charge.m_deltasCovered += static_cast<int>(push.x != 0 ? push.x : push.y);
  if (charge.m_deltasCovered == charge.m_deltasToCover) {
    charge.m_bInSemiconduction = false;  // through: the charge stands on the exit cell
    charge.m_row = static_cast<int>(charge.m_targetCell.x);
    charge.m_col = static_cast<int>(charge.m_targetCell.y);
  } else if (charge.m_deltasCovered == 0) {
    charge.m_bInSemiconduction = false;  // back out where it went in
  }
}

void Transport::HandleSemiconductorChargeMovement(Charge& charge, int push) {
  const eng::Vec2 step = charge.m_deltaDistance;
  // Rows grow downwards while the scene's y grows upwards.
  charge.m_deltaDistance = {std::abs(step.x) * static_cast<float>(push), std::abs(step.y) * static_cast<float>(-push)};
  UpdateDeltasCovered(charge);
  charge.MoveBy(charge.m_deltaDistance);
  AnimateSemiconductorSingle(charge, m_semiconductorEngaged.get());
}

void Transport::AnimateSemiconductorSingle(Charge& charge, SemiconductorBase* semiconductor) {
  const std::string side = SideAfterSteps(charge.m_semiconductionDir, charge.m_deltasCovered);
  if (side == "idle") charge.ScaleUpCharge();
  if (semiconductor) semiconductor->TryAnimateDirection(side);
}

void Transport::WobbleClosestSemiBody(const Charge& charge) {
  const eng::Vec3 p = charge.gameObject().Position();
  SemiconductorBody* closest = nullptr;
  float best = 10000;
  for (auto& body : m_pieces.SemiconductorBodies()) {
    if (!body) continue;
    eng::Vec3 q = body->Position();
    float d = std::hypot(p.x - q.x, p.y - q.y);
    if (d >= best) continue;
    if (auto* script = body->GetComponent<SemiconductorBody>()) {
      best = d;
      closest = script;
    }
  }
  if (closest) closest->WobbleBody();
}

}  // namespace lk
