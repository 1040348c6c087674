// The stored date-time text and the local dates the game's timers compare.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "progress/DateTimeText.h"
#include "tests/progress/ProgressFixture.h"

namespace lk {
namespace {

using namespace std::chrono;
using test::ProgressTest;

// Checks the conversions between moments, tick counts and the stored text, then the local dates
// built from them. The text holds UTC ticks with a mark for local time, so reading it gives back
// the UTC ticks, and a clock's offset is added only when a local date is asked for. Most tests use
// fixed moments and offsets; the last one asks the system clock and changes the process's TZ
// variable, which is restored at the end of each block.
eng::DeviceClock::TimePoint At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  return sys_days{year{y} / month{m} / day{d}} + hours(hh) + minutes(mm) + seconds(ss);
}

TEST(DateTimeText, MatchesTheKnownExample) {
  EXPECT_EQ(UtcTicks(At(2018, 6, 1)), 636'634'080'000'000'000);
  // The local mark is the top bit of the 64-bit number, so the text is the ticks minus 2^63:
  // 636634080000000000 - 9223372036854775808 = -8586737956854775808.
  EXPECT_EQ(DateTimeText(UtcTicks(At(2018, 6, 1))), "-8586737956854775808");
  EXPECT_EQ(UtcTicks(At(1970, 1, 1)), UNIX_EPOCH_TICKS);
}

TEST(DateTimeText, AnyMomentSince1970IsANegativeNumberOf20CharactersThatReadsBack) {
  const eng::DeviceClock::TimePoint moments[] = {At(1970, 1, 1), At(2000, 2, 29, 12, 34, 56), At(2038, 1, 19, 3, 14, 8),
                                                 At(2099, 12, 31, 23, 59, 59), At(2200, 7, 4)};
  for (auto moment : moments) {
    int64_t ticks = UtcTicks(moment);
    std::string text = DateTimeText(ticks);
    EXPECT_EQ(text.size(), 20u) << text;
    EXPECT_EQ(text[0], '-') << text;
    EXPECT_EQ(UtcTicksFromDateTimeText(text), ticks) << text;
  }
  // Sub-second parts are kept to the tick.
  int64_t ticks = UtcTicks(At(2018, 6, 1) + nanoseconds(123'456'700));
  EXPECT_EQ(ticks % TICKS_PER_SECOND, 1'234'567);
  EXPECT_EQ(UtcTicksFromDateTimeText(DateTimeText(ticks)), ticks);
}

TEST(DateTimeText, TextsThatAreNotAStoredLocalMomentAreRefused) {
  // Bit 62 is the universal mark: 5248320098427387904 is 2^62 plus the ticks of 1 June 2018. The
  // number -1 has every bit set, so both marks are on.
  const char* bad[] = {
      "",
      "abc",
      "636634080000000000",     // plain ticks: no local mark
      "5248320098427387904",    // marked as universal time, not local
      "-1",                     // both marks at once
      "-8586737956854775808 ",  // trailing space
      " -8586737956854775808",  // leading space
      "+8586737956854775808",
      "-99999999999999999999",  // beyond 64 bits
      "-6067993060854775808",   // one tick after the last day of year 9999
      "-8586737956854775808x",
  };
  for (const char* text : bad) EXPECT_EQ(UtcTicksFromDateTimeText(text), std::nullopt) << '"' << text << '"';
  EXPECT_EQ(UtcTicksFromDateTimeText("-6067993060854775809"), 3'155'378'975'999'999'999) << "the last tick of 9999";
}

TEST(DateTimeText, ReadsBackInTheDevicesLocalTime) {
  const int offsets[] = {0, 2 * 3600, -5 * 3600, 5 * 3600 + 1800};
  for (int offset : offsets) {
    eng::FixedDeviceClock clock(At(2018, 6, 1, 10, 30), seconds(offset));
    LocalDateTime now = CurrentLocalDateTime(clock);
    EXPECT_EQ(now.ticks, UtcTicks(At(2018, 6, 1, 10, 30)) + offset * TICKS_PER_SECOND) << offset;
    // The text carries no offset; the clock's own is added on reading, so at +5:30 the stored
    // 10:30 UTC comes back as 16:00.
    auto stored = LocalDateTimeFromText(DateTimeText(UtcTicks(clock.Now())), clock);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, now) << offset;
  }
}

TEST(DateTimeText, ElapsedTimeCountsOnTheLocalCalendar) {
  eng::FixedDeviceClock clock(At(2018, 6, 1, 23, 50), hours(2));
  LocalDateTime before = CurrentLocalDateTime(clock);
  clock.Advance(hours(2) + seconds(30));
  EXPECT_DOUBLE_EQ(ElapsedSeconds(before, CurrentLocalDateTime(clock)), 7230.0);
  clock.Set(At(2018, 6, 1, 23, 0));  // the player set the clock back
  // Going from 23:50 back to 23:00 gives -50 * 60 seconds; the result is not clamped at zero.
  EXPECT_DOUBLE_EQ(ElapsedSeconds(before, CurrentLocalDateTime(clock)), -3000.0);
}

TEST_F(ProgressTest, SaveCurrentDateTimeStoresTheDeviceClockNow) {
  clock.Set(At(2024, 2, 29, 17, 45, 12));
  // At +9 hours the local date is already 1 March, 02:45:12, while the text must still hold the
  // UTC moment of 29 February.
  clock.SetUtcOffset(hours(9));
  progress.SaveCurrentDateTime();
  std::string text = store->GetString("date_time");
  EXPECT_EQ(UtcTicksFromDateTimeText(text), UtcTicks(At(2024, 2, 29, 17, 45, 12)));
  EXPECT_EQ(LocalDateTimeFromText(text, progress.GetDeviceClock()), CurrentLocalDateTime(clock));
}

/// Sets the process's time zone for the life of the object.
class TimeZone {
 public:
  explicit TimeZone(const char* tz) {
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) m_old = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~TimeZone() {
    // An unset TZ and an empty one mean different things to the C library, so a variable that was
    // not there is removed again.
    if (m_old)
      setenv("TZ", m_old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_old;
};

TEST(SystemDeviceClock, UsesTheDevicesTimeZoneRules) {
  const eng::DeviceClock& system = eng::DeviceClock::System();
  {
    TimeZone zone("UTC0");
    EXPECT_EQ(system.UtcOffset(At(2018, 6, 1)), seconds(0));
  }
  {
    TimeZone zone("<+0530>-5:30");  // POSIX writes zones east of Greenwich with a minus sign
    EXPECT_EQ(system.UtcOffset(At(2018, 6, 1)), seconds(5 * 3600 + 1800));
  }
  {
    // Summer time runs from the last Sunday of March to the last Sunday of October, so the offset
    // must follow the moment asked about, not today's date.
    TimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(system.UtcOffset(At(2018, 1, 15)), hours(1));
    EXPECT_EQ(system.UtcOffset(At(2018, 7, 15)), hours(2)) << "daylight saving counts";
    auto text = DateTimeText(UtcTicks(At(2018, 7, 15, 12)));
    EXPECT_EQ(LocalDateTimeFromText(text, system)->ticks, UtcTicks(At(2018, 7, 15, 14)));
  }
}

}  // namespace
}  // namespace lk
