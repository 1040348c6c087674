/*
 * Draws the string from an element to its anchor and keeps a node's two disconnect cells in step
 * with its markers. The link runs both ways: PlaceMarkers sets the markers from the stored cells,
 * while RotateMarker reads a marker's angle and UpdateParamsByAngle writes the matching cell back.
 * Markers are children of the node and are created when first asked for.
 */
#include "editor/StringEditors.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"

namespace lk {

namespace {
// Counterclockwise from the x axis, within -180 to 180.
float Degrees(eng::Vec3 v) { return std::atan2(v.y, v.x) * 180.0f / eng::kPi; }
}  // namespace

eng::Color StringElementEditor::SegmentColor(float length) {
  // Exactly 8 is still green, 9 is orange, and 10 is already red.
  if (length <= 8) return {0.2f, 0.9f, 0.3f, 1};
  if (length < 10) return {1, 0.5f, 0, 1};
  return {1, 0.1f, 0.1f, 1};
}

void StringElementEditor::LateUpdate() {
  if (!m_lineRenderer) m_lineRenderer = Line();
  m_lineRenderer->worldSpace = true;
  if (!m_anchorGO) {
    // With no anchor the line is emptied, so that no old segment stays on screen.
    m_lineRenderer->SetPositionCount(0);
    return;
  }
  eng::Vec3 from = gameObject().Position(), to = m_anchorGO->Position();
  m_lineRenderer->SetPositionCount(2);
  m_lineRenderer->SetPosition(0, from);
  m_lineRenderer->SetPosition(1, to);
  m_lineRenderer->color = SegmentColor(eng::Distance(from.xy(), to.xy()));
}

void ChargeEditor::SetRowColParams(int row, int col) {
  m_row = row;
  m_col = col;
  Place();
}

void NodeEditor::SetRowColParams(int row, int col) {
  m_row = row;
  m_col = col;
  Place();
}

void NodeEditor::SetDisconnectParams(int redRow, int redCol, int blueRow, int blueCol) {
  m_redRow = redRow;
  m_redCol = redCol;
  m_blueRow = blueRow;
  m_blueCol = blueCol;
  PlaceMarkers();
}

bool NodeEditor::MoveBy(int pushX, int pushY) {
  if (!CellPieceEditor::MoveBy(pushX, pushY)) return false;
  // Both disconnect cells move by the node's own step, without a check against the board. Their
  // offsets from the node stay the same, so the child markers need no new local position.
  m_redRow += pushY;
  m_redCol += pushX;
  m_blueRow += pushY;
  m_blueCol += pushX;
  return true;
}

eng::GameObject* NodeEditor::Marker(int color) {
  eng::Ref<eng::GameObject>& marker = color == 1 ? m_redMarkerGO : m_blueMarkerGO;
  if (!marker) {
    std::string path = color == 1 ? "Prefabs/Node/node_dir_red" : "Prefabs/Node/node_dir_blue";
    eng::GameObject* created = resources().Instantiate(scene(), path, gameObject().Position());
    // When the prefab yields no object, an empty one named after the last part of the path stands
    // in, so callers can use the marker unchecked.
    if (!created) created = scene().CreateObject(path.substr(path.rfind('/') + 1));
    created->SetParent(&gameObject(), false);
    marker = created->Self();
  }
  return marker.get();
}

void NodeEditor::PlaceMarkers() {
  const eng::Vec3 node = CellPos(m_row, m_col);
  for (int color : {1, 2}) {
    eng::Vec3 cell = color == 1 ? CellPos(m_redRow, m_redCol) : CellPos(m_blueRow, m_blueCol);
    eng::GameObject* marker = Marker(color);
    // With cells 2 apart, a straight neighbour puts the marker 0.4 from the node, the same
    // distance UpdateParamsByAngle uses.
    marker->SetLocalPosition((cell - node) * 0.2f);
    marker->SetLocalRotation(Degrees(cell - node));
  }
}

void NodeEditor::RotateMarker(int color) {
  // To the next of the four straight neighbours: a marker pointing at a diagonal cell (as a level
  // file may have it) turns onto the next side rather than to the other diagonal.
  const float a = Marker(color)->LocalRotation();
  // 45 goes to 90, and 90 to 180. The 0.001 makes an angle just short of a quarter turn, such as
  // 89.99, count as 90 and go on to 180.
  UpdateParamsByAngle(color, (std::floor(a / 90.0f + 0.001f) + 1.0f) * 90.0f);
}

void NodeEditor::UpdateParamsByAngle(int color, float angle) {
  // Whole degrees, halves to even, so that sums of quarter turns land exactly on 0, 90, 180, 270.
  float a = std::nearbyint(angle);
  a = std::fmod(a, 360.0f);
  // fmod keeps the sign, so -90 becomes 270 here and matches a case below.
  if (a < 0) a += 360.0f;
  int row = m_row, col = m_col;
  bool known = true;
  if (a == 0)
    col += 1;
  else if (a == 90)
    row -= 1;
  else if (a == 180)
    col -= 1;
  else if (a == 270)
    row += 1;
  else
    known = false;
  // At any other angle the stored cell stays as it was, though the marker still turns.
  if (known) {
    (color == 1 ? m_redRow : m_blueRow) = row;
    (color == 1 ? m_redCol : m_blueCol) = col;
  }
  eng::GameObject* marker = Marker(color);
  float rad = a * eng::kPi / 180.0f;
  marker->SetLocalPosition({0.4f * std::cos(rad), 0.4f * std::sin(rad), 0});
  marker->SetLocalRotation(a);
}

}  // namespace lk
