/*
 * Builds a plucked note by summing decaying sine harmonics into the track, one full pass over the
 * note per harmonic.
 */
#include "tools/soundgen/Pluck.h"

#include <cmath>

#include "tools/soundgen/Envelope.h"

namespace soundgen {

void AddPluck(Track& track, const Pluck& p) {
  long start = ToSamples(p.at);
  long count = ToSamples(p.length);
  Envelope edge{p.length, 0.0015f, 0.0f, std::fmin(0.05f, p.length * 0.3f)};
  for (int k = 1; k <= p.harmonics; ++k) {
    float ratio = static_cast<float>(k) * std::sqrt(1.0f + p.stretch * static_cast<float>(k * k));
    // With stretch at 0 or above the ratios rise with k, so once one passes 9922.5 Hz, just under
    // half the sample rate, the later ones would too.
    if (p.freq * ratio > 0.45f * kRate) break;
    float level = std::pow(static_cast<float>(k), -(2.2f - 1.6f * p.brightness));
    // At brightness 0.5 and decay 0.25 the second harmonic gets 0.25 / 1.42, about 0.18 s.
    float decay = p.decay / (1.0f + 0.6f * static_cast<float>(k - 1) * (1.2f - p.brightness));
    double phase = 0;
    for (long i = 0; i < count; ++i) {
      float t = static_cast<float>(i) / kRate;
      // Falls from 1 towards pitchDrop semitones down, with a 40 ms time constant.
      float sag = p.pitchDrop > 0 ? std::pow(2.0f, -p.pitchDrop / 12.0f * (1.0f - std::exp(-t / 0.04f))) : 1.0f;
      float v = std::sin(kTwoPi * static_cast<float>(phase)) * level * std::exp(-t / decay);
      track.Add(start + i, v * p.amp * edge.At(t));
      phase += p.freq * ratio * sag / kRate;
      phase -= std::floor(phase);
    }
  }
}

}  // namespace soundgen
