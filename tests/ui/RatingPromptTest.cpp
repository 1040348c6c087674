// The rating prompt exists only where it may be asked: a build without a store page (the
// desktop's services here) removes it at the start even on a level that would ask.
#include <gtest/gtest.h>

#include "app/ScriptObjects.h"
#include "tests/support/GameHarness.h"

namespace lk::test {
namespace {

TEST(RatingPrompt, IsRemovedWithoutAStorePage) {
  GameHarness h(SmallLevel(), Playing(1, 5, 1));
  h.Step(2);
  EXPECT_TRUE(FindNamed(h.engine().scene(), "rate").empty());
}

}  // namespace
}  // namespace lk::test
