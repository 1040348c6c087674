/*
 * Renders a tone sample by sample: the current pitch comes from glide and vibrato, the oscillator
 * or FM pair is read at the running phase, and the shaped value is added to the track. Phase is
 * accumulated rather than computed from time, so the pitch can move without jumps in the wave. A
 * chime is up to three such tones.
 */
#include "tools/soundgen/Tone.h"

#include <cmath>

namespace soundgen {

namespace {

/// Smooths the step of a saw or square wave at phase t (0..1) for a step of dt per sample.
float PolyBlep(float t, float dt) {
  // The correction runs from -1 to 0 just after the wrap and from 0 to 1 just before it. A saw is
  // thus pulled to 0 at its jump, which softens the aliasing of a bare step.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillator(Wave wave, float phase, float dt) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Wave::Saw: return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Wave::Square:
    default: {
      // The square also steps down at mid-cycle, so the same correction is applied half a cycle
      // away with the opposite sign.
      float half = phase + 0.5f;
      half -= std::floor(half);
      return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, dt) - PolyBlep(half, dt);
    }
  }
}

}  // namespace

void AddTone(Track& track, const Tone& tone) {
  long start = ToSamples(tone.at);
  long count = ToSamples(tone.env.length);
  float endHz = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
  float glide = tone.glide > 0 ? tone.glide : tone.env.length;
  double phase = 0, modPhase = 0;
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float g = std::fmin(t / glide, 1.0f);
    // Equal times give equal musical intervals: 500 to 900 Hz passes about 671 Hz halfway. freq
    // must be above 0, as it divides here.
    float hz = tone.freq * std::pow(endHz / tone.freq, g);
    if (tone.vibratoSemis > 0) hz *= std::pow(2.0f, tone.vibratoSemis / 12.0f * std::sin(kTwoPi * tone.vibratoHz * t));
    float dt = hz / kRate;
    float p = static_cast<float>(phase);
    float v;
    // With FM on, tone.wave is ignored and the carrier is a sine. The modulator advances with dt,
    // so it follows glide and vibrato.
    if (tone.fmIndex > 0) {
      float index = tone.fmDecay > 0 ? tone.fmIndex * std::exp(-t / tone.fmDecay) : tone.fmIndex;
      float mod = index * std::sin(kTwoPi * static_cast<float>(modPhase));
      v = std::sin(kTwoPi * p + mod);
      modPhase += dt * tone.fmRatio;
      modPhase -= std::floor(modPhase);
    } else {
      v = Oscillator(tone.wave, p, dt);
    }
    track.Add(start + i, v * tone.amp * tone.env.At(t));
    phase += dt;
    phase -= std::floor(phase);
  }
}

void AddChime(Track& track, float at, float hz, float amp, float length) {
  // Partials of a small struck bar: the upper ones fade sooner, which keeps the tail soft.
  static constexpr float kRatio[] = {1.0f, 2.76f, 5.40f};
  static constexpr float kLevel[] = {1.0f, 0.32f, 0.12f};
  static constexpr float kDecay[] = {1.0f, 0.45f, 0.22f};
  for (int k = 0; k < 3; ++k) {
    // Above 1837.5 Hz the third partial is dropped, and above about 3595 Hz the second as well.
    if (hz * kRatio[k] > 0.45f * kRate) break;
    Tone t;
    t.at = at;
    t.freq = hz * kRatio[k];
    t.amp = amp * kLevel[k];
    t.env = {length, 0.002f, length * 0.3f * kDecay[k], length * 0.3f};
    AddTone(track, t);
  }
}

}  // namespace soundgen
