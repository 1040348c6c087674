// Semiconductors: cells a charge crosses slowly, half a cell per push along the piece's axis. A
// single semiconductor is crossed to the next cell beyond it and shows by its direction animation
// where inside it the charge is; a translator takes pushes along its own axis only and sets the
// charge down on its target; a blocker swallows the push. The passage itself is the board
// controller's; a semiconductor owns its picture, its intro and its direction animation.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "pieces/BoardPiece.h"

namespace eng {
class Animator;
}

namespace lk {

enum class SemiconductorType { SINGLE = 0, TRANSLATOR = 1, BLOCKER = 2 };

class SemiconductorBase : public BoardPiece {
 public:
  SemiconductorBase(BoardForPieces& game, SemiconductorType type, int row, int col, const std::string& templatePath);
  SemiconductorType Kind() const { return static_cast<SemiconductorType>(m_type); }
  /// Shows the side the charge is on: "idle", "left", "right", "top", "bottom", "center", "no_dir".
  void TryAnimateDirection(const std::string& strDir);
  /// A look only (its animator plays), so the semiconductor creator may call it through the const view.
  void TriggerIntroAnim() const;
  /// Destroys the picture and takes the semiconductor out of the controller's list (deleting it).
  void DestroySemiconductor();

  eng::Ref<eng::Animator> m_anim;
};

class SemiconductorSingle : public SemiconductorBase {
 public:
  SemiconductorSingle(BoardForPieces& game, int row, int col);
};

class SemiconductorBlocker : public SemiconductorBase {
 public:
  SemiconductorBlocker(BoardForPieces& game, int row, int col);
};

class SemiconductorTranslator : public SemiconductorBase {
 public:
  SemiconductorTranslator(BoardForPieces& game, int row, int col, int targetRow, int targetCol, int dir);
  int m_targetRow, m_targetCol;
  /// The only battery axis it takes a charge from: 1 along a row, 2 along a column.
  int m_dir;
};

}  // namespace lk
