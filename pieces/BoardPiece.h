// The common shape of a board piece: a plain object owned by the board controller's lists, with
// its kind, its cell and the one scene object it owns (made from a template and placed on its
// cell). A piece leaves the board as the engine's objects do: it is marked removed (handles to it
// read null at once), taken off its list and its memory goes in the frame's flush, so a piece may
// take itself off the board from inside one of its own calls.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace lk {

class BoardForPieces;

class BoardPiece : public std::enable_shared_from_this<BoardPiece> {
 public:
  /// Creates the template in the controller's scene and puts it on (row, col).
  BoardPiece(BoardForPieces& game, int type, int row, int col, const std::string& templatePath);
  virtual ~BoardPiece();
  BoardPiece(const BoardPiece&) = delete;
  BoardPiece& operator=(const BoardPiece&) = delete;

  int m_type;
  int m_row;
  int m_col;
  eng::Ref<eng::GameObject> m_GO;
  eng::Ref<BoardForPieces> m_gameScript;

  /// A handle to this piece as one of its kinds; it reads null once the piece has left the board.
  template <class Piece>
  eng::Ref<Piece> RefAs() {
    return eng::Ref<Piece>(std::dynamic_pointer_cast<Piece>(shared_from_this()));
  }
  /// False once the piece has left the board (what eng::Ref tests).
  bool IsAlive() const { return !m_removed; }
  /// Takes the piece off the board: marks it removed, destroys its scene object and takes it off
  /// its list at once; its memory goes in the frame's flush.
  template <class Piece>
  void RemoveFrom(std::vector<std::shared_ptr<Piece>>& list) {
    m_removed = true;
    DestroyObject();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    ReleaseAtFlush(std::move(*it));
    list.erase(it);
  }

  /// Destroys the scene object now (the piece stays in its list until the scene ends).
  void DestroyObject();
  /// Destroys the scene object after a delay.
  void DestroyObject(float delaySeconds);

 private:
  void ReleaseAtFlush(std::shared_ptr<void> memory);

  /// Raw, and sound: the scene outlives every piece (the board lets its pieces go in its OnDestroy).
  eng::Scene* m_scene;
  bool m_removed = false;
};

}  // namespace lk
