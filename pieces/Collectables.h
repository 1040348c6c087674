// Collectables: stars, invisible coins, volts and mementos lying on cells. This file keeps what
// the level file says about each one and numbers them in creation order.
#pragma once

#include "pieces/BoardPiece.h"

namespace lk {

enum class CollectableType { COLLECTABLE_COLORED = 0 };

class CollectableBase : public BoardPiece {
 public:
  /// Collectables created in the current level; reset to 0 before a level loads.
  static int m_totalCount;
  CollectableBase(CollectableType type, int row, int col, const std::string& templatePath);
  virtual void Update() {}
  int m_ID = 0;
};

class CollectableColored : public CollectableBase {
 public:
  /// The colour codes: 1 red star, 2 blue star, 3 general star, 4 invisible coin, 5 volts, 6 to 15 mementos.
  CollectableColored(int row, int col, int color, int points);
  static std::string TemplateFor(int color);
  bool IsMemento() const { return m_color >= 6 && m_color <= 15; }
  int m_color;
  int m_points;
};

}  // namespace lk
