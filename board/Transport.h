// Conductor and semiconductor transport, a part of the board: what a push does to a charge whose
// target cell holds a conductor (a ride, or a bump on a filler) or a semiconductor (a passage half
// a cell per push along its axis). It reads the board through the pieces' view, plays the pieces
// of the board's own lists and keeps the single semiconductor most recently entered.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;
class Charge;
class PieceLists;
class SemiconductorBase;

class Transport {
 public:
  Transport(BoardForPieces& board, PieceLists& pieces) : m_board(board), m_pieces(pieces) {}
  Transport(const Transport&) = delete;
  Transport& operator=(const Transport&) = delete;

  /// True when a conductor on the target cell takes the push over (a ride, or a bump on a filler).
  bool CheckMoveToConductor(Charge& charge, int targetRow, int targetCol);
  /// A single conductor on the target cell would carry the charge off the board: the push bumps.
  bool IsConductorRideOffBoard(const Charge& charge, int targetRow, int targetCol) const;
  /// Plays the pass of every conductor a riding charge is passing over (closer than one unit).
  void TryAnimateCloseConductors(const Charge& charge) const;

  /// True when a semiconductor on the target cell takes the push; dir is the battery's axis (1 or 2).
  bool CheckMoveToSemiconductor(Charge& charge, int targetRow, int targetCol, int dir);
  /// One half-cell step, forwards or back, of a charge already inside a semiconductor.
  void HandleSemiconductorChargeMovement(Charge& charge, int push);
  /// Either charge is inside a semiconductor.
  bool IsAnyChargeSemiConducting() const;
  /// Wobbles the semiconductor body nearest to the charge.
  void WobbleClosestSemiBody(const Charge& charge);
  /// The single semiconductor most recently entered (null before the first, or once it is gone).
  SemiconductorBase* EngagedSemiconductor() const;

 private:
  /// Starts a passage towards the exit cell (x = row, y = column).
  void SetDeltasToCover(Charge& charge, eng::Vec2 targetCell);
  /// Counts one step of the passage and lets the charge out at either end.
  void UpdateDeltasCovered(Charge& charge);
  /// The engaged semiconductor's direction animation (when there is one) and the charge's regrowth.
  void AnimateSemiconductorSingle(Charge& charge, SemiconductorBase* semiconductor);

  BoardForPieces& m_board;
  PieceLists& m_pieces;
  eng::Ref<SemiconductorBase> m_semiconductorEngaged;
};

}  // namespace lk
