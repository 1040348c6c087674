// Mastering of a finished clip: no DC, no click at the edges, and a level that sits with the
// rest of the game's sounds (loud enough by its busiest moment, never near full scale).
#pragma once

#include "tools/soundgen/Track.h"

namespace soundgen {

struct Level {
  /// RMS, in dB of full scale, of the loudest window, measured with the lows below 150 Hz filtered
  /// out: they carry little on a phone's speaker and should not decide how loud a clip seems.
  float loudnessDb;
  float peakDb;  ///< ceiling for the highest sample
  float window;  ///< seconds of the loudness window; 0 = the whole clip
};

/// Short effects: heard by their loudest 50 ms, with 1 dB of headroom.
inline constexpr Level kEffectLevel{-13.0f, -1.0f, 0.05f};
/// Loops that run under the play (charger, stretched string): by their average.
inline constexpr Level kLoopLevel{-19.0f, -3.0f, 0.0f};
/// Music sits under the effects.
inline constexpr Level kMusicLevel{-21.0f, -4.0f, 0.0f};

/// A one-shot clip: removes DC and rumble, trims the silent tail, fades both edges, sets the level.
void FinishEffect(Track& track, Level level);
/// A loop: removes DC without touching its seam, sets the level (rounding over-loud peaks softly).
void FinishLoop(Track& track, Level level);

/// Peak of a clip, as a plain amplitude (1 = full scale).
float PeakOf(const Track& track);
/// RMS of the loudest window (0 = the whole clip) with the lows filtered out, as the levels use it.
float LoudnessOf(const Track& track, float window);

}  // namespace soundgen
