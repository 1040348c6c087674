/*
 * Layers tones, chimes and noise into short effects. Each layer is summed onto what the track
 * already holds, so callers can stack parts and filter or reverberate the result afterwards. No
 * state outlives a call: the same arguments add the same samples.
 */
#include "tools/soundgen/Parts.h"

#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {

void AddClick(Track& track, float at, float amp, float pitch, uint32_t seed) {
  Tone body;
  body.at = at;
  body.freq = 1300 * pitch;
  body.freqEnd = 800 * pitch;
  body.glide = 0.02f;
  body.amp = amp;
  body.env = {0.06f, 0.0006f, 0.011f, 0.02f};
  AddTone(track, body);
  // The copy keeps body's start and its 0.02 s glide; only pitch, level and envelope change.
  Tone knock = body;
  knock.freq = 330 * pitch;
  knock.freqEnd = 260 * pitch;
  knock.amp = amp * 0.45f;
  knock.env = {0.07f, 0.001f, 0.018f, 0.02f};
  AddTone(track, knock);
  Hiss tick;
  tick.at = at;
  tick.amp = amp * 0.35f;
  tick.env = {0.014f, 0.0004f, 0.003f, 0.006f};
  tick.filter = FilterKind::HighPass;
  tick.cutoff = 2600 * pitch;
  tick.seed = seed;
  AddHiss(track, tick);
}

void AddThump(Track& track, float at, float amp, float fromHz, float toHz, float length) {
  Tone t;
  t.at = at;
  t.freq = fromHz;
  t.freqEnd = toHz;
  // The drop is over after 40% of the hit, 0.1 s at the default length, and toHz holds from there.
  t.glide = length * 0.4f;
  t.amp = amp;
  t.env = {length, 0.0015f, length * 0.28f, length * 0.3f};
  AddTone(track, t);
}

void AddCoinPing(Track& track, float at, float amp, float lowHz, float highHz) {
  Tone low;
  low.at = at;
  low.freq = lowHz;
  low.amp = amp * 0.8f;
  low.env = {0.065f, 0.001f, 0.0f, 0.012f};
  AddTone(track, low);
  Tone lowEdge = low;
  lowEdge.wave = Wave::Triangle;
  lowEdge.amp = amp * 0.25f;
  AddTone(track, lowEdge);
  // Starts 5 ms before the 0.065 s low note ends, so the two overlap without a gap.
  AddChime(track, at + 0.06f, highHz, amp, 0.32f);
  Tone shine;
  shine.at = at + 0.06f;
  shine.freq = highHz;
  shine.wave = Wave::Triangle;
  shine.amp = amp * 0.25f;
  shine.env = {0.3f, 0.001f, 0.09f, 0.08f};
  AddTone(track, shine);
}

void AddSparkles(Track& track, float at, float span, int count, float amp, uint32_t seed) {
  static constexpr float kNotes[] = {84, 86, 88, 91, 93, 96};  // C6 pentatonic, up to C7
  NoiseSource pick(seed);
  // Each chime takes three draws in a fixed order (time, note, level); adding or reordering one
  // changes the later chimes for that seed. A chime that starts late rings up to 0.25 s past the
  // span.
  for (int i = 0; i < count; ++i) {
    float when = at + span * pick.Unit();
    float note = kNotes[static_cast<int>(pick.Unit() * 6.0f) % 6];
    AddChime(track, when, NoteHz(note), amp * (0.6f + 0.4f * pick.Unit()), 0.25f);
  }
}

void AddCrackle(Track& track, float at, float length, float amp, uint32_t seed) {
  Hiss h;
  h.at = at;
  h.amp = amp;
  h.env = {length, 0.001f, length * 0.35f, length * 0.3f};
  h.filter = FilterKind::BandPass;
  h.cutoff = 3200;
  h.cutoffEnd = 1800;
  h.q = 0.9f;
  h.crackle = 0.75f;
  h.seed = seed;
  AddHiss(track, h);
}

}  // namespace soundgen
