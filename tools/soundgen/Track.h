// A mono buffer that the generator mixes sounds into. A circular track wraps whatever runs
// past its end back to its start, so a loop made in one joins itself without a seam.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

/// Every clip is written at this rate, mono: small files, and plenty for short game sounds.
constexpr int kRate = 22050;
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

/// Whole samples in a span of seconds (rounded).
long ToSamples(float seconds);
/// The frequency of a MIDI note number (69 = A4 = 440 Hz); fractions bend between notes.
float NoteHz(float midiNote);
float DbToGain(float db);

class Track {
 public:
  explicit Track(float seconds, bool circular = false);

  long Size() const { return static_cast<long>(m_samples.size()); }
  bool Circular() const { return m_circular; }
  float Seconds() const { return static_cast<float>(m_samples.size()) / kRate; }

  /// Adds v at a sample index: a circular track wraps it, any other drops what falls outside.
  void Add(long index, float v);
  float& operator[](std::size_t i) { return m_samples[i]; }
  float operator[](std::size_t i) const { return m_samples[i]; }
  std::vector<float>& Samples() { return m_samples; }
  const std::vector<float>& Samples() const { return m_samples; }

  /// Adds another track scaled by gain, starting at a time in seconds.
  void Mix(const Track& other, float gain = 1.0f, float atSeconds = 0.0f);
  void Scale(float gain);

 private:
  std::vector<float> m_samples;
  bool m_circular;
};

}  // namespace soundgen
