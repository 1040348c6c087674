// The seeded random generator: the same seed gives the same sequence on every machine.
// Floats include both bounds; integers exclude the upper bound.
#pragma once

#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  /// Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform float in [min, max], both bounds included.
  float Range(float minInclusive, float maxInclusive);
  /// Uniform float in [0, 1].
  float Value();
  uint64_t NextU64();

 private:
  uint64_t m_state[2];
};

}  // namespace eng
