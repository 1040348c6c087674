/*
 * Second-order filtering for single samples or whole tracks, plus a soft limiter that keeps no
 * state. Set() must come before Process(), which carries its history from one sample to the next.
 */
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

void Biquad::Set(FilterKind kind, float hz, float q) {
  // Staying below half the sample rate keeps alpha positive for any positive q, and the filter
  // stable.
  hz = std::clamp(hz, 10.0f, 0.45f * kRate);
  float w = kTwoPi * hz / kRate;
  float cw = std::cos(w), alpha = std::sin(w) / (2.0f * q);
  float b0, b1, b2;
  switch (kind) {
    case FilterKind::LowPass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
    case FilterKind::HighPass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
    case FilterKind::BandPass:
    default: b0 = alpha, b1 = 0, b2 = -alpha; break;
  }
  float a0 = 1 + alpha;
  m_b0 = b0 / a0, m_b1 = b1 / a0, m_b2 = b2 / a0;
  m_a1 = -2 * cw / a0, m_a2 = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  float y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
  // Older values shift first; otherwise both history slots would hold the newest sample.
  m_x2 = m_x1, m_x1 = x, m_y2 = m_y1, m_y1 = y;
  return y;
}

void FilterTrack(Track& track, FilterKind kind, float hz, float q) {
  Biquad f;
  f.Set(kind, hz, q);
  std::vector<float>& s = track.Samples();
  if (track.Circular())
    for (float x : s) f.Process(x);
  for (float& x : s) x = f.Process(x);
}

float SoftClip(float x) {
  constexpr float knee = 0.6f;
  float a = std::fabs(x);
  if (a <= knee) return x;
  // Slope is 1 at the knee, so the curve joins smoothly: 1.0 becomes 0.6 + 0.4 * tanh(1), about
  // 0.905.
  float over = (a - knee) / (1.0f - knee);
  float shaped = knee + (1.0f - knee) * std::tanh(over);
  return x < 0 ? -shaped : shaped;
}

}  // namespace soundgen
