// Turning queued pointer and key events into the touches and keys of one frame.
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

void Input::PointerDown(int fingerId, float x, float y) { m_events.push_back({Event::Down, fingerId, ToScreen(x, y)}); }
void Input::PointerMove(int fingerId, float x, float y) { m_events.push_back({Event::Move, fingerId, ToScreen(x, y)}); }
void Input::PointerUp(int fingerId, float x, float y) { m_events.push_back({Event::Up, fingerId, ToScreen(x, y)}); }
void Input::KeyDown(Key key) { m_keyEvents.push_back(key); }
void Input::KeyUp(Key key) { m_keyUpEvents.push_back(key); }

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the others are stationary until an event says more.
  std::erase_if(m_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : m_touches) t.phase = TouchPhase::Stationary;

  // A finger that goes down and up between two frames still shows as one tap: it reports
  // Ended this frame (it went down in an earlier one as far as the game can tell).
  for (const auto& e : m_events) {
    auto it = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    switch (e.kind) {
      case Event::Down:
        if (it == m_touches.end())
          m_touches.push_back({e.fingerId, e.position, TouchPhase::Began});
        else
          *it = {e.fingerId, e.position, TouchPhase::Began};
        break;
      case Event::Move:
        if (it != m_touches.end()) {
          it->position = e.position;
          if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
        break;
      case Event::Up:
        if (it != m_touches.end()) {
          it->position = e.position;
          it->phase = TouchPhase::Ended;
        }
        break;
    }
  }
  m_events.clear();

  std::fill(std::begin(m_keyDown), std::end(m_keyDown), false);
  for (Key k : m_keyEvents) {
    if (!m_keyHeld[static_cast<int>(k)]) m_keyDown[static_cast<int>(k)] = true;
    m_keyHeld[static_cast<int>(k)] = true;
  }
  for (Key k : m_keyUpEvents) m_keyHeld[static_cast<int>(k)] = false;
  m_keyEvents.clear();
  m_keyUpEvents.clear();
}

}  // namespace eng
