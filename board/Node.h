// A peg of the string. A node on the string points to the next element towards the blue charge
// (its anchor); an unhooked node has none. Its disconnect cells say where a charge standing on it
// must step to unhook the string.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class Game;

class Node : public eng::Component {
 public:
  struct RowColParams {
    int row;
    int col;
  };
  struct DisconnectParams {
    int redRow, redCol, blueRow, blueCol;
  };

  void Awake() override;

  /// Places the node at its cell centre, measured from the board's top-left cell without the half-cell shift.
  void SetRowColParams(RowColParams param);
  void SetDisconnectParams(DisconnectParams param);
  void SetAnchor(eng::GameObject* anchor) { m_anchorGO = anchor ? anchor->Self() : eng::Ref<eng::GameObject>(); }
  void DestroyNode();

  int m_row = 0;
  int m_col = 0;
  int m_redRow = 0, m_redCol = 0, m_blueRow = 0, m_blueCol = 0;
  bool m_bulbNode = false;
  eng::Ref<eng::GameObject> m_anchorGO;
  Game* m_gameScript = nullptr;
};

}  // namespace lk
