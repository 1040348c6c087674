/*
 * Puts an empty scene object on the cell of a piece that has none; the piece's row, column and
 * controller must be set beforehand.
 */
#include "pieces/PieceStandIn.h"

#include "board/BoardForPieces.h"
#include "engine/core/Scene.h"
#include "pieces/BoardPiece.h"

namespace lk {

void EnsureStandInObject(BoardPiece& piece, const char* name) {
  if (piece.m_GO || !piece.m_gameScript) return;
  BoardForPieces& game = *piece.m_gameScript;
  eng::GameObject* object = game.scene().CreateObject(name);
  object->SetPosition(game.GetPosFromRowCol(piece.m_row, piece.m_col));
  piece.m_GO = object->Self();
}

}  // namespace lk
