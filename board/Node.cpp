#include "board/Node.h"

#include "board/Game.h"
#include "engine/core/Scene.h"

namespace lk {

void Node::Awake() { m_gameScript = scene().FindComponent<Game>("Game"); }

void Node::SetRowColParams(RowColParams param) {
  m_row = param.row;
  m_col = param.col;
  if (!m_gameScript) return;
  eng::Vec3 topLeft = m_gameScript->GetTopLeftGrid();
  float cs = m_gameScript->GetCellSpacing();
  gameObject().SetPosition({topLeft.x + cs * (param.col - 1), topLeft.y - cs * (param.row - 1), 0});
}

void Node::SetDisconnectParams(DisconnectParams param) {
  m_redRow = param.redRow;
  m_redCol = param.redCol;
  m_blueRow = param.blueRow;
  m_blueCol = param.blueCol;
}

void Node::DestroyNode() { scene().Destroy(&gameObject()); }

}  // namespace lk
