// Pitched tones: an oscillator with a pitch glide, vibrato and optional frequency modulation
// (bells, electric pianos, zaps), shaped by an envelope and added into a track.
#pragma once

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Track.h"

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

struct Tone {
  float at = 0;       ///< start, seconds
  float freq = 440;   ///< Hz at the start
  float freqEnd = 0;  ///< Hz at the end of the glide; 0 keeps freq
  float glide = 0;    ///< seconds of the (exponential) glide; 0 glides over the whole length
  Wave wave = Wave::Sine;
  float amp = 0.5f;
  Envelope env;
  float vibratoHz = 0, vibratoSemis = 0;
  /// Frequency modulation of a sine carrier: modulator at fmRatio x freq, index falling with fmDecay.
  float fmRatio = 0, fmIndex = 0, fmDecay = 0;
};

void AddTone(Track& track, const Tone& tone);

/// A struck note of a few inharmonic sine partials (a small bell or glass chime).
void AddChime(Track& track, float at, float hz, float amp, float length);

}  // namespace soundgen
