/*
 * Builds one syllable as a sum of sine harmonics and adds it to a track sample by sample. For each
 * sample PitchAt gives the fundamental, while FormantGain sets how strongly each harmonic sounds
 * for the current blend of the two vowels. AddSyllable combines these with filtered noise, the
 * envelope and the roll. The harmonic levels are refreshed in blocks, but pitch and phase move on
 * with every sample.
 */
#include "tools/soundgen/Voice.h"

#include <cmath>
#include <vector>

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"

namespace soundgen {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

/// Strength of the vowel's resonances at frequency f.
float FormantGain(const Vowel& v, float f) {
  const float centre[3] = {v.f1, v.f2, v.f3};
  static constexpr float kWidth[3] = {110, 150, 220};
  static constexpr float kLevel[3] = {1.0f, 0.6f, 0.25f};
  float g = 0.015f;
  for (int i = 0; i < 3; ++i) {
    float d = (f - centre[i]) / kWidth[i];
    // A resonance gives its full level at its centre and half of it one width away: with f1 = 800,
    // a harmonic at 910 Hz gets 0.5 from the first formant.
    g += kLevel[i] / (1.0f + d * d);
  }
  return g;
}

/// log-pitch along a quadratic curve through start, middle and end.
float PitchAt(const Syllable& s, float u) {
  float a = std::log(s.pitchStart);
  float c = std::log(s.pitchEnd > 0 ? s.pitchEnd : s.pitchStart);
  // Without a middle pitch the curve is a straight line in log-pitch: 220 to 440 Hz passes through
  // about 311 Hz, not 330.
  float b = s.pitchMid > 0 ? std::log(s.pitchMid) : 0.5f * (a + c);
  // A Bezier control point that makes the curve pass through b at u = 0.5.
  float ctrl = 2.0f * b - 0.5f * (a + c);
  float l = (1 - u) * (1 - u) * a + 2 * u * (1 - u) * ctrl + u * u * c;
  return std::exp(l);
}

}  // namespace

void AddSyllable(Track& track, const Syllable& s) {
  long start = ToSamples(s.at);
  long count = ToSamples(s.env.length);
  constexpr long kRetune = 32;  // samples between updates of the harmonic levels
  std::vector<float> levels;
  double phase = 0;
  NoiseSource noise(s.seed);
  Biquad breathFilter;
  for (long i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / kRate;
    float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    float f0 = PitchAt(s, u) * std::pow(2.0f, s.vibratoSemis / 12.0f * std::sin(kTwoPi * s.vibratoHz * t));
    if (i % kRetune == 0) {
      Vowel v{Lerp(s.from.f1, s.to.f1, u) * s.formantScale, Lerp(s.from.f2, s.to.f2, u) * s.formantScale,
              Lerp(s.from.f3, s.to.f3, u) * s.formantScale};
      // Harmonics stop at 0.42 of the sample rate. That is below the 0.5 limit where they would
      // alias, with some room for the pitch to rise before the next update.
      int harmonics = static_cast<int>(0.42f * kRate / f0);
      levels.assign(static_cast<std::size_t>(harmonics), 0.0f);
      float sum = 0;
      for (int k = 1; k <= harmonics; ++k) {
        float level = FormantGain(v, k * f0) / std::pow(static_cast<float>(k), s.tilt);
        levels[static_cast<std::size_t>(k - 1)] = level;
        sum += level;
      }
      // The levels are scaled to sum to 1, so the loudness does not jump when the number of
      // harmonics changes with the pitch.
      for (float& level : levels) level /= sum > 0 ? sum : 1.0f;
      breathFilter.Set(FilterKind::BandPass, v.f2, 1.5f);
    }
    float p = static_cast<float>(phase);
    float buzz = 0;
    for (std::size_t k = 0; k < levels.size(); ++k)
      buzz += levels[k] * std::sin(kTwoPi * p * static_cast<float>(k + 1));
    float sample = buzz * 2.5f + s.breath * breathFilter.Process(noise.Next());
    float gain = s.amp * s.env.At(t);
    if (s.rollDepth > 0) gain *= 1.0f - s.rollDepth * (0.5f + 0.5f * std::sin(kTwoPi * s.rollHz * t));
    track.Add(start + i, sample * gain);
    phase += f0 / kRate;
    // Phase counts cycles. Dropping whole ones changes no harmonic, as each is an integer
    // multiple, and keeps the float copy precise.
    phase -= std::floor(phase);
  }
}

}  // namespace soundgen
