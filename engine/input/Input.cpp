// Turning queued pointer and key events into the touches and keys of one frame.
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

void Input::PointerDown(int fingerId, float x, float y) { m_events.push_back({Event::Down, fingerId, ToScreen(x, y)}); }
void Input::PointerMove(int fingerId, float x, float y) { m_events.push_back({Event::Move, fingerId, ToScreen(x, y)}); }
void Input::PointerUp(int fingerId, float x, float y) { m_events.push_back({Event::Up, fingerId, ToScreen(x, y)}); }
void Input::KeyDown(Key key) { m_keyEvents.push_back(key); }
void Input::KeyUp(Key key) { m_keyUpEvents.push_back(key); }
void Input::KeyRepeat(Key key) { m_keyRepeatEvents.push_back(key); }

void Input::BeginFrame() {
  // Touches that ended last frame are gone; the others are stationary until an event says more.
  std::erase_if(m_touches,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : m_touches) t.phase = TouchPhase::Stationary;

  // Events held back last frame come first, in their order, then the new ones.
  std::vector<Event> events = std::move(m_heldBack);
  m_heldBack.clear();
  events.insert(events.end(), m_events.begin(), m_events.end());
  m_events.clear();

  std::vector<int> fingersHeldBack;
  for (const auto& e : events) {
    // Once a finger's events are held back, all its later ones wait too, so they stay in order.
    if (std::find(fingersHeldBack.begin(), fingersHeldBack.end(), e.fingerId) != fingersHeldBack.end()) {
      m_heldBack.push_back(e);
      continue;
    }
    auto it =
        std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    // A touch shows one beginning or one end per frame: a release right after this frame's press,
    // or anything after this frame's release, waits for the next frame.
    bool beganNow = it != m_touches.end() && it->phase == TouchPhase::Began;
    bool endedNow = it != m_touches.end() && (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled);
    if ((beganNow && e.kind == Event::Up) || endedNow) {
      fingersHeldBack.push_back(e.fingerId);
      m_heldBack.push_back(e);
      continue;
    }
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

  std::fill(std::begin(m_keyDown), std::end(m_keyDown), false);
  for (Key k : m_keyEvents) {
    if (!m_keyHeld[static_cast<int>(k)]) m_keyDown[static_cast<int>(k)] = true;
    m_keyHeld[static_cast<int>(k)] = true;
  }
  for (Key k : m_keyUpEvents) m_keyHeld[static_cast<int>(k)] = false;
  std::fill(std::begin(m_keyRepeated), std::end(m_keyRepeated), false);
  for (Key k : m_keyRepeatEvents)
    if (m_keyHeld[static_cast<int>(k)]) m_keyRepeated[static_cast<int>(k)] = true;
  m_keyEvents.clear();
  m_keyUpEvents.clear();
  m_keyRepeatEvents.clear();
}

bool Input::Quiet() const {
  auto none = [](const bool(&keys)[static_cast<int>(Key::Count)]) {
    return std::none_of(std::begin(keys), std::end(keys), [](bool k) { return k; });
  };
  return m_touches.empty() && m_events.empty() && m_heldBack.empty() && m_keyEvents.empty() && m_keyUpEvents.empty() &&
         m_keyRepeatEvents.empty() && none(m_keyDown) && none(m_keyHeld) && none(m_keyRepeated);
}

}  // namespace eng
