// The band of the two music loops: electric piano, pad, bass, a soft drum kit and a plucked lead,
// each written into its own bus so that each bus gets its own filter and room.
#pragma once

#include <array>
#include <cstdint>

#include "tools/soundgen/Track.h"

namespace soundgen {

struct Tempo {
  float bpm;
  /// Seconds from the start of the loop to a beat (fractions allowed).
  float At(float beat) const { return beat * 60.0f / bpm; }
};

/// A bar's harmony: the bass note and four chord notes (MIDI numbers).
struct Chord {
  float bass;
  std::array<float, 4> notes;
};

/// A note of a tune: when (in beats from the loop's start), which (MIDI) and how long (beats).
struct ScoreNote {
  float beat, pitch, length;
};

void AddEPiano(Track& track, float at, float note, float length, float amp);
void AddPadNote(Track& track, float at, float note, float length, float amp);
void AddBassNote(Track& track, float at, float note, float length, float amp);
void AddLeadNote(Track& track, float at, float note, float length, float amp);
void AddKick(Track& track, float at, float amp);
void AddHat(Track& track, float at, float amp, uint32_t seed);
void AddClap(Track& track, float at, float amp, uint32_t seed);

/// The buses of one loop, all circular and of the loop's length.
struct Band {
  explicit Band(float seconds);
  Track pad, keys, bass, lead, drums;
  /// Filters and rooms per bus, summed into one loop.
  Track Mixdown(float leadEcho) const;
};

}  // namespace soundgen
