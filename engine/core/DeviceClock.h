// The device's calendar clock: the wall time and the local time zone, for the few game rules that
// count real time (the free-spin timer, the daily reward). Game code reads the wall clock only
// through this interface, so tests and headless runs can hand it a fixed clock.
#pragma once

#include <chrono>

namespace eng {

class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~DeviceClock() = default;
  /// The current moment.
  virtual TimePoint Now() const = 0;
  /// How far local time is ahead of universal time at that moment (daylight saving included).
  virtual std::chrono::seconds UtcOffset(TimePoint moment) const = 0;

  /// The device's own clock and time zone.
  static const DeviceClock& System();
};

/// A clock that shows the moment it was set to, in a time zone with a constant offset.
class FixedDeviceClock final : public DeviceClock {
 public:
  explicit FixedDeviceClock(TimePoint now, std::chrono::seconds utcOffset = {}) : m_now(now), m_utcOffset(utcOffset) {}

  TimePoint Now() const override { return m_now; }
  std::chrono::seconds UtcOffset(TimePoint) const override { return m_utcOffset; }

  void Set(TimePoint now) { m_now = now; }
  void Advance(std::chrono::system_clock::duration by) { m_now += by; }
  void SetUtcOffset(std::chrono::seconds offset) { m_utcOffset = offset; }

 private:
  TimePoint m_now;
  std::chrono::seconds m_utcOffset;
};

}  // namespace eng
