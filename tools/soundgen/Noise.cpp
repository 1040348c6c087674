/*
 * Mixes one burst of noise into a track, sample by sample: seeded noise, optional thinning into
 * pops, a sweeping filter, then envelope and flutter.
 */
#include "tools/soundgen/Noise.h"

#include <cmath>

namespace soundgen {

float NoiseSource::Next() { return Unit() * 2.0f - 1.0f; }

float NoiseSource::Unit() {
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // The top 24 bits fit a float exactly, so the largest result is 16777215 / 16777216 and 1.0 is
  // never returned.
  return static_cast<float>(m_state >> 8) / 16777216.0f;
}

void AddHiss(Track& track, const Hiss& hiss) {
  NoiseSource noise(hiss.seed);
  Biquad filter;
  long start = ToSamples(hiss.at);
  long count = ToSamples(hiss.env.length);
  float endHz = hiss.cutoffEnd > 0 ? hiss.cutoffEnd : hiss.cutoff;
  constexpr long kRetune = 16;  // samples between filter updates while it sweeps
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    if (i % kRetune == 0) {
      float g = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
      // Runs at i = 0 too, so the filter is set before its first sample.
      filter.Set(hiss.filter, hiss.cutoff * std::pow(endHz / hiss.cutoff, g), hiss.q);
    }
    float n = noise.Next();
    if (hiss.crackle > 0) {
      // Keep only rare samples, boosted, so the burst pops instead of hissing.
      float keep = 1.0f - hiss.crackle;
      // With crackle 0.75, keep is 0.25, so about 1 sample in 16 survives, raised roughly
      // fourfold.
      n = noise.Unit() < keep * 0.25f ? n / std::sqrt(keep * 0.25f + 1e-3f) : 0.0f;
    }
    float gain = hiss.amp * hiss.env.At(t);
    if (hiss.tremoloDepth > 0) gain *= 1.0f - hiss.tremoloDepth * (0.5f + 0.5f * std::sin(kTwoPi * hiss.tremoloHz * t));
    track.Add(start + i, filter.Process(n) * gain);
  }
}

}  // namespace soundgen
