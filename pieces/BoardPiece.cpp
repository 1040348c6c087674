/*
 * Ties a scene object to the life of a board piece: the constructor instantiates the template at
 * the cell's position and the destructor destroys it. m_GO stays empty if nothing could be
 * instantiated, so it is tested before use.
 */
#include "pieces/BoardPiece.h"

#include "board/BoardForPieces.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"

namespace lk {

BoardPiece::BoardPiece(BoardForPieces& game, int type, int row, int col, const std::string& templatePath)
    : m_type(type), m_row(row), m_col(col), m_gameScript(game.BoardRef()), m_scene(&game.scene()) {
  eng::Scene& scene = m_gameScript->scene();
  eng::Vec3 position = m_gameScript->GetPosFromRowCol(row, col);
  if (eng::GameObject* object = m_gameScript->engine().GetResources().Instantiate(scene, templatePath, position))
    m_GO = object->Self();
}

BoardPiece::~BoardPiece() { DestroyObject(); }

void BoardPiece::DestroyObject() {
  if (m_GO) m_GO->GetScene().Destroy(m_GO.get());
}

// Goes through the scene pointer kept since construction, so it needs neither the board nor m_GO,
// but the scene must outlive the piece.
void BoardPiece::ReleaseAtFlush(std::shared_ptr<void> memory) { m_scene->ReleaseAtFlush(std::move(memory)); }

// Deleting the piece before the delay has passed still asks for destruction without delay.
void BoardPiece::DestroyObject(float delaySeconds) {
  if (m_GO) m_GO->GetScene().Destroy(m_GO.get(), delaySeconds);
}

}  // namespace lk
