// The editor's widgets of the string: the two charges and the nodes. Each draws, every frame, a
// line to its anchor (the next element of the chain) coloured by how stretched it would be.
#pragma once

#include "editor/PieceEditor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class StringElementEditor : public CellPieceEditor {
 public:
  eng::Ref<eng::LineRenderer> m_lineRenderer;
  eng::Ref<eng::GameObject> m_anchorGO;

  void LateUpdate() override;
  /// Green up to 8 units, orange while stretched (up to 10), red from 10, where a string breaks.
  static eng::Color SegmentColor(float length);
};

class ChargeEditor : public StringElementEditor {
 public:
  int m_color = 1;
  void SetRowColParams(int row, int col);
};

class NodeEditor : public StringElementEditor {
 public:
  int m_redRow = 1, m_redCol = 1;
  int m_blueRow = 1, m_blueCol = 1;
  int m_nodeIndex = -1;
  eng::Ref<eng::GameObject> m_redMarkerGO;
  eng::Ref<eng::GameObject> m_blueMarkerGO;

  void SetRowColParams(int row, int col);
  /// The cells the red and blue ends are pushed to when they unhook from the node.
  void SetDisconnectParams(int redRow, int redCol, int blueRow, int blueCol);
  /// The node moves when its cell stays on the board; its red and blue cells move along with it,
  /// even off the board.
  bool MoveBy(int pushX, int pushY) override;
  /// Turns the marker of a colour (1 red, else blue) by 90 degrees and takes the cell it points at.
  void RotateMarker(int color);
  /// Sets a colour's cell from its marker's angle (0 right, 90 up, 180 left, 270 down).
  void UpdateParamsByAngle(int color, float angle);

 private:
  /// Makes the two direction markers once and points them at their cells.
  void PlaceMarkers();
  eng::GameObject* Marker(int color);
};

}  // namespace lk
