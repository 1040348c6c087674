// Room and echo: a small reverb (parallel damped combs into allpasses) and a feedback echo.
// On a circular track both run round twice, so the tail that spills past the end is heard at
// the start, as it is when the loop plays on.
#pragma once

#include "tools/soundgen/Track.h"

namespace soundgen {

struct Room {
  float wet = 0.2f;    ///< level of the reverberated sound added to the dry one
  float size = 0.78f;  ///< comb feedback 0..~0.9: longer tail
  float damp = 0.35f;  ///< 0..1: how quickly the tail loses its highs
};

void AddRoom(Track& track, const Room& room);

/// Adds repeats delay seconds apart, each feedback times the one before, the first at wet.
void AddEcho(Track& track, float delay, float feedback, float wet);

}  // namespace soundgen
