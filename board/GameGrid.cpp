// The board's geometry and its location art: cells, the view's scale, grid art, fillers, props,
// the grey shade of the background and the tile colours guide of the first levels.
#include <cmath>

#include "board/Charge.h"
#include "board/Game.h"
#include "board/Node.h"
#include "board/TestPlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "pieces/Bulb.h"
#include "progress/GameProgress.h"

namespace lk {

// Builds what the board looks like from two inputs, the grid type and the current location.
// CreateGrid stores the type that ArtLocation and HasHalfCellShift read, so it has to run before
// fillers are made or cell positions are asked for. The location art and the fillers are
// registered with the grid as background parts, and the grey shading reaches just the parts
// registered by then. SetGameScaleUnits stores the view ratio that CreateProps reads later.
// CheckTileColors is separate: it looks at the pieces as they stand and shows, hides or turns the
// tile guide.
int Game::ArtLocation() const {
  if (m_testPlay) return m_grid.Type() == 2 ? 2 : 1;
  return Shared(engine()).m_currentLocation;
}

// CreateGrid and GetPosFromRowCol both ask this, so the cells and the pieces placed on them move
// down by the same half cell.
bool Game::HasHalfCellShift() const { return Shared(engine()).m_currentLocation > 1 && m_grid.Type() == 1; }

// Rows and columns count from 1 and rows grow downwards, so y falls as the row rises. Cell (1, 1)
// lies on the top left point; cell (3, 2) lies one spacing to the right of it and two below.
eng::Vec3 Game::GetPosFromRowCol(int row, int col) const {
  eng::Vec3 p{m_grid.TopLeftX() + CELL_SPACING * (col - 1), m_grid.TopLeftY() - CELL_SPACING * (row - 1), 0};
  if (HasHalfCellShift()) p.y -= 0.5f * CELL_SPACING;
  return p;
}

eng::GameObject* Game::CreateAt(const std::string& templatePath, eng::Vec3 position, float rotation) {
  return resources().Instantiate(scene(), templatePath, position, rotation);
}

void Game::CreateGrid(int gridType) {
  // The type is set first because the half cell shift and the art location below depend on it.
  m_grid.SetType(gridType);
  m_grid.SetCellsParent(scene().CreateObject("Cells")->Self());
  eng::Vec3 p{m_grid.TopLeftX(), m_grid.TopLeftY(), 0};
  if (HasHalfCellShift()) p.y -= 0.5f * CELL_SPACING;
  for (int row = 1; row <= m_grid.Rows(); ++row) {
    for (int col = 1; col <= m_grid.Columns(); ++col) {
      eng::GameObject* cell = CreateAt("Prefabs/Misc/grid_cell", p);
      // Without the prefab a bare object stands in, so the grid still gets one cell for each row
      // and column.
      if (!cell) cell = scene().CreateObject("grid_cell");
      // The bare object was created without a position, so it is set here for both cases.
      cell->SetPosition(p);
      cell->SetParent(m_grid.CellsParent().get());
      m_grid.AddCell(cell->Self(), cell->GetComponent<eng::SpriteRenderer>());
      p.x += CELL_SPACING;
    }
    p.x = m_grid.TopLeftX();
    p.y -= CELL_SPACING;
  }
  // The cells hang under one parent, so this hides them all in one call.
  m_grid.CellsParent()->SetActive(false);
  int n = ArtLocation();
  std::string gridArt = "Prefabs/Location_" + std::to_string(n) + "/grid_location_" + std::to_string(n);
  if (eng::GameObject* art = CreateAt(gridArt, {0, 0, 0})) m_grid.AddBackgroundPart(art->Self());
}

void Game::SetGameScaleUnits() {
  eng::Camera* camera = engine().MainCamera();
  if (!camera) return;
  float aspect = camera->Aspect();
  // A zero aspect would divide by zero; the ratio the grid already holds is kept instead.
  if (aspect != 0) m_grid.SetViewRatio(1.0f / aspect);
  // The size stays at 13.2 up to a ratio of 1.6 and then grows in a straight line from that same
  // value, so there is no jump. A ratio of 2.0 gives 0.4 * 9.398495 + 13.2, about 16.96.
  camera->SetOrthographicSize(m_grid.ViewRatio() < 1.6f ? 13.2f : (m_grid.ViewRatio() - 1.6f) * 9.398495f + 13.2f);
}

void Game::CreateFillers() {
  eng::Camera* camera = engine().MainCamera();
  float aspect = camera ? camera->Aspect() : 0.0f;
  // The fallback of 1.78 is not above the limit tested below, so without a usable aspect the
  // fillers for tall devices are left out.
  float a = aspect != 0 ? 1.0f / aspect : 1.78f;
  int n = ArtLocation();
  std::string folder = "Prefabs/Location_" + std::to_string(n);
  std::string suffix = std::to_string(n);
  bool smallFirst = m_grid.Type() == 1 && n == 1;
  struct Filler {
    const char* name;
    eng::Vec3 position;
  };
  const Filler fillers[] = {{"/filler_top_location_", {0, smallFirst ? 6.0f : 9.0f, 0}},
                            {"/filler_bottom_location_", {0, smallFirst ? -6.0f : -9.0f, 0}},
                            {"/filler_left_location_", {-6, 0, 0}},
                            {"/filler_right_location_", {6, 0, 0}}};
  // Folder, name and suffix join to a path such as Prefabs/Location_2/filler_top_location_2. A
  // filler that cannot be created is skipped.
  for (const Filler& f : fillers)
    if (eng::GameObject* o = CreateAt(folder + f.name + suffix, f.position)) m_grid.AddBackgroundPart(o->Self());
  if (a > 1.78f) {
    for (const char* tall :
         {"Prefabs/LocationCommon/filler_top_tall_devices", "Prefabs/LocationCommon/filler_bottom_tall_devices"})
      if (eng::GameObject* o = resources().Instantiate(scene(), tall)) m_grid.AddBackgroundPart(o->Self());
  }
}

void Game::CreateProps() {
  int location = Shared(engine()).m_currentLocation;
  std::string folder = "Prefabs/Location_" + std::to_string(location) + "/";
  switch (location) {
    case 1: resources().Instantiate(scene(), folder + "WindowLight"); break;
    case 2:
      // The dark child is removed from a ratio of 1.5 upwards, so the view ratio must have been
      // set before the props are made.
      if (eng::GameObject* fridge = resources().Instantiate(scene(), folder + "fridge");
          fridge && m_grid.ViewRatio() >= 1.5f)
        if (eng::GameObject* dark = fridge->FindChild("fridgeAtDark")) scene().Destroy(dark);
      break;
    case 4: resources().Instantiate(scene(), "BathroomLightFx"); break;
    default: break;
  }
}

// Takes grey on a scale of 0 to 255 and turns it into the 0 to 1 of sprite colours. Each sprite
// keeps its own alpha, so transparent parts stay transparent.
void Game::SetBGPartsGrey(float value) {
  float v = value / 255.0f;
  for (auto& part : m_grid.BackgroundParts())
    if (part)
      for (auto* sprite : part->GetComponentsInChildren<eng::SpriteRenderer>())
        sprite->color = {v, v, v, sprite->color.a};
}

// Locations other than 2, 3 and 4 keep the grey the grid already holds.
void Game::SetBGPartsColor() {
  int location = Shared(engine()).m_currentLocation;
  if (location == 2 || location == 3) m_grid.SetBackgroundGrey(160);
  if (location == 4) m_grid.SetBackgroundGrey(180);
  SetBGPartsGrey(m_grid.BackgroundGrey());
}

// Raises the grey by 100 a second after a short pause: from 160 it reaches 255 in 0.95 seconds.
// The grid's stored grey is only the starting point and is not changed here.
eng::Routine Game::MakeBGPartsBrighter() {
  co_await eng::WaitSeconds(0.4f);
  float v = m_grid.BackgroundGrey();
  while (v < 255) {
    v = std::min(v + 100.0f * DeltaTime(), 255.0f);
    SetBGPartsGrey(v);
    if (v >= 255) break;
    co_await eng::NextFrame();
  }
}

// The guide shows only while both charges and the bulb share a row or a column, the bulb node is
// equally far from both charges, the string between them runs straight and the gap is even. It
// must be called again after the pieces move, as it keeps no state beyond the guide object.
void Game::CheckTileColors() {
  if (!m_grid.TileGuide()) return;
  eng::GameObject* parent = m_grid.TileGuide().get();
  if (m_play.IsOver()) {
    parent->SetActive(false);
    return;
  }
  if (!m_pieces.RedCharge() || !m_pieces.BlueCharge() || !m_pieces.TheBulb() || !m_pieces.BulbNodeObject()) return;
  const Charge& red = *m_pieces.RedCharge();
  const Charge& blue = *m_pieces.BlueCharge();
  // With both charges in one cell there is no line to measure, and the guide stays as it was.
  if (red.m_row == blue.m_row && red.m_col == blue.m_col) return;
  auto hide = [parent] { parent->SetActive(false); };
  bool rowAligned = red.m_row == blue.m_row && red.m_row == m_pieces.TheBulb()->m_row;
  bool colAligned = red.m_col == blue.m_col && red.m_col == m_pieces.TheBulb()->m_col;
  if (!rowAligned && !colAligned) return hide();
  eng::Vec3 bulbNode = m_pieces.BulbNodeObject()->Position();
  auto distance = [&bulbNode](const Charge& c) {
    eng::Vec3 p = c.gameObject().Position();
    return std::hypot(p.x - bulbNode.x, p.y - bulbNode.y);
  };
  float dRed = distance(red), dBlue = distance(blue);
  // The distances are rounded floats, so they are compared with a tolerance relative to the larger
  // one instead of for equality.
  if (std::fabs(dRed - dBlue) > 1e-6f * std::max(dRed, dBlue)) return hide();
  // Walk the string from the red charge towards the blue one.
  int passed = 0;
  eng::GameObject* element = red.m_anchorGO.get();
  while (element && element != &blue.gameObject()) {
    Node* node = element->GetComponent<Node>();
    // An element without a Node ends the walk but does not hide the guide.
    if (!node) break;
    bool inLine = rowAligned ? node->m_row == red.m_row : node->m_col == red.m_col;
    // One node off the line, or a fifth node on it, hides the guide.
    if (!inLine || ++passed > 4) return hide();
    element = node->m_anchorGO.get();
  }
  int c = rowAligned ? std::abs(red.m_col - blue.m_col) : std::abs(red.m_row - blue.m_row);
  parent->SetLocalRotation(rowAligned ? 0.0f : 90.0f);
  // Only an even gap has a cell exactly in the middle: columns 1 and 5 have column 3, columns 1
  // and 4 have none.
  if (c % 2 != 0) return hide();
  // The position is set only when the guide goes from hidden to shown.
  if (!parent->ActiveSelf()) {
    parent->SetActive(true);
    parent->SetPosition(bulbNode);
  }
  // A gap of 4 lights tiles 0 and 1, a gap of 6 lights tiles 0 to 3, and a gap of 2 lights none.
  for (int i = 0; i < 6; ++i) {
    if (!m_grid.GuideTile(i)) continue;
    int needed = 3 + 2 * (i / 2);  // tiles 0-1 from a gap of 3, 2-3 from 5, 4-5 from 7
    m_grid.GuideTile(i)->SetActive(c >= needed);
  }
}

}  // namespace lk
