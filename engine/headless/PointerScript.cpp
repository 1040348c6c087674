/*
 * Turns gestures into pointer events with a frame number, kept in one sorted list, and hands them
 * to the input as their frames come. A gesture asks for the first frame its finger is free, then
 * adds its events, and each one added extends the time the finger is busy.
 */
#include "engine/headless/PointerScript.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace eng {

int64_t PointerScript::StartFrame(int64_t earliest, int fingerId) const {
  // A finger busy until frame 12 starts at 13 when asked for 10, and at 20 when asked for 20.
  auto it = m_fingerBusyUntil.find(fingerId);
  return it == m_fingerBusyUntil.end() ? earliest : std::max(earliest, it->second + 1);
}

void PointerScript::Add(Event event) {
  // Inserting after the events of the same frame keeps Down ahead of Up when a tap is held for 0
  // frames.
  auto at = std::upper_bound(m_events.begin(), m_events.end(), event.frame,
                             [](int64_t frame, const Event& e) { return frame < e.frame; });
  m_events.insert(at, event);
  int64_t& busy = m_fingerBusyUntil[event.fingerId];
  busy = std::max(busy, event.frame);
}

void PointerScript::Tap(int64_t earliest, Vec2 at, int fingerId, int heldFrames) {
  int64_t start = StartFrame(earliest, fingerId);
  Add({start, Kind::Down, fingerId, at});
  Add({start + std::max(heldFrames, 0), Kind::Up, fingerId, at});
}

void PointerScript::Drag(int64_t earliest, Vec2 from, Vec2 to, int steps, int fingerId) {
  int64_t start = StartFrame(earliest, fingerId);
  steps = std::max(steps, 1);
  Add({start, Kind::Down, fingerId, from});
  // From frame 10 with 4 steps: down at 10, moves at 11 to 14, up at 15.
  for (int i = 1; i <= steps; ++i)
    Add({start + i, Kind::Move, fingerId, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps))});
  Add({start + steps + 1, Kind::Up, fingerId, to});
}

void PointerScript::Feed(int64_t frame, Input& input) {
  auto due = std::find_if(m_events.begin(), m_events.end(), [&](const Event& e) { return e.frame > frame; });
  for (auto it = m_events.begin(); it != due; ++it) {
    switch (it->kind) {
      case Kind::Down: input.PointerDown(it->fingerId, it->at.x, it->at.y); break;
      case Kind::Move: input.PointerMove(it->fingerId, it->at.x, it->at.y); break;
      case Kind::Up: input.PointerUp(it->fingerId, it->at.x, it->at.y); break;
    }
  }
  m_events.erase(m_events.begin(), due);
}

}  // namespace eng
