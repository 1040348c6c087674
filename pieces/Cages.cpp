#include "pieces/Cages.h"

#include "board/Game.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace lk {

namespace {

eng::Ref<eng::GameObject> CreateOnCell(Game* game, const char* templatePath, int row, int col) {
  if (!game) return {};
  eng::GameObject* o = game->resources().Instantiate(game->scene(), templatePath, game->GetPosFromRowCol(row, col));
  return o ? o->Self() : eng::Ref<eng::GameObject>();
}

void FindWalls(const eng::Ref<eng::GameObject>& cage, eng::Ref<eng::GameObject>& top, eng::Ref<eng::GameObject>& right,
               eng::Ref<eng::GameObject>& bottom, eng::Ref<eng::GameObject>& left) {
  if (!cage) return;
  auto child = [&](const char* name) {
    eng::GameObject* o = cage->FindChild(name);
    return o ? o->Self() : eng::Ref<eng::GameObject>();
  };
  top = child("top");
  right = child("right");
  bottom = child("bottom");
  left = child("left");
}

void DestroyIfAlive(const eng::Ref<eng::GameObject>& o) {
  if (o) o->GetScene().Destroy(o.get());
}

}  // namespace

ButtonCage::ButtonCage(int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor)
    : m_buttonRow(buttonRow), m_buttonCol(buttonCol), m_cageRow(cageRow), m_cageCol(cageCol),
      m_chargeColor(chargeColor), m_gameScript(Game::Instance()) {
  m_buttonGO = CreateOnCell(m_gameScript, "Prefabs/Cage/button", buttonRow, buttonCol);
  m_cageGO = CreateOnCell(m_gameScript, "Prefabs/Cage/cage", cageRow, cageCol);
  FindWalls(m_cageGO, m_topGO, m_rightGO, m_bottomGO, m_leftGO);
}

ButtonCage::~ButtonCage() { DestroyCage(); }

void ButtonCage::DestroyCage() {
  DestroyIfAlive(m_buttonGO);
  DestroyIfAlive(m_cageGO);
}

CageOnly::CageOnly(int row, int col, int color) : m_row(row), m_col(col), m_color(color), m_gameScript(Game::Instance()) {
  m_cageGO = CreateOnCell(m_gameScript, "Prefabs/Cage/cage", row, col);
  FindWalls(m_cageGO, m_topGO, m_rightGO, m_bottomGO, m_leftGO);
}

CageOnly::~CageOnly() { DestroyIfAlive(m_cageGO); }

}  // namespace lk
