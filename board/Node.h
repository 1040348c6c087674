// A peg of the string. A node on the string points to the next element towards the blue charge
// (its anchor); an unhooked node has none. Its disconnect cells say where a charge standing on it
// must step to unhook the string. It draws its outgoing segment in red or blue.
#pragma once

#include <vector>

#include "board/Rules.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace lk {

class BoardForPieces;
class SegmentLine;

class Node : public eng::Component {
 public:
  struct RowColParams {
    int row;
    int col;
  };
  struct DisconnectParams {
    int redRow, redCol, blueRow, blueCol;
  };
  static constexpr float FINAL_ALPHA = 0.59f;

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Places the node at its cell centre, measured from the board's top-left cell without the half-cell shift.
  void SetRowColParams(RowColParams param);
  void SetDisconnectParams(DisconnectParams param);
  void SetAnchor(eng::GameObject* anchor) { m_anchorGO = anchor ? anchor->Self() : eng::Ref<eng::GameObject>(); }
  /// Shows the red or the blue drawing of the outgoing segment (never both).
  void SetLine(bool red);
  void HideLines();
  void SetLineSpeed(float speed, bool fast);
  void DestroyLinesDelayed(float delay);
  void DestroyLines();
  void MoveLineBreakFX();
  void DestroyNode();

  int m_row = 0;
  int m_col = 0;
  int m_redRow = 0, m_redCol = 0, m_blueRow = 0, m_blueCol = 0;
  bool m_isDiagonalNode = false;
  int m_redRow_2 = 0, m_redCol_2 = 0, m_blueRow_2 = 0, m_blueCol_2 = 0;
  bool m_bulbNode = false;
  eng::Ref<eng::GameObject> m_anchorGO;
  eng::Ref<eng::GameObject> m_redLine_GO, m_blueLine_GO;
  std::vector<eng::Ref<SegmentLine>> m_nodeLineScript;
  bool m_vibrating = false;
  eng::Ref<BoardForPieces> m_gameScript;

 private:
  void EnsureLines();
  void CheckStretch();
};

}  // namespace lk
