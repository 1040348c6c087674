// Quotients found by stepping against the divisions they stand for, over the numbers a triangle's
// texture coordinates reach (areas of up to twice 16384², numerators of up to the area times a
// picture's width, steps of either sign larger and smaller than the divisor).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "engine/sdl/FloorSteps.h"

namespace lk::test {
namespace {

TEST(FloorSteps, RoundsDownOnBothSidesOfZero) {
  struct Case {
    int64_t n, d, floor, ceil;
  };
  const Case cases[] = {{7, 2, 3, 4}, {-7, 2, -4, -3}, {6, 3, 2, 2}, {-6, 3, -2, -2}, {0, 5, 0, 0}, {-1, 5, -1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(eng::FloorDivide(c.n, c.d), c.floor) << c.n << " / " << c.d;
    EXPECT_EQ(eng::CeilDivide(c.n, c.d), c.ceil) << c.n << " / " << c.d;
  }
}

TEST(FloorSteps, EveryStepIsTheDivisionItStandsFor) {
  struct Range {
    const char* name;
    int64_t largestDivisor, largestStart, largestStep;
  };
  const Range ranges[] = {
      {"small triangles", 64, 64 * 40, 200},
      {"steps below the divisor (a picture stretched)", int64_t{1} << 20, int64_t{1} << 30, 1000},
      {"steps above the divisor (a picture shrunk)", 5000, int64_t{1} << 34, int64_t{1} << 26},
      {"the largest triangles", int64_t{1} << 29, int64_t{1} << 41, int64_t{1} << 28},
  };
  std::mt19937_64 random(17);
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.name);
    for (int trial = 0; trial < 2000; ++trial) {
      const int64_t divisor = 1 + static_cast<int64_t>(random() % static_cast<uint64_t>(r.largestDivisor));
      const int64_t start =
          static_cast<int64_t>(random() % static_cast<uint64_t>(2 * r.largestStart + 1)) - r.largestStart;
      const int64_t step =
          static_cast<int64_t>(random() % static_cast<uint64_t>(2 * r.largestStep + 1)) - r.largestStep;
      eng::FloorSteps steps(start, step, divisor);
      for (int64_t k = 0; k < 300; ++k, steps.Next()) {
        // The quotient rounded down is the one whole multiple of the divisor at or just below n.
        const int64_t n = start + k * step, q = steps.Value();
        ASSERT_TRUE(q * divisor <= n && n < (q + 1) * divisor)
            << start << " + " << k << " * " << step << " over " << divisor << " gave " << q;
      }
    }
  }
}

}  // namespace
}  // namespace lk::test
