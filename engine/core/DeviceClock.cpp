// The device's own calendar clock, read through the C library's local-time rules.
#include "engine/core/DeviceClock.h"

#include <ctime>

namespace eng {

namespace {

class SystemDeviceClock final : public DeviceClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }

  std::chrono::seconds UtcOffset(TimePoint moment) const override {
    std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    return std::chrono::seconds(local.tm_gmtoff);
  }
};

}  // namespace

const DeviceClock& DeviceClock::System() {
  static const SystemDeviceClock clock;
  return clock;
}

}  // namespace eng
