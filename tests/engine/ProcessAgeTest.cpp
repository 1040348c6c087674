// The process's age, which start-up figures count from: in milliseconds, from before the test
// began, and moving on with the wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/ProcessAge.h"

namespace {

TEST(ProcessAge, CountsMillisecondsFromTheProcessStart) {
  const auto started = std::chrono::steady_clock::now();
  const std::optional<double> before = eng::ProcessAgeMs();
#if defined(__linux__)
  ASSERT_TRUE(before.has_value());
#else
  if (!before) GTEST_SKIP() << "this system does not say when the process started";
#endif
  EXPECT_GT(*before, 0.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  const double slept = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  const std::optional<double> after = eng::ProcessAgeMs();
  ASSERT_TRUE(after.has_value());
  // The start is known to a clock tick, so the age is never under the truth: it grew at least by
  // the time slept, and is older than what this test has been running.
  EXPECT_GE(*after - *before, slept - 1.0);
  EXPECT_GE(*after, slept);
}

}  // namespace
