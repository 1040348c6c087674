// Conductors: metal pieces that carry a charge to another cell. A single conductor lets a charge
// through to the next cell, a translator carries it to its target, a bender round a corner to its
// target, and the filler pieces between them (conductor blockers) refuse it. The rides themselves
// are the board controller's; a conductor owns its picture, its pass flash and its intro.
#pragma once

#include "engine/core/Ref.h"
#include "pieces/BoardPiece.h"

namespace eng {
class Animator;
}

namespace lk {

enum class ConductorType { SINGLE = 0, TRANSLATOR = 1, BLOCKER = 2, BENDER = 3 };

class ConductorBase : public BoardPiece {
 public:
  /// A conductor plays its pass at most this often (seconds), and not this soon after it is made.
  static constexpr float PASS_INTERVAL = 2.0f;

  ConductorBase(BoardForPieces& game, ConductorType type, int row, int col, const std::string& templatePath);
  ConductorType Kind() const { return static_cast<ConductorType>(m_type); }
  /// Turns the piece about the view axis to this many degrees.
  void RotateTo(int angle);
  /// The flash of a charge riding through, throttled per conductor.
  void TryAnimPass();
  /// A look only (its animator plays), so the conductor creator may call it through the const view.
  void TriggerIntroAnim() const;
  /// Destroys the picture and takes the conductor out of the controller's list (deleting it).
  void DestroyConductor();

  eng::Ref<eng::Animator> m_anim;
  float m_lastPassTimestamp = 0;

 private:
  float Now() const;
};

class ConductorSingle : public ConductorBase {
 public:
  ConductorSingle(BoardForPieces& game, int row, int col);
};

class ConductorTranslator : public ConductorBase {
 public:
  ConductorTranslator(BoardForPieces& game, int row, int col, int targetRow, int targetCol, int angle);
  int m_targetRow, m_targetCol;
};

class ConductorBender : public ConductorBase {
 public:
  ConductorBender(BoardForPieces& game, int row, int col, int benderRow, int benderCol, int targetRow, int targetCol,
                  int angle);
  int m_benderRow, m_benderCol, m_targetRow, m_targetCol;
};

/// A piece of the conductor's body between the ends: a straight line (filler type 1, turned by its
/// angle) or a joint (filler type 0, never turned). A charge pushed onto it bumps.
class ConductorBlocker : public ConductorBase {
 public:
  ConductorBlocker(BoardForPieces& game, int row, int col, int angle, int fillerType);
  int m_fillerType;
};

}  // namespace lk
