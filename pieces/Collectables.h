// Collectables: stars, invisible coins, volts and mementos lying on cells. A charge that comes
// close enough picks one up: a star counts towards the level's result, a coin or volts are kept
// for good per level and objective, and a memento (one of ten photos) is kept for good per level
// and pops up as a card until the player taps it away.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "pieces/BoardPiece.h"

namespace eng {
class Animator;
}

namespace lk {

enum class CollectableType { COLLECTABLE_COLORED = 0 };

class CollectableBase : public BoardPiece {
 public:
  CollectableBase(BoardForPieces& game, CollectableType type, int row, int col, const std::string& templatePath);
  /// The per-frame check; the base has nothing to check.
  virtual void Update() {}

  /// Its number within the level, in creation order from 1.
  int m_ID = 0;
  /// It looks for a charge on frames whose counter is a multiple of this.
  int m_frequency = 4;
};

class CollectableColored : public CollectableBase {
 public:
  /// The colour codes: 1 red star, 2 blue star, 3 general star, 4 invisible coin, 5 volts, 6 to 15 mementos.
  CollectableColored(BoardForPieces& game, int row, int col, int color, int points);
  static std::string TemplateFor(int color);
  bool IsStar() const { return m_color >= 1 && m_color <= 3; }
  bool IsMemento() const { return m_color >= 6 && m_color <= 15; }
  /// The memento's photo number, 1 to 10.
  int MementoNumber() const { return m_color - 5; }

  void Update() override;
  /// True when a charge that may take it is close enough; that charge spins.
  bool CheckColorAndCollisionWithCharges();
  /// Lets the star's sparkle go on where it was, then destroys the collectable.
  void RemoveCollectable();
  /// Destroys the object and takes the collectable out of the controller's list (which deletes it).
  void DestroyCollectable();
  /// Closes the memento card: it shrinks away and is destroyed 2 s later.
  void RemoveMemento();
  /// One of the star's three idle flourishes, at random.
  // Looks only (its animator plays; the piece stays as it is on the board), so the pieces that
  // stage the board may call them through its const view.
  void TryAnimateIdle() const;
  void TriggerIntroAnim() const;
  /// A coin, volts or memento whose collected flag is set for the current level (and objective).
  bool IsAlreadyCollected() const;

  int m_color;
  int m_points;
  eng::Ref<eng::Animator> m_anim;
  eng::Ref<eng::GameObject> m_starPick_FX;
  bool m_pickedAlready = false;

 private:
  /// The effect of the pick-up by kind; a removed collectable is deleted on return.
  void PickUp();
  void SetTrigger(const std::string& trigger) const;
  /// A pick effect made 0.6 above the collectable, gone after 2 s.
  void ShowPickEffect(const std::string& templatePath);
};

}  // namespace lk
