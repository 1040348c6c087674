// Sounds of getting something: collectables, the win and its scoreboard, unlocks, the reward wheel.
// They live in C major and its pentatonic notes, so they sound well over each other and the music.
#include <cmath>

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Parts.h"
#include "tools/soundgen/Pluck.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Space.h"
#include "tools/soundgen/Tone.h"

namespace soundgen::recipes {

namespace {

/// A soft brass-like chord: detuned saws through a closing filter, swelling in.
void AddBrassChord(Track& track, float at, const float* notes, int count, float length, float amp) {
  // The saws go into a scratch track so that the low-pass touches only them, not what the caller
  // has already mixed. It has the caller's length, so at means the same moment in both.
  Track brass(track.Seconds());
  // Each note is two saws 0.12 semitones apart, which beat slowly against each other, about 1.8
  // times a second at note 60. amp is per saw, so a four-note chord sums eight of them.
  for (int i = 0; i < count; ++i)
    for (float detune : {-0.06f, 0.06f})
      AddTone(brass, {.at = at,
                      .freq = NoteHz(notes[i] + detune),
                      .wave = Wave::Saw,
                      .amp = amp,
                      .env = {length, 0.04f, 0.0f, length * 0.55f},
                      .vibratoHz = 5.0f,
                      .vibratoSemis = 0.08f});
  FilterTrack(brass, FilterKind::LowPass, 2200, 0.7f);
  track.Mix(brass);
}

/// An electric surge: a rising buzz, a crackle and a bright FM note at the top.
void AddSurge(Track& track, float at, float fromHz, float toHz, float amp, uint32_t seed) {
  // A scratch track again, so the filter dulls the buzz but leaves the crackle and the FM note
  // bright.
  Track buzz(track.Seconds());
  AddTone(buzz, {.at = at,
                 .freq = fromHz,
                 .freqEnd = toHz,
                 .glide = 0.18f,
                 .wave = Wave::Saw,
                 .amp = amp,
                 .env = {0.3f, 0.005f, 0.12f, 0.1f}});
  FilterTrack(buzz, FilterKind::LowPass, 2600, 0.9f);
  track.Mix(buzz);
  AddCrackle(track, at, 0.2f, amp, seed);
  // Enters at 0.12 s, before the buzz finishes its 0.18 s glide, so the rise runs into the note it
  // is heading for. The modulation dies away quickly, leaving nearly a plain sine at toHz.
  AddTone(track, {.at = at + 0.12f,
                  .freq = toHz,
                  .amp = amp * 0.9f,
                  .env = {0.35f, 0.003f, 0.12f, 0.12f},
                  .fmRatio = 2.0f,
                  .fmIndex = 1.8f,
                  .fmDecay = 0.1f});
}

}  // namespace

// Four chimes climb a C major arpeggio 50 ms apart. The last starts at 0.15 s and ends at 0.6 s,
// which leaves 0.15 s of the track for the room's tail.
Track CollectableStar() {
  Track t(0.75f);
  const float notes[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i) AddChime(t, 0.05f * i, NoteHz(notes[i]), 0.34f, 0.45f);
  // Doubles the top chime: same note 96, same start at 0.05 * 3 = 0.15 s.
  AddTone(t, {.at = 0.15f,
              .freq = NoteHz(96),
              .amp = 0.16f,
              .env = {0.4f, 0.002f, 0.15f, 0.12f},
              .fmRatio = 2.0f,
              .fmIndex = 0.6f,
              .fmDecay = 0.1f});
  AddHiss(t, {.amp = 0.05f,
              .env = {0.4f, 0.02f, 0.12f, 0.1f},
              .filter = FilterKind::HighPass,
              .cutoff = 6000,
              .q = 0.7f,
              .seed = 71});
  // The room works on the whole track as it stands, so it has to come last; a sound added after it
  // would stay dry.
  AddRoom(t, {.wet = 0.22f, .size = 0.75f, .damp = 0.35f});
  return t;
}

// A rising fourth, note 83 to 88, in place of AddCoinPing's default pitches. The upper note ends
// at 0.38 s, and the rest of the track is left to the room.
Track CollectableCoin() {
  Track t(0.5f);
  AddCoinPing(t, 0.0f, 0.55f, NoteHz(83), NoteHz(88));
  AddRoom(t, {.wet = 0.15f, .size = 0.7f, .damp = 0.4f});
  return t;
}

Track CollectableMemento() {
  // A keepsake: a harp glissando up the pentatonic scale over a soft glow.
  Track t(1.25f);
  // One pluck every 45 ms, so the seventh starts at 0.27 s and ends at 1.07 s. At note 88 the
  // eighth harmonic would pass AddPluck's frequency limit, so that pluck has seven.
  const float notes[] = {72, 74, 76, 79, 81, 84, 88};
  for (int i = 0; i < 7; ++i)
    AddPluck(t, {.at = 0.045f * i,
                 .freq = NoteHz(notes[i]),
                 .amp = 0.3f,
                 .length = 0.8f,
                 .decay = 0.3f,
                 .brightness = 0.7f,
                 .harmonics = 8});
  // The glow starts with the first pluck and takes its two pitches, 84 and 91, from the same scale
  // as the run.
  for (float note : {84.0f, 91.0f})
    AddTone(t, {.freq = NoteHz(note),
                .amp = 0.08f,
                .env = {0.95f, 0.2f, 0.0f, 0.5f},
                .vibratoHz = 4.5f,
                .vibratoSemis = 0.1f});
  AddRoom(t, {.wet = 0.3f, .size = 0.8f, .damp = 0.3f});
  return t;
}

// The surge climbs two octaves, and the chime enters at 0.16 s, just before the glide tops out at
// 0.18 s. Note 93 is 1760 Hz, an octave above the surge's 880 Hz.
Track CollectableVoltage() {
  Track t(0.65f);
  AddSurge(t, 0.0f, 220, 880, 0.3f, 72);
  AddChime(t, 0.16f, NoteHz(93), 0.18f, 0.3f);
  AddRoom(t, {.wet = 0.14f, .size = 0.7f, .damp = 0.4f});
  return t;
}

// A quick upward blip whose glide ends at 0.03 s, exactly when the chime strikes; change the two
// times together. At note 98 AddChime leaves out its highest partial.
Track StarEntry() {
  Track t(0.45f);
  AddTone(t, {.freq = 500, .freqEnd = 900, .glide = 0.03f, .amp = 0.55f, .env = {0.12f, 0.001f, 0.04f, 0.04f}});
  AddChime(t, 0.03f, NoteHz(98), 0.24f, 0.35f);
  AddRoom(t, {.wet = 0.18f, .size = 0.72f, .damp = 0.35f});
  return t;
}

// The same rising fourth as CollectableCoin but higher, 91 to 96, and returned dry, with no room
// added.
Track CoinReward() {
  Track t(0.3f);
  AddCoinPing(t, 0.0f, 0.45f, NoteHz(91), NoteHz(96));
  return t;
}

Track GameWon() {
  // A small fanfare: a bell arpeggio runs up into a warm chord with a sparkle on top.
  Track t(2.6f);
  // The run strikes every 0.1 s, the last at 0.3 s, so the chord at 0.42 s lands just after the
  // beat that would follow.
  const float run[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    AddPluck(t, {.at = 0.1f * i,
                 .freq = NoteHz(run[i]),
                 .amp = 0.32f,
                 .length = 0.6f,
                 .decay = 0.25f,
                 .brightness = 0.7f,
                 .harmonics = 8});
    // Each pluck is doubled by a quiet chime an octave higher.
    AddChime(t, 0.1f * i, NoteHz(run[i] + 12), 0.1f, 0.3f);
  }
  const float chord[] = {60, 64, 67, 72};
  // Brass, thump and high chimes share the start 0.42 s so that they land as one hit; move them
  // together.
  AddBrassChord(t, 0.42f, chord, 4, 1.7f, 0.09f);
  AddThump(t, 0.42f, 0.4f, 120, 50, 0.4f);
  for (float note : {84.0f, 88.0f, 91.0f}) AddChime(t, 0.42f, NoteHz(note), 0.22f, 1.2f);
  AddSparkles(t, 0.5f, 0.9f, 9, 0.08f, 73);
  AddRoom(t, {.wet = 0.28f, .size = 0.8f, .damp = 0.3f});
  return t;
}

// The first chord lasts 0.16 s and the second starts at 0.17 s, so the G and C chords never
// overlap in the dry mix.
Track WinTrophy() {
  // "Ta-da": a short chord on the dominant, then the tonic chord rings out.
  Track t(1.5f);
  const float first[] = {67, 71, 74};
  const float second[] = {72, 76, 79};
  AddBrassChord(t, 0.0f, first, 3, 0.16f, 0.1f);
  AddBrassChord(t, 0.17f, second, 3, 1.0f, 0.1f);
  // The second chord again, an octave up and rolled 30 ms per note.
  for (int i = 0; i < 3; ++i) AddChime(t, 0.17f + 0.03f * i, NoteHz(second[i] + 12), 0.2f, 0.8f);
  AddSparkles(t, 0.25f, 0.6f, 6, 0.07f, 74);
  AddRoom(t, {.wet = 0.25f, .size = 0.78f, .damp = 0.3f});
  return t;
}

// The click runs at pitch 1.3, so its body falls from 1690 to 1040 Hz. Two chimes a fifth apart
// follow 0.1 s from each other, the second starting before the sparkles do.
Track LevelUnlock() {
  Track t(0.95f);
  AddClick(t, 0.0f, 0.6f, 1.3f, 75);
  AddChime(t, 0.06f, NoteHz(79), 0.3f, 0.6f);
  AddChime(t, 0.16f, NoteHz(86), 0.3f, 0.65f);
  AddSparkles(t, 0.2f, 0.35f, 4, 0.06f, 76);
  AddRoom(t, {.wet = 0.24f, .size = 0.76f, .damp = 0.35f});
  return t;
}

Track LocationUnlock() {
  // A new place: a swell of air and a soft chord, and an arpeggio climbing over it.
  Track t(1.9f);
  // With no start given, the air begins at 0 and sweeps up for 0.7 s, leading into the chord at
  // 0.1 s and the climb at 0.3 s.
  AddHiss(t, {.amp = 0.25f,
              .env = {0.7f, 0.35f, 0.0f, 0.3f},
              .filter = FilterKind::BandPass,
              .cutoff = 600,
              .cutoffEnd = 3000,
              .q = 0.8f,
              .seed = 77});
  for (float note : {48.0f, 55.0f, 60.0f, 64.0f})
    AddTone(t,
            {.at = 0.1f, .freq = NoteHz(note), .wave = Wave::Triangle, .amp = 0.08f, .env = {1.5f, 0.35f, 0.0f, 0.8f}});
  // Starts run from 0.3 to 0.62 s, so the climb is complete before the sparkles begin at 0.7 s.
  const float run[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) AddChime(t, 0.3f + 0.08f * i, NoteHz(run[i]), 0.28f, 0.8f);
  AddSparkles(t, 0.7f, 0.6f, 7, 0.06f, 78);
  AddRoom(t, {.wet = 0.3f, .size = 0.82f, .damp = 0.3f});
  return t;
}

Track SpinWheel() {
  // The wheel's pointer clicking over the pegs: steady while the wheel runs at full speed, then
  // slower and slower until it stops, matching a spin of about six seconds.
  constexpr float kSteady = 2.2f, kStop = 6.3f, kRate0 = 18.0f;
  Track t(6.6f);
  NoiseSource vary(79);
  float position = 0, time = 0;
  constexpr float kStep = 1.0f / 2000.0f;
  // Integrates the wheel's speed in 0.5 ms steps and clicks whenever position passes a whole
  // number. The steady part covers 18 * 2.2 = 39.6 pegs and the slowdown 18 * 4.1 / 2 = 36.9,
  // about 76 clicks in all. The gaps grow from about 56 ms to about 350 ms.
  for (int click = 0; time < kStop; time += kStep) {
    float rate = time < kSteady ? kRate0 : kRate0 * (1.0f - (time - kSteady) / (kStop - kSteady));
    position += rate * kStep;
    // At most 0.009 of a peg goes by in a step, so one click per step is enough. The continue
    // still advances time.
    if (position < click + 1) continue;
    ++click;
    // Shifts both tones of a click by the same factor, within 4% either way, so the clicks don't
    // sound identical.
    float pitch = 1.0f + 0.04f * vary.Next();
    AddTone(t, {.at = time, .freq = 2100 * pitch, .amp = 0.35f, .env = {0.035f, 0.001f, 0.008f, 0.01f}});
    AddTone(t, {.at = time, .freq = 1150 * pitch, .amp = 0.3f, .env = {0.045f, 0.001f, 0.012f, 0.012f}});
    AddHiss(t, {.at = time,
                .amp = 0.15f,
                .env = {0.012f, 0.0005f, 0.003f, 0.005f},
                .filter = FilterKind::HighPass,
                .cutoff = 3000,
                .q = 0.7f,
                .seed = static_cast<uint32_t>(800 + click)});
  }
  AddRoom(t, {.wet = 0.1f, .size = 0.6f, .damp = 0.5f});
  return t;
}

// The chimes start at 0.15 s, halfway through the 0.3 s rush of air, so they rise out of it. The
// last ends at 0.735 s.
Track SpinWheelEntry() {
  Track t(0.8f);
  AddHiss(t, {.amp = 0.45f,
              .env = {0.3f, 0.12f, 0.0f, 0.15f},
              .filter = FilterKind::BandPass,
              .cutoff = 900,
              .cutoffEnd = 3200,
              .q = 0.9f,
              .seed = 80});
  const float notes[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) AddChime(t, 0.15f + 0.045f * i, NoteHz(notes[i]), 0.26f, 0.45f);
  AddRoom(t, {.wet = 0.22f, .size = 0.75f, .damp = 0.35f});
  return t;
}

Track SpinWheelCoin() {
  // A little shower of coins, the later ones quieter.
  Track t(0.95f);
  NoiseSource pick(81);
  for (int i = 0; i < 6; ++i) {
    // The jitter stays under 0.02 s against a spacing of 0.07 s, so the coins keep their order.
    // Each coin takes two draws, first time and then pitch.
    float at = 0.07f * i + 0.02f * pick.Unit();
    bool high = pick.Unit() < 0.5f;
    // Both pitch pairs are rising fourths, 91 to 96 or 88 to 93. The level falls from 0.42 to
    // about 0.19 on the sixth coin.
    AddCoinPing(t, at, 0.42f * std::pow(0.85f, static_cast<float>(i)), NoteHz(high ? 91 : 88), NoteHz(high ? 96 : 93));
  }
  AddRoom(t, {.wet = 0.2f, .size = 0.74f, .damp = 0.35f});
  return t;
}

// A wider surge than CollectableVoltage's, 150 to 900 Hz. Both chimes wait until its 0.18 s glide
// is over, then step up a fourth.
Track SpinWheelVoltage() {
  Track t(0.95f);
  AddSurge(t, 0.0f, 150, 900, 0.32f, 82);
  AddChime(t, 0.2f, NoteHz(88), 0.2f, 0.5f);
  AddChime(t, 0.28f, NoteHz(93), 0.2f, 0.5f);
  AddSparkles(t, 0.25f, 0.4f, 5, 0.06f, 83);
  AddRoom(t, {.wet = 0.2f, .size = 0.75f, .damp = 0.35f});
  return t;
}

Track SpinWheelNoReward() {
  // A gentle "aww": two soft notes sliding down, no buzzer.
  Track tone(1.0f);
  AddTone(tone, {.freq = NoteHz(76), .wave = Wave::Triangle, .amp = 0.4f, .env = {0.22f, 0.01f, 0.0f, 0.06f}});
  // Starts exactly where the first note ends, then slides two semitones down for 0.5 s of its 0.6
  // s.
  AddTone(tone, {.at = 0.22f,
                 .freq = NoteHz(72),
                 .freqEnd = NoteHz(70),
                 .glide = 0.5f,
                 .wave = Wave::Triangle,
                 .amp = 0.4f,
                 .env = {0.6f, 0.015f, 0.0f, 0.3f},
                 .vibratoHz = 5.0f,
                 .vibratoSemis = 0.2f});
  // No scratch track is needed, as the track holds only these two notes. Filtering before the room
  // means the reverb is fed the softened sound.
  FilterTrack(tone, FilterKind::LowPass, 2500, 0.7f);
  AddRoom(tone, {.wet = 0.2f, .size = 0.75f, .damp = 0.4f});
  return tone;
}

}  // namespace soundgen::recipes
