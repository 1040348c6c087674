// xorshift128+ seeded through splitmix64: small, fast and identical everywhere.
#include "engine/core/Random.h"

namespace eng {

namespace {
// Spreads one seed over two state words, then draws by shifts, xors and wrapping unsigned
// additions; the integer and float ranges are derived from those draws. Each draw advances the
// shared state, so the order of calls decides which value each caller gets.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  m_state[0] = SplitMix(seed);
  m_state[1] = SplitMix(seed);
  // From an all-zero state the generator would return nothing but zeros.
  if (m_state[0] == 0 && m_state[1] == 0) m_state[1] = 1;
}

uint64_t Random::NextU64() {
  uint64_t s1 = m_state[0];
  const uint64_t s0 = m_state[1];
  m_state[0] = s0;
  s1 ^= s1 << 23;
  m_state[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return m_state[1] + s0;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first: the span from the lowest to the highest int does not fit in an int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(NextU64() % span));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace eng
