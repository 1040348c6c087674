#include "tools/soundgen/Finish.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/soundgen/Envelope.h"
#include "tools/soundgen/Filter.h"

namespace soundgen {

namespace {

/// RMS of the loudest stretch of window seconds (0 = the whole track).
float LoudestRms(const Track& track, float window) {
  const std::vector<float>& s = track.Samples();
  long n = track.Size();
  long w = window > 0 ? std::min(n, std::max(1L, ToSamples(window))) : n;
  if (w == 0) return 0;
  double sum = 0, best = 0;
  for (long i = 0; i < n; ++i) {
    sum += static_cast<double>(s[static_cast<std::size_t>(i)]) * s[static_cast<std::size_t>(i)];
    if (i >= w) sum -= static_cast<double>(s[static_cast<std::size_t>(i - w)]) * s[static_cast<std::size_t>(i - w)];
    if (i >= w - 1) best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(w)));
}

/// Cuts the tail once everything left is 66 dB below the peak (a little later, to let it settle).
void TrimTail(Track& track) {
  std::vector<float>& s = track.Samples();
  float floor = PeakOf(track) * DbToGain(-66.0f);
  long last = track.Size() - 1;
  while (last > 0 && std::fabs(s[static_cast<std::size_t>(last)]) < floor) --last;
  long keep = std::min(track.Size(), last + 1 + ToSamples(0.01f));
  s.resize(static_cast<std::size_t>(keep));
}

void FadeEdges(Track& track, float in, float out) {
  std::vector<float>& s = track.Samples();
  long n = track.Size(), fadeIn = std::min(n, ToSamples(in)), fadeOut = std::min(n, ToSamples(out));
  for (long i = 0; i < fadeIn; ++i) s[static_cast<std::size_t>(i)] *= Envelope::Smooth(static_cast<float>(i) / fadeIn);
  for (long i = 0; i < fadeOut; ++i)
    s[static_cast<std::size_t>(n - 1 - i)] *= Envelope::Smooth(static_cast<float>(i) / fadeOut);
}

float Mean(const Track& track) {
  double sum = 0;
  for (float x : track.Samples()) sum += x;
  return track.Size() ? static_cast<float>(sum / track.Size()) : 0.0f;
}

/// Takes the remaining offset out along a bell curve, which leaves the faded edges at zero.
void RemoveOffsetInside(Track& track) {
  std::vector<float>& s = track.Samples();
  long n = track.Size();
  if (n < 3) return;
  std::vector<float> bell(static_cast<std::size_t>(n));
  double area = 0;
  for (long i = 0; i < n; ++i) {
    bell[static_cast<std::size_t>(i)] =
        0.5f - 0.5f * std::cos(kTwoPi * static_cast<float>(i) / static_cast<float>(n - 1));
    area += bell[static_cast<std::size_t>(i)];
  }
  float scale = Mean(track) * static_cast<float>(n / area);
  for (long i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] -= scale * bell[static_cast<std::size_t>(i)];
}

float GainFor(const Track& track, Level level) {
  float rms = LoudnessOf(track, level.window), peak = PeakOf(track);
  if (rms <= 0 || peak <= 0) return 1.0f;
  return std::min(DbToGain(level.loudnessDb) / rms, DbToGain(level.peakDb) / peak);
}

}  // namespace

float LoudnessOf(const Track& track, float window) {
  // As a small phone speaker and the ear weigh it: the lows barely count.
  Track weighted = track;
  FilterTrack(weighted, FilterKind::HighPass, 150.0f);
  return LoudestRms(weighted, window);
}

float PeakOf(const Track& track) {
  float peak = 0;
  for (float x : track.Samples()) peak = std::max(peak, std::fabs(x));
  return peak;
}

void FinishEffect(Track& track, Level level) {
  FilterTrack(track, FilterKind::HighPass, 30.0f);
  TrimTail(track);
  FadeEdges(track, 0.001f, 0.012f);
  RemoveOffsetInside(track);
  track.Scale(GainFor(track, level));
}

void FinishLoop(Track& track, Level level) {
  float mean = Mean(track);
  for (float& x : track.Samples()) x -= mean;
  // Loud enough by the average, with any peak over the ceiling rounded off instead of clipped.
  float rms = LoudnessOf(track, level.window);
  if (rms <= 0) return;
  float ceiling = DbToGain(level.peakDb);
  float gain = DbToGain(level.loudnessDb) / rms;
  for (float& x : track.Samples()) x = ceiling * SoftClip(x * gain / ceiling);
}

}  // namespace soundgen
