/*
 * Builds the scene objects of both kinds of cage and takes them down again. The constructors place
 * a template on each cell and look up its four walls; the destructors destroy whatever is still
 * there. Unlocking one button cage reaches through the board to the cages without a button and
 * destroys their scene objects too.
 */
#include "pieces/Cages.h"

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "text_audio/AudioManagerIngame.h"

namespace lk {

namespace {

// Gives a null handle when there is no board or the template could not be made, so users test the
// handle first.
eng::Ref<eng::GameObject> CreateOnCell(BoardForPieces* game, const char* templatePath, int row, int col) {
  if (!game) return {};
  eng::GameObject* o =
      game->engine().GetResources().Instantiate(game->scene(), templatePath, game->GetPosFromRowCol(row, col));
  return o ? o->Self() : eng::Ref<eng::GameObject>();
}

// Without a cage the four wall handles are left as they were, that is empty.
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

// The test lets several owners of the job call this in turn: after DestroyCage the destructor
// finds the button's handle null and does nothing.
void DestroyIfAlive(const eng::Ref<eng::GameObject>& o) {
  if (o) o->GetScene().Destroy(o.get());
}

}  // namespace

ButtonCage::ButtonCage(BoardForPieces& game, int buttonRow, int buttonCol, int cageRow, int cageCol, int chargeColor)
    : m_buttonRow(buttonRow),
      m_buttonCol(buttonCol),
      m_cageRow(cageRow),
      m_cageCol(cageCol),
      m_chargeColor(chargeColor),
      m_gameScript(game.BoardRef()) {
  m_buttonGO = CreateOnCell(&game, "Prefabs/Cage/button", buttonRow, buttonCol);
  m_cageGO = CreateOnCell(&game, "Prefabs/Cage/cage", cageRow, cageCol);
  FindWalls(m_cageGO, m_topGO, m_rightGO, m_bottomGO, m_leftGO);
}

ButtonCage::~ButtonCage() {
  DestroyIfAlive(m_buttonGO);
  DestroyIfAlive(m_cageGO);
}

void ButtonCage::DestroyCage() { DestroyIfAlive(m_buttonGO); }

// The cage goes and the flag is set before the board is looked at, so the cage counts as unlocked
// even when there is no board for the sound and the effects.
void ButtonCage::UnlockCage() {
  DestroyIfAlive(m_cageGO);
  m_cageUnlocked = true;
  if (m_buttonGO)
    if (auto* sprite = m_buttonGO->GetComponent<eng::SpriteRenderer>())
      sprite->material.SetColor("_Color", {0.5f, 0.5f, 0.5f, 1});
  if (!m_gameScript) return;
  if (auto* sounds = AudioManagerIngame::Instance(m_gameScript->engine())) sounds->PlayCageOpen();
  // Neither colour nor cell is compared: each cage without a button opens. The CageOnly entries
  // stay on the board's list with a null m_GO, which is why the loop skips such entries.
  for (const CageOnly* cage : m_gameScript->Pieces().CagesOnly()) {
    if (!cage->m_GO) continue;
    eng::Scene& scene = cage->m_GO->GetScene();
    // The effect is made while the cage still stands, because its position is read from the cage.
    if (eng::GameObject* fx =
            m_gameScript->engine().GetResources().Instantiate(scene, "CageGridFx", cage->m_GO->Position()))
      scene.Destroy(fx, 2.0f);
    DestroyIfAlive(cage->m_GO);
  }
}

CageOnly::CageOnly(BoardForPieces& game, int row, int col, int color)
    : m_row(row), m_col(col), m_color(color), m_gameScript(game.BoardRef()) {
  m_GO = CreateOnCell(&game, "Prefabs/Cage/cage", row, col);
  FindWalls(m_GO, m_topGO, m_rightGO, m_bottomGO, m_leftGO);
}

CageOnly::~CageOnly() { DestroyIfAlive(m_GO); }

}  // namespace lk
