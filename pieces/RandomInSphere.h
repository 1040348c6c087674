// A point drawn uniformly inside the unit sphere, for the wobbles and bends of the board's effects.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace lk {

inline eng::Vec3 RandomInsideUnitSphere(eng::Random& random) {
  for (;;) {
    eng::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

}  // namespace lk
