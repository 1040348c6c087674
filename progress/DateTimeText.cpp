// Conversions between device-clock moments, local dates and the stored date-time text.
#include "progress/DateTimeText.h"

#include <algorithm>
#include <charconv>

namespace lk {

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;

// Bits 62 and 63 hold the kind and the low 62 bits the ticks. MAX_TICKS lies below 2^62, so a
// valid count never reaches the kind bits.
constexpr uint64_t KIND_MASK = uint64_t{3} << 62;
constexpr uint64_t LOCAL_KIND = uint64_t{1} << 63;
/// 9999-12-31 23:59:59.9999999, the last moment the tick count can name.
constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999;
/// The device clock's time points cover a few centuries around 1970; time-zone look-ups for
/// moments outside that span use its edge.
constexpr int64_t ZONE_LOOKUP_LIMIT_SECONDS = int64_t{1} << 33;

std::chrono::seconds UtcOffsetAt(int64_t utcTicks, const eng::DeviceClock& clock) {
  // 2^33 seconds is about 272 years either side of 1970, inside the roughly 292 years of a signed
  // 64-bit nanosecond count, so a far date cannot overflow such a clock in the cast.
  int64_t seconds = std::clamp((utcTicks - UNIX_EPOCH_TICKS) / TICKS_PER_SECOND, -ZONE_LOOKUP_LIMIT_SECONDS,
                               ZONE_LOOKUP_LIMIT_SECONDS);
  eng::DeviceClock::TimePoint moment(
      std::chrono::duration_cast<eng::DeviceClock::TimePoint::duration>(std::chrono::seconds(seconds)));
  return clock.UtcOffset(moment);
}

}  // namespace

int64_t UtcTicks(eng::DeviceClock::TimePoint moment) {
  return UNIX_EPOCH_TICKS + std::chrono::floor<Ticks>(moment.time_since_epoch()).count();
}

LocalDateTime CurrentLocalDateTime(const eng::DeviceClock& clock) {
  eng::DeviceClock::TimePoint now = clock.Now();
  return {UtcTicks(now) + clock.UtcOffset(now).count() * TICKS_PER_SECOND};
}

double ElapsedSeconds(LocalDateTime from, LocalDateTime to) {
  return static_cast<double>(to.ticks - from.ticks) / TICKS_PER_SECOND;
}

std::string DateTimeText(int64_t utcTicks) {
  // Bit 63 makes the signed number negative: the 1970 epoch is written as -8602016068854775808.
  return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(utcTicks) | LOCAL_KIND));
}

std::optional<int64_t> UtcTicksFromDateTimeText(std::string_view text) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing stops at the first character that does not fit, so the end is compared too; "-12x" and
  // an empty text are both refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  auto bits = static_cast<uint64_t>(value);
  // A plain count such as 5 has neither kind bit and -1 has both; each is refused.
  if ((bits & KIND_MASK) != LOCAL_KIND) return std::nullopt;
  auto ticks = static_cast<int64_t>(bits & ~KIND_MASK);
  if (ticks > MAX_TICKS) return std::nullopt;
  return ticks;
}

std::optional<LocalDateTime> LocalDateTimeFromText(std::string_view text, const eng::DeviceClock& clock) {
  std::optional<int64_t> utcTicks = UtcTicksFromDateTimeText(text);
  if (!utcTicks) return std::nullopt;
  // The offset is looked up for the stored moment, not for now, so a summer date read in winter
  // keeps its summer offset.
  return LocalDateTime{*utcTicks + UtcOffsetAt(*utcTicks, clock).count() * TICKS_PER_SECOND};
}

}  // namespace lk
