// Scripted pointer gestures for headless runs: taps and drags become the same pointer events a
// window would report, each given to the input in the frame it is due.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Input;

class PointerScript {
 public:
  /// A tap at a window pixel (origin top left, y down): down in frame `earliest` (or as soon
  /// as the finger's earlier gestures are over), up `heldFrames` frames later (0: down and up
  /// before the same frame, as a quick mouse click between two frames).
  void Tap(int64_t earliest, Vec2 at, int fingerId, int heldFrames = 1);
  /// Down at `from`, then `steps` moves of equal length ending at `to`, then up one frame later.
  void Drag(int64_t earliest, Vec2 from, Vec2 to, int steps, int fingerId);
  /// Gives the input every event due in this frame or before.
  void Feed(int64_t frame, Input& input);
  bool Pending() const { return !m_events.empty(); }

 private:
  enum class Kind { Down, Move, Up };
  struct Event {
    int64_t frame;
    Kind kind;
    int fingerId;
    Vec2 at;
  };
  /// The first frame a new gesture of this finger may use.
  int64_t StartFrame(int64_t earliest, int fingerId) const;
  void Add(Event event);

  std::vector<Event> m_events;  ///< by frame, then in the order they were added
  std::map<int, int64_t> m_fingerBusyUntil;
};

}  // namespace eng
