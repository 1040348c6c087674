// Cages: the button cage (a group of cage cells that shuts one charge colour in and the other
// out until a charge steps on its button) and the cages without a button.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;
class CageOnly;

class ButtonCage {
 public:
  ButtonCage(BoardForPieces& game, int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor);
  ~ButtonCage();
  ButtonCage(const ButtonCage&) = delete;
  ButtonCage& operator=(const ButtonCage&) = delete;

  /// After a win: the button goes (the cage goes with the scene).
  void DestroyCage();
  /// Opens the cage for good: the cage and every cage without button go, the button greys.
  void UnlockCage();

  eng::Ref<eng::GameObject> m_buttonGO, m_cageGO;
  int m_buttonRow, m_buttonCol, m_cageRow, m_cageCol;
  int m_chargeColor;
  bool m_cageUnlocked = false;
  eng::Ref<BoardForPieces> m_gameScript;
  eng::Ref<eng::GameObject> m_topGO, m_rightGO, m_bottomGO, m_leftGO;
};

class CageOnly {
 public:
  CageOnly(BoardForPieces& game, int row, int col, int color);
  ~CageOnly();
  CageOnly(const CageOnly&) = delete;
  CageOnly& operator=(const CageOnly&) = delete;

  eng::Ref<eng::GameObject> m_GO;
  int m_row, m_col, m_color;
  eng::Ref<BoardForPieces> m_gameScript;
  eng::Ref<eng::GameObject> m_topGO, m_rightGO, m_bottomGO, m_leftGO;
};

}  // namespace lk
