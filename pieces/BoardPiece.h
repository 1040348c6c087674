// The common shape of a board piece: a plain object owned by the board controller's lists, with
// its kind, its cell and the one scene object it owns (made from a template and placed on its
// cell). Destroying the piece destroys its scene object.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class Game;

class BoardPiece {
 public:
  /// Creates the template in the controller's scene and puts it on (row, col).
  BoardPiece(Game& game, int type, int row, int col, const std::string& templatePath);
  virtual ~BoardPiece();
  BoardPiece(const BoardPiece&) = delete;
  BoardPiece& operator=(const BoardPiece&) = delete;

  int m_type;
  int m_row;
  int m_col;
  eng::Ref<eng::GameObject> m_GO;
  Game* m_gameScript = nullptr;

  /// Destroys the scene object now (the piece stays in its list until the scene ends).
  void DestroyObject();
  /// Destroys the scene object after a delay.
  void DestroyObject(float delaySeconds);
};

}  // namespace lk
