// Whole quotients of a numerator that grows by a fixed step, floor((start + k * step) / divisor)
// for k = 0, 1, 2, ..., found by adding instead of dividing: a triangle's texture coordinates at
// each pixel of a row, without two 64-bit divisions per pixel.
#pragma once

#include <cstdint>

namespace eng {

/// n / d rounded down, for d > 0.
constexpr int64_t FloorDivide(int64_t n, int64_t d) {
  const int64_t q = n / d;
  return n % d < 0 ? q - 1 : q;
}

/// n / d rounded up, for d > 0.
constexpr int64_t CeilDivide(int64_t n, int64_t d) { return -FloorDivide(-n, d); }

/// floor((start + k * step) / divisor) for k = 0, 1, 2, ..., divisor > 0: the quotient and the
/// remainder are carried along, the remainder kept in [0, divisor).
class FloorSteps {
 public:
  FloorSteps(int64_t start, int64_t step, int64_t divisor)
      : m_quotient(FloorDivide(start, divisor)),
        m_rest(start - m_quotient * divisor),
        m_stepQuotient(FloorDivide(step, divisor)),
        m_stepRest(step - m_stepQuotient * divisor),
        m_divisor(divisor) {}

  int64_t Value() const { return m_quotient; }
  void Next() {
    m_quotient += m_stepQuotient;
    m_rest += m_stepRest;
    if (m_rest >= m_divisor) {
      m_rest -= m_divisor;
      ++m_quotient;
    }
  }

 private:
  int64_t m_quotient, m_rest, m_stepQuotient, m_stepRest, m_divisor;
};

}  // namespace eng
