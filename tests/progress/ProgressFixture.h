// A GameProgress over a memory store and a device clock fixed at 2018-06-01 00:00 UTC.
#pragma once

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/DeviceClock.h"
#include "engine/prefs/PreferenceStore.h"
#include "progress/GameProgress.h"

namespace lk::test {

inline eng::DeviceClock::TimePoint June1st2018() {
  using namespace std::chrono;
  return sys_days{year{2018} / June / 1};
}

class ProgressTest : public ::testing::Test {
 protected:
  std::unique_ptr<eng::PreferenceStore> store = eng::OpenMemoryStore();
  eng::FixedDeviceClock clock{June1st2018()};
  GameProgress progress{*store, clock};
};

}  // namespace lk::test
