// Wordless character voices: a glottal buzz of harmonics shaped by vowel formants, with a pitch
// contour, vibrato and breath. Cute "hup!", "hm?" and "heh" syllables come out of it, no words.
#pragma once

#include <cstdint>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Track.h"

namespace soundgen {

/// The first three resonances of a vowel, in Hz.
struct Vowel {
  float f1, f2, f3;
};

namespace vowels {
inline constexpr Vowel A{800, 1250, 2600};
inline constexpr Vowel E{480, 1850, 2600};
inline constexpr Vowel I{320, 2300, 3000};
inline constexpr Vowel O{520, 880, 2450};
inline constexpr Vowel U{340, 780, 2300};
inline constexpr Vowel M{280, 1100, 2400};  ///< a closed, humming mouth
}  // namespace vowels

struct Syllable {
  float at = 0;
  float amp = 0.5f;
  Envelope env{0.25f, 0.02f, 0.0f, 0.06f};
  /// Pitch in Hz at the start, the middle and the end (a smooth curve through the three).
  float pitchStart = 220, pitchMid = 0, pitchEnd = 0;
  Vowel from = vowels::A, to = vowels::A;
  /// Scales every formant: above 1 sounds smaller and cuter.
  float formantScale = 1.0f;
  float vibratoHz = 5.5f, vibratoSemis = 0.25f;
  /// Amplitude roll (a growl's rattle): rate in Hz and depth 0..1.
  float rollHz = 0, rollDepth = 0;
  float breath = 0.04f;
  /// How fast the harmonics fall off: higher is softer and rounder.
  float tilt = 1.2f;
  uint32_t seed = 7;
};

void AddSyllable(Track& track, const Syllable& syllable);

}  // namespace soundgen
