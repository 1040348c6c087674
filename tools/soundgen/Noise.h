// Filtered noise bursts (whooshes, crackle, breath, hats) from a seeded generator, so every
// run of the generator writes the same bytes.
#pragma once

#include <cstdint>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Track.h"

namespace soundgen {

/// A small xorshift generator: uniform values in [-1, 1], the same on every machine.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
  float Next();
  /// Uniform in [0, 1).
  float Unit();

 private:
  uint32_t m_state;
};

struct Hiss {
  float at = 0;
  float amp = 0.5f;
  Envelope env;
  FilterKind filter = FilterKind::BandPass;
  float cutoff = 1000;  ///< Hz at the start
  float cutoffEnd = 0;  ///< Hz at the end (exponential sweep); 0 keeps cutoff
  float q = 0.8f;
  float tremoloHz = 0;     ///< amplitude flutter
  float tremoloDepth = 0;  ///< 0..1
  /// 0 = smooth noise; towards 1 the noise thins into sparse crackling impulses.
  float crackle = 0;
  uint32_t seed = 1;
};

void AddHiss(Track& track, const Hiss& hiss);

}  // namespace soundgen
