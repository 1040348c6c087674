// Game time: advanced once per frame by the engine; game logic never reads the wall clock.
#pragma once

#include <cstdint>

namespace eng {

class Clock {
 public:
  /// Seconds of game time at the start of the current frame.
  double Time() const { return m_time; }
  /// Seconds between the previous frame and this one (already clamped by the backend).
  float DeltaTime() const { return m_deltaTime; }
  /// Frames started since the engine began, the current one included.
  int64_t FrameCount() const { return m_frameCount; }
  /// Frame rate the game asks for (the window backend paces to it).
  int TargetFrameRate() const { return m_targetFrameRate; }
  void SetTargetFrameRate(int fps) { m_targetFrameRate = fps; }

  void Advance(float dt) {
    m_deltaTime = dt;
    m_time += dt;
    ++m_frameCount;
  }
  /// Game time passes with no frame: the frames slept through, in which nothing changed.
  void Pass(double seconds) { m_time += seconds; }

 private:
  double m_time = 0;
  float m_deltaTime = 0;
  int64_t m_frameCount = 0;
  int m_targetFrameRate = 60;
};

}  // namespace eng
