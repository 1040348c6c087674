// Resonant filters (the usual biquad recipes) and whole-track filtering. On a circular track the
// filter runs round twice so that its state at the start already holds the end: no seam.
#pragma once

#include "tools/soundgen/Track.h"

namespace soundgen {

enum class FilterKind { LowPass, HighPass, BandPass };

class Biquad {
 public:
  void Set(FilterKind kind, float hz, float q);
  float Process(float x);

 private:
  float m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  float m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

/// Filters a whole track in place.
void FilterTrack(Track& track, FilterKind kind, float hz, float q = 0.707f);

/// A gentle saturation for a mix bus: unchanged for small values, round towards +-1.
float SoftClip(float x);

}  // namespace soundgen
