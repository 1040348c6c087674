// Dates and times as the progress store keeps them ("date_time"): ticks of 100 ns since
// 0001-01-01 00:00:00. The stored text is the universal-time tick count with bit 63 set, which
// marks a value taken from a local time, written as a signed decimal number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DeviceClock.h"

namespace lk {

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
/// Ticks from 0001-01-01 00:00:00 to 1970-01-01 00:00:00.
constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

/// A moment as the device's calendar shows it (local time), in ticks.
struct LocalDateTime {
  int64_t ticks = 0;
  auto operator<=>(const LocalDateTime&) const = default;
};

/// Universal time of a moment, in ticks.
int64_t UtcTicks(eng::DeviceClock::TimePoint moment);
/// The device's local date and time now.
LocalDateTime CurrentLocalDateTime(const eng::DeviceClock& clock);
/// Seconds from `from` to `to` on the local calendar; negative when the clock was set back.
double ElapsedSeconds(LocalDateTime from, LocalDateTime to);

/// The stored text of a moment given in universal-time ticks.
std::string DateTimeText(int64_t utcTicks);
/// The universal-time ticks of a stored text; nullopt when the text is not such a value.
std::optional<int64_t> UtcTicksFromDateTimeText(std::string_view text);
/// A stored text as the local date and time of the device's time zone; nullopt when malformed.
std::optional<LocalDateTime> LocalDateTimeFromText(std::string_view text, const eng::DeviceClock& clock);

}  // namespace lk
