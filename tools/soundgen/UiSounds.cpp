// Interface sounds: soft and short, so that a button pressed often never tires the ear.
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Parts.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Space.h"
#include "tools/soundgen/Tone.h"

namespace soundgen::recipes {

Track BtnClick() {
  Track t(0.09f);
  AddClick(t, 0.0f, 0.8f);
  return t;
}

Track BtnSpinClick() {
  Track t(0.3f);
  AddClick(t, 0.0f, 0.7f, 1.2f, 12);
  // The tone starts 12 ms after the click, so the click is heard first, and rises from 880 to 1320
  // Hz, a ratio of 1.5.
  AddTone(
      t,
      {.at = 0.012f, .freq = 880, .freqEnd = 1320, .glide = 0.05f, .amp = 0.45f, .env = {0.16f, 0.003f, 0.06f, 0.05f}});
  AddChime(t, 0.05f, 1760, 0.18f, 0.22f);
  // The room is added last because it works on the track as it stands; a layer added after it
  // would stay dry.
  AddRoom(t, {.wet = 0.15f, .size = 0.7f, .damp = 0.4f});
  return t;
}

Track CurtainSlide() {
  Track t(0.8f);
  // The band sweeps upwards from 500 to 2200 Hz, and the 11 Hz tremolo pulses it about every 91
  // ms.
  AddHiss(t, {.amp = 0.9f,
              .env = {0.75f, 0.22f, 0.0f, 0.42f},
              .filter = FilterKind::BandPass,
              .cutoff = 500,
              .cutoffEnd = 2200,
              .q = 0.9f,
              .tremoloHz = 11,
              .tremoloDepth = 0.25f,
              .seed = 21});
  // This lower layer sinks from 420 to 300 Hz while the first one rises. It has its own seed so
  // that the two layers do not repeat the same noise.
  AddHiss(t, {.amp = 0.45f,
              .env = {0.7f, 0.2f, 0.0f, 0.4f},
              .filter = FilterKind::LowPass,
              .cutoff = 420,
              .cutoffEnd = 300,
              .q = 0.7f,
              .seed = 22});
  return t;
}

Track PopupWindow() {
  Track t(0.45f);
  AddTone(t, {.freq = 380, .freqEnd = 760, .glide = 0.08f, .amp = 0.7f, .env = {0.22f, 0.002f, 0.07f, 0.06f}});
  // Both ends are twice those of the tone above and the glide time is equal, so this stays one
  // octave higher throughout. Change the two together.
  AddTone(t, {.freq = 760, .freqEnd = 1520, .glide = 0.08f, .amp = 0.15f, .env = {0.15f, 0.002f, 0.05f, 0.05f}});
  AddChime(t, 0.045f, 1520, 0.22f, 0.3f);
  AddRoom(t, {.wet = 0.18f, .size = 0.72f, .damp = 0.4f});
  return t;
}

Track TimerTick() {
  // A small wood block: two partials that die within a few hundredths of a second.
  Track t(0.09f);
  AddTone(t, {.freq = 1850, .amp = 0.55f, .env = {0.06f, 0.0005f, 0.009f, 0.015f}});
  AddTone(t, {.freq = 920, .freqEnd = 860, .amp = 0.4f, .env = {0.08f, 0.0008f, 0.016f, 0.02f}});
  AddHiss(t, {.amp = 0.2f,
              .env = {0.012f, 0.0003f, 0.003f, 0.005f},
              .filter = FilterKind::BandPass,
              .cutoff = 3200,
              .q = 1.2f,
              .seed = 31});
  return t;
}

Track TimeUp() {
  // An alarm-clock ring, then a friendly "wah-wahh" down to the tonic.
  Track t(1.55f);
  // Eight strikes alternate between 1760 and 1976 Hz. The last starts at 7 * 0.045 = 0.315 s,
  // before the horn enters at 0.42 s.
  for (int i = 0; i < 8; ++i) AddChime(t, 0.045f * i, i % 2 ? 1976 : 1760, 0.22f, 0.16f);
  // The horn gets a track of its own so that the low-pass below dulls only its notes and leaves
  // the chimes bright.
  Track horn(1.55f);
  AddTone(horn,
          {.at = 0.42f, .freq = NoteHz(76), .wave = Wave::Square, .amp = 0.28f, .env = {0.22f, 0.01f, 0.0f, 0.06f}});
  AddTone(horn, {.at = 0.66f,
                 .freq = NoteHz(72),
                 .freqEnd = NoteHz(71),
                 .glide = 0.6f,
                 .wave = Wave::Square,
                 .amp = 0.28f,
                 .env = {0.8f, 0.012f, 0.0f, 0.35f},
                 .vibratoHz = 5.5f,
                 .vibratoSemis = 0.25f});
  // From here the horn's two notes are doubled with note numbers 12 lower. Start times, envelopes,
  // glide and vibrato match the upper voice, so both move as one.
  AddTone(horn, {.at = 0.42f, .freq = NoteHz(64), .amp = 0.3f, .env = {0.22f, 0.01f, 0.0f, 0.06f}});
  AddTone(horn, {.at = 0.66f,
                 .freq = NoteHz(60),
                 .freqEnd = NoteHz(59),
                 .glide = 0.6f,
                 .amp = 0.3f,
                 .env = {0.8f, 0.012f, 0.0f, 0.35f},
                 .vibratoHz = 5.5f,
                 .vibratoSemis = 0.25f});
  // This must come before the mix, or the chimes would be filtered too.
  FilterTrack(horn, FilterKind::LowPass, 2000, 0.8f);
  t.Mix(horn);
  AddRoom(t, {.wet = 0.2f, .size = 0.75f, .damp = 0.4f});
  return t;
}

}  // namespace soundgen::recipes
