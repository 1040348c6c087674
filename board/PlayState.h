// Where the play of a level stands: its state, the taps of this attempt, whether a charge is on its
// way, the push each charge was last given and the cell beyond it. The board owns it; everyone
// else reads it through Play() and changes it through the board's operations.
#pragma once

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace lk {

enum class GameState { INITIALIZING = 0, PLAYING = 1, LOST = 2, WON = 3, CHARGING = 4, TUTORIAL_POPUP = 5 };

class PlayState {
 public:
  GameState State() const { return m_state; }
  /// Won or lost: nothing on the board plays any more.
  bool IsOver() const { return m_state == GameState::WON || m_state == GameState::LOST; }
  void SetState(GameState state) { m_state = state; }

  /// A charge is gliding between two cells (taps wait for it).
  bool Moving() const { return m_moving; }
  void SetMoving(bool moving) { m_moving = moving; }

  /// The level is played again with its hints shown (enemies spare the charges).
  bool HintsMode() const { return m_hintsMode; }
  void EnterHintsMode() { m_hintsMode = true; }

  /// A battery tap has been accepted since this was last cleared (the hint button and the level
  /// checker ask).
  bool TapTaken() const { return m_tapTaken; }
  void ClearTapTaken() { m_tapTaken = false; }
  /// Battery taps the board has accepted in this attempt (replays use it to see a refused tap).
  int TapsAccepted() const { return m_tapsAccepted; }
  void AcceptTap() {
    m_tapTaken = true;
    ++m_tapsAccepted;
  }
  /// Taps played in hint mode on a tutorial level.
  int HintTapCount() const { return m_hintTapCount; }
  void CountHintTap() { ++m_hintTapCount; }

  /// A person cannot see a charge's animation blend between two states, during which the board
  /// refuses taps: a tap refused only for that is kept (with the time it came) and played as soon
  /// as the blend ends, unless that takes longer than the kept-tap limit.
  bool HasKeptTap() const { return static_cast<bool>(m_keptTapBattery); }
  double KeptTapTime() const { return m_keptTapTime; }
  void KeepTap(eng::Ref<eng::GameObject> battery, double time) {
    m_keptTapBattery = std::move(battery);
    m_keptTapTime = time;
  }
  /// The kept tap's battery, which is no longer kept.
  eng::Ref<eng::GameObject> TakeKeptTap() { return std::exchange(m_keptTapBattery, {}); }

  /// The push direction last given to a charge: (±1, 0) along rows, (0, ±1) along columns.
  eng::Vec2 PushDirection(int color) const { return color == 1 ? m_redPush : m_bluePush; }
  void SetPushDirection(int color, eng::Vec2 direction) { (color == 1 ? m_redPush : m_bluePush) = direction; }
  /// The cell one push beyond (row, col) for the charge of this colour (x = column, y = row).
  eng::Vec2 GetAdjacentCellFromPush(int color, int row, int col) const {
    const eng::Vec2 push = PushDirection(color);
    return {col + push.x, row + push.y};
  }

  /// The current push took a node off the string (its recording waits for the string to settle).
  bool NodeDisconnected() const { return m_nodeDisconnected; }
  void SetNodeDisconnected(bool disconnected) { m_nodeDisconnected = disconnected; }

 private:
  GameState m_state = GameState::INITIALIZING;
  bool m_moving = false;
  bool m_hintsMode = false;
  bool m_tapTaken = false;
  int m_tapsAccepted = 0;
  int m_hintTapCount = 0;
  eng::Ref<eng::GameObject> m_keptTapBattery;
  double m_keptTapTime = 0;
  eng::Vec2 m_redPush{0, 0};
  eng::Vec2 m_bluePush{0, 0};
  bool m_nodeDisconnected = false;
};

}  // namespace lk
