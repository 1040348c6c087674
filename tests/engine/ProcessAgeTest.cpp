// The process's age, which start-up figures count from: in milliseconds, from before the test
// began, and moving on with the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/ProcessAge.h"

namespace {

/// When this test program's own code began (its globals are made before main).
const auto kLoaded = std::chrono::steady_clock::now();

double MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

TEST(ProcessAge, CountsMillisecondsFromTheProcessStart) {
  const std::optional<double> before = eng::ProcessAgeMs();
#if defined(__linux__)
  ASSERT_TRUE(before.has_value());
#else
  if (!before) GTEST_SKIP() << "this system does not say when the process started";
#endif
  EXPECT_GT(*before, 0.0);
  // Read before the stretch begins and after it ends, the two ages lie at least that far apart.
  const auto started = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  const double slept = MsSince(started);
  const double running = MsSince(kLoaded);
  const std::optional<double> after = eng::ProcessAgeMs();
  ASSERT_TRUE(after.has_value());
  EXPECT_GE(*after - *before, slept - 0.01);
  // Older than its own code has run (the libraries were loaded first), and not by minutes: a
  // start read in the wrong unit is off by about the system's uptime.
  EXPECT_GE(*after, running);
  EXPECT_LT(*after, running + 60'000.0);
}

}  // namespace
