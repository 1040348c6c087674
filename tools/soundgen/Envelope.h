// The amplitude shape every generated sound shares: a smooth rise, an optional exponential
// fall, and a smooth fade over the last part of its length, so nothing starts or ends with a click.
#pragma once

#include <algorithm>
#include <cmath>

#include "tools/soundgen/Track.h"

namespace soundgen {

struct Envelope {
  float length = 0.2f;    ///< seconds, fade included
  float attack = 0.003f;  ///< seconds of rise
  float decay = 0.0f;     ///< time constant of the fall after the rise; 0 holds the level
  float release = 0.02f;  ///< seconds of fade at the end

  float At(float t) const {
    if (t < 0 || t >= length) return 0.0f;
    float g = 1.0f;
    if (attack > 0 && t < attack) g = Smooth(t / attack);
    if (decay > 0 && t > attack) g *= std::exp(-(t - attack) / decay);
    float untilEnd = length - t;
    if (release > 0 && untilEnd < release) g *= Smooth(untilEnd / release);
    return g;
  }

  static float Smooth(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 0.5f - 0.5f * std::cos(kPi * x);
  }
};

}  // namespace soundgen
