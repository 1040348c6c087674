// Plucked and struck strings made of harmonics that each fade at their own rate (the upper
// ones first), so a note starts bright and settles into a round tone.
#pragma once

#include "tools/soundgen/Track.h"

namespace soundgen {

struct Pluck {
  float at = 0;
  float freq = 440;
  float amp = 0.5f;
  float length = 0.6f;      ///< seconds, fade included
  float decay = 0.25f;      ///< time constant of the fundamental
  float brightness = 0.5f;  ///< 0 dull .. 1 bright: how much the upper harmonics carry
  float stretch = 0.0f;     ///< inharmonicity: a stiff wire's partials run sharp
  float pitchDrop = 0.0f;   ///< semitones the note sags just after the pluck
  int harmonics = 12;
};

void AddPluck(Track& track, const Pluck& pluck);

}  // namespace soundgen
