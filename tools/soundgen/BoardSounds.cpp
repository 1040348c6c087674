// Sounds of the board: batteries, the string, conductors and semiconductors, lone charges,
// cages, the explosion of a lost charge and the hint character's flight.
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Parts.h"
#include "tools/soundgen/Pluck.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Space.h"
#include "tools/soundgen/Tone.h"

namespace soundgen::recipes {

Track BatteryTap() {
  // A little electric "zap-pop": a thump for weight, an FM blip for the charge, a spark on top.
  Track t(0.3f);
  AddThump(t, 0.0f, 0.45f, 230, 110, 0.16f);
  AddTone(t, {.freq = 700,
              .freqEnd = 460,
              .glide = 0.08f,
              .amp = 0.42f,
              .env = {0.14f, 0.001f, 0.035f, 0.04f},
              .fmRatio = 1.5f,
              .fmIndex = 2.5f,
              .fmDecay = 0.03f});
  AddHiss(t, {.amp = 0.45f,
              .env = {0.06f, 0.0005f, 0.014f, 0.02f},
              .filter = FilterKind::HighPass,
              .cutoff = 3000,
              .q = 0.7f,
              .crackle = 0.55f,
              .seed = 41});
  AddRoom(t, {.wet = 0.1f, .size = 0.65f, .damp = 0.45f});
  return t;
}

Track BatteryDie() {
  // Power running out: a falling buzz that closes down, with a wobble of regret.
  Track buzz(0.85f);
  AddTone(buzz, {.freq = 520,
                 .freqEnd = 70,
                 .glide = 0.7f,
                 .wave = Wave::Saw,
                 .amp = 0.42f,
                 .env = {0.8f, 0.005f, 0.0f, 0.28f},
                 .vibratoHz = 9,
                 .vibratoSemis = 0.4f});
  FilterTrack(buzz, FilterKind::LowPass, 1500, 0.9f);
  Track t(0.85f);
  t.Mix(buzz);
  AddTone(t, {.freq = 260, .freqEnd = 40, .glide = 0.7f, .amp = 0.3f, .env = {0.75f, 0.005f, 0.0f, 0.3f}});
  AddCrackle(t, 0.0f, 0.12f, 0.35f, 42);
  return t;
}

Track BatteryRevive() {
  // Power coming back: a rising sweep that lands on a bright major triad.
  Track t(1.0f);
  AddTone(t, {.freq = 180,
              .freqEnd = 880,
              .glide = 0.42f,
              .amp = 0.32f,
              .env = {0.5f, 0.01f, 0.0f, 0.16f},
              .fmRatio = 2.0f,
              .fmIndex = 1.4f});
  AddChime(t, 0.34f, NoteHz(84), 0.34f, 0.45f);
  AddChime(t, 0.43f, NoteHz(88), 0.32f, 0.45f);
  AddChime(t, 0.52f, NoteHz(91), 0.34f, 0.48f);
  AddSparkles(t, 0.4f, 0.3f, 4, 0.08f, 43);
  AddRoom(t, {.wet = 0.22f, .size = 0.75f, .damp = 0.35f});
  return t;
}

Track BatteryChargerLoop() {
  // A steady hum with an electric fizz and a soft charging chirp each second. Every pitch
  // completes whole cycles in the 2 s loop, so the loop closes on itself.
  constexpr float kLoop = 2.0f;
  Track t(kLoop, true);
  const Envelope whole{kLoop, 0.0f, 0.0f, 0.0f};
  AddTone(t, {.freq = 220, .amp = 0.2f, .env = whole});
  AddTone(t, {.freq = 440, .amp = 0.1f, .env = whole});
  AddTone(t, {.freq = 660, .wave = Wave::Triangle, .amp = 0.04f, .env = whole});
  AddHiss(t, {.amp = 0.1f,
              .env = whole,
              .filter = FilterKind::BandPass,
              .cutoff = 2400,
              .q = 1.2f,
              .tremoloHz = 8,
              .tremoloDepth = 0.6f,
              .seed = 44});
  for (int i = 0; i < 2; ++i)
    AddTone(t, {.at = 0.1f + i * 1.0f,
                .freq = 420,
                .freqEnd = 1260,
                .glide = 0.45f,
                .amp = 0.1f,
                .env = {0.6f, 0.05f, 0.0f, 0.25f},
                .fmRatio = 2.0f,
                .fmIndex = 0.6f});
  AddRoom(t, {.wet = 0.15f, .size = 0.7f, .damp = 0.4f});
  return t;
}

Track CableBreak() {
  // The string snaps: a sharp crack, a twang that sags, a soft bump.
  Track t(0.65f);
  AddHiss(t, {.amp = 0.8f,
              .env = {0.04f, 0.0005f, 0.009f, 0.02f},
              .filter = FilterKind::HighPass,
              .cutoff = 2000,
              .q = 0.7f,
              .seed = 51});
  AddPluck(t, {.freq = 330,
               .amp = 0.6f,
               .length = 0.5f,
               .decay = 0.16f,
               .brightness = 0.8f,
               .stretch = 0.002f,
               .pitchDrop = 3.0f,
               .harmonics = 14});
  AddThump(t, 0.0f, 0.45f, 140, 60, 0.2f);
  AddTone(t, {.at = 0.03f,
              .freq = 440,
              .freqEnd = 220,
              .glide = 0.3f,
              .amp = 0.18f,
              .env = {0.4f, 0.005f, 0.12f, 0.1f},
              .vibratoHz = 14,
              .vibratoSemis = 1.0f});
  AddRoom(t, {.wet = 0.12f, .size = 0.7f, .damp = 0.4f});
  return t;
}

Track CableLoop() {
  // A string under strain: a buzzing tone beating against its neighbour, and a creak. 330 Hz,
  // 336 Hz, the 12 Hz tremble and the 6 Hz creak all complete whole cycles in 1.5 s.
  constexpr float kLoop = 1.5f;
  Track buzz(kLoop, true);
  const Envelope whole{kLoop, 0.0f, 0.0f, 0.0f};
  AddTone(buzz, {.freq = 330, .wave = Wave::Saw, .amp = 0.2f, .env = whole, .vibratoHz = 12, .vibratoSemis = 0.15f});
  FilterTrack(buzz, FilterKind::LowPass, 1800, 1.1f);
  Track t(kLoop, true);
  t.Mix(buzz);
  AddTone(t, {.freq = 336, .amp = 0.16f, .env = whole});
  AddHiss(t, {.amp = 0.3f,
              .env = whole,
              .filter = FilterKind::BandPass,
              .cutoff = 1100,
              .q = 3.0f,
              .tremoloHz = 6,
              .tremoloDepth = 0.8f,
              .seed = 52});
  return t;
}

Track ConductorTeleport() {
  // Into the conductor: a shimmering upward zip that ends in a sparkle, echoed once or twice.
  Track t(0.75f);
  AddTone(t, {.freq = 300,
              .freqEnd = 2400,
              .glide = 0.3f,
              .amp = 0.4f,
              .env = {0.42f, 0.01f, 0.0f, 0.2f},
              .fmRatio = 0.5f,
              .fmIndex = 2.0f,
              .fmDecay = 0.2f});
  AddHiss(t, {.amp = 0.22f,
              .env = {0.35f, 0.05f, 0.0f, 0.2f},
              .filter = FilterKind::BandPass,
              .cutoff = 2000,
              .cutoffEnd = 6000,
              .q = 1.0f,
              .seed = 53});
  AddChime(t, 0.26f, NoteHz(100), 0.14f, 0.25f);
  AddChime(t, 0.3f, NoteHz(103), 0.12f, 0.25f);
  AddEcho(t, 0.07f, 0.3f, 0.3f);
  return t;
}

Track SemiconductorSuction() {
  // A short "fwip" for each half-cell: a rising breath with a hint of pitch.
  Track t(0.25f);
  AddHiss(t, {.amp = 0.9f,
              .env = {0.2f, 0.03f, 0.0f, 0.1f},
              .filter = FilterKind::BandPass,
              .cutoff = 500,
              .cutoffEnd = 2500,
              .q = 1.5f,
              .seed = 54});
  AddTone(t, {.freq = 220, .freqEnd = 440, .amp = 0.32f, .env = {0.18f, 0.01f, 0.06f, 0.06f}});
  return t;
}

Track NodeDisconnect() {
  // The string lets go of a peg: a round pluck with an upward pop.
  Track t(0.3f);
  AddPluck(t, {.freq = 880, .amp = 0.5f, .length = 0.25f, .decay = 0.07f, .brightness = 0.6f, .harmonics = 8});
  AddTone(t, {.freq = 900, .freqEnd = 1400, .glide = 0.03f, .amp = 0.4f, .env = {0.1f, 0.001f, 0.03f, 0.03f}});
  return t;
}

Track LoneChargeAttract() {
  // A magnetic "vwoop" upwards.
  Track t(0.6f);
  AddTone(t, {.freq = 200,
              .freqEnd = 700,
              .amp = 0.5f,
              .env = {0.5f, 0.04f, 0.0f, 0.2f},
              .vibratoHz = 16,
              .vibratoSemis = 0.5f,
              .fmRatio = 1.0f,
              .fmIndex = 1.1f});
  AddChime(t, 0.38f, NoteHz(86), 0.12f, 0.2f);
  AddRoom(t, {.wet = 0.14f, .size = 0.7f, .damp = 0.4f});
  return t;
}

Track LoneChargeRepel() {
  // The same magnet pushing away: a bounce, then a falling "vwoop".
  Track t(0.6f);
  AddPluck(t, {.freq = 520, .amp = 0.3f, .length = 0.2f, .decay = 0.06f, .brightness = 0.5f, .harmonics = 6});
  AddTone(t, {.at = 0.02f,
              .freq = 700,
              .freqEnd = 200,
              .amp = 0.5f,
              .env = {0.48f, 0.02f, 0.0f, 0.22f},
              .vibratoHz = 16,
              .vibratoSemis = 0.5f,
              .fmRatio = 1.0f,
              .fmIndex = 1.1f});
  AddRoom(t, {.wet = 0.14f, .size = 0.7f, .damp = 0.4f});
  return t;
}

Track CageOpen() {
  // A latch clacks twice, the door swings with a metallic ring, and a bright note closes it.
  Track t(0.85f);
  AddClick(t, 0.0f, 0.7f, 1.5f, 55);
  AddClick(t, 0.07f, 0.55f, 1.1f, 56);
  AddTone(t, {.at = 0.08f,
              .freq = 600,
              .freqEnd = 900,
              .glide = 0.2f,
              .amp = 0.2f,
              .env = {0.45f, 0.003f, 0.15f, 0.12f},
              .fmRatio = 3.5f,
              .fmIndex = 1.0f,
              .fmDecay = 0.1f});
  AddHiss(t, {.at = 0.1f,
              .amp = 0.3f,
              .env = {0.35f, 0.1f, 0.0f, 0.2f},
              .filter = FilterKind::BandPass,
              .cutoff = 800,
              .cutoffEnd = 2000,
              .q = 1.0f,
              .seed = 57});
  AddChime(t, 0.24f, NoteHz(88), 0.26f, 0.45f);
  AddRoom(t, {.wet = 0.16f, .size = 0.72f, .damp = 0.4f});
  return t;
}

Track ChargeExplode() {
  // A cartoon "poof": a soft low boom and a cloud of crackle, round rather than harsh.
  Track t(1.25f);
  AddThump(t, 0.0f, 0.9f, 160, 40, 0.6f);
  AddHiss(t, {.amp = 0.85f,
              .env = {0.9f, 0.003f, 0.17f, 0.3f},
              .filter = FilterKind::LowPass,
              .cutoff = 3000,
              .cutoffEnd = 200,
              .q = 0.8f,
              .seed = 58});
  AddHiss(t, {.at = 0.05f,
              .amp = 0.45f,
              .env = {1.0f, 0.05f, 0.3f, 0.3f},
              .filter = FilterKind::HighPass,
              .cutoff = 2500,
              .q = 0.7f,
              .crackle = 0.85f,
              .seed = 59});
  AddRoom(t, {.wet = 0.15f, .size = 0.78f, .damp = 0.4f});
  return t;
}

Track PsychoMovement() {
  // The hint character flies: a fluttering magical whoosh with a "wheee" and a few sparkles.
  Track t(1.0f);
  AddHiss(t, {.amp = 0.6f,
              .env = {0.85f, 0.3f, 0.0f, 0.4f},
              .filter = FilterKind::BandPass,
              .cutoff = 700,
              .cutoffEnd = 2200,
              .q = 1.0f,
              .tremoloHz = 14,
              .tremoloDepth = 0.4f,
              .seed = 60});
  AddTone(t, {.at = 0.05f,
              .freq = 500,
              .freqEnd = 1100,
              .amp = 0.15f,
              .env = {0.75f, 0.15f, 0.0f, 0.35f},
              .vibratoHz = 7,
              .vibratoSemis = 0.8f});
  AddSparkles(t, 0.15f, 0.55f, 6, 0.08f, 61);
  AddRoom(t, {.wet = 0.2f, .size = 0.75f, .damp = 0.35f});
  return t;
}

}  // namespace soundgen::recipes
