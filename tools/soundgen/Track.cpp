/*
 * Holds the sample buffer and the unit conversions; Mix goes through Add, so both treat an index
 * outside the buffer alike.
 */
#include "tools/soundgen/Track.h"

#include <cmath>

namespace soundgen {

long ToSamples(float seconds) { return std::lround(static_cast<double>(seconds) * kRate); }
float NoteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }
float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

Track::Track(float seconds, bool circular)
    : m_samples(static_cast<std::size_t>(ToSamples(seconds)), 0.0f), m_circular(circular) {}

void Track::Add(long index, float v) {
  long n = Size();
  // An empty track would otherwise divide by zero in the wrap below.
  if (n == 0) return;
  if (m_circular) {
    index %= n;
    // The remainder keeps the sign of index: -1 stays -1 and becomes n - 1 here.
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  m_samples[static_cast<std::size_t>(index)] += v;
}

void Track::Mix(const Track& other, float gain, float atSeconds) {
  long offset = ToSamples(atSeconds);
  for (long i = 0; i < other.Size(); ++i) Add(offset + i, other[static_cast<std::size_t>(i)] * gain);
}

void Track::Scale(float gain) {
  for (float& s : m_samples) s *= gain;
}

}  // namespace soundgen
