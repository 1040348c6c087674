// Touch input with phases. The mouse acts as one finger (id 0); Escape is the device back key.
// Backends push raw pointer and key events; the engine turns them into this frame's state.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  /// Screen pixels, origin at the bottom left (y up), like scene space.
  Vec2 position;
  TouchPhase phase = TouchPhase::Began;
};

enum class Key {
  Back,
  Up,
  Down,
  Left,
  Right,
  Delete,
  Return,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  W,
  A,
  S,
  D,
  Backspace,
  Z,
  Y,
  Ctrl,   ///< either Control key
  Shift,  ///< either Shift key
  Count
};

/// Every touch shows its phases one frame after another: Began in the frame its finger went
/// down, then Moved or Stationary while it stays, and Ended (or Canceled) in the frame it lifts.
/// A finger that goes down and up between two frames (a mouse click, a touchpad's tap-to-click,
/// a quick tap on a phone) is no exception: its touch is Began in one frame and Ended in the next,
/// the release held back a frame, so that a reader of Began and a reader of Ended each see it as
/// they would a slow tap. Likewise a press that follows a release in the same frame waits for the
/// next one. A touch is never Began and Ended in the same frame.
class Input {
 public:
  // Events from a backend (screen pixels with y down, as windows report them).
  void PointerDown(int fingerId, float x, float y);
  void PointerMove(int fingerId, float x, float y);
  void PointerUp(int fingerId, float x, float y);
  void KeyDown(Key key);
  void KeyUp(Key key);
  /// The system repeats a held key (its typing rate).
  void KeyRepeat(Key key);
  void SetScreenHeight(int h) { m_screenHeight = h; }

  /// Called at the start of a frame: the events since the last frame become its state.
  void BeginFrame();

  int TouchCount() const { return static_cast<int>(m_touches.size()); }
  const Touch& GetTouch(int i) const { return m_touches[i]; }
  /// True in the frame a key went down.
  bool GetKeyDown(Key key) const { return m_keyDown[static_cast<int>(key)]; }
  bool GetKey(Key key) const { return m_keyHeld[static_cast<int>(key)]; }
  /// True in the frame a key went down and in each frame the system repeats it while it is held.
  bool GetKeyTyped(Key key) const { return m_keyDown[static_cast<int>(key)] || m_keyRepeated[static_cast<int>(key)]; }
  /// No finger or key is down, none went up this frame and no event waits for a frame.
  bool Quiet() const;

 private:
  struct Event {
    enum Kind { Down, Move, Up } kind;
    int fingerId;
    Vec2 position;
  };
  Vec2 ToScreen(float x, float y) const { return {x, static_cast<float>(m_screenHeight) - y}; }

  std::vector<Event> m_events;
  /// Events put off to the next frame (see the class comment).
  std::vector<Event> m_heldBack;
  std::vector<Touch> m_touches;
  std::vector<Key> m_keyEvents;
  std::vector<Key> m_keyUpEvents;
  std::vector<Key> m_keyRepeatEvents;
  bool m_keyRepeated[static_cast<int>(Key::Count)] = {};
  bool m_keyDown[static_cast<int>(Key::Count)] = {};
  bool m_keyHeld[static_cast<int>(Key::Count)] = {};
  int m_screenHeight = 1920;
};

}  // namespace eng
