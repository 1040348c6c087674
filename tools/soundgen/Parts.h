// Small building blocks that several clips share: a tactile click, a low thump, a coin ping,
// a spray of sparkles, a zap of crackle.
#pragma once

#include <cstdint>

#include "tools/soundgen/Track.h"

namespace soundgen {

/// A short, soft "tock": a falling sine with a breath of noise. pitch scales its brightness.
void AddClick(Track& track, float at, float amp, float pitch = 1.0f, uint32_t seed = 11);
/// A low body hit: a sine that drops in pitch.
void AddThump(Track& track, float at, float amp, float fromHz = 160, float toHz = 55, float length = 0.25f);
/// A coin: a quick lower note stepping up to a ringing higher one.
void AddCoinPing(Track& track, float at, float amp, float lowHz = 1568, float highHz = 2093);
/// count chimes at pseudo-random times in [at, at + span], pitched from a bright pentatonic set.
void AddSparkles(Track& track, float at, float span, int count, float amp, uint32_t seed);
/// Electric crackle: sparse filtered pops.
void AddCrackle(Track& track, float at, float length, float amp, uint32_t seed);

}  // namespace soundgen
