/*
 * Builds each instrument from a few layered tones, plucks or noise bursts, and blends the five
 * buses of a loop. The note functions add to whichever track they are given, with times in seconds
 * and pitches as MIDI numbers, so callers convert beats first. Once all the notes are written,
 * Mixdown() treats each bus in its own way and sums them.
 */
#include "tools/soundgen/Instruments.h"

#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Pluck.h"
#include "tools/soundgen/Space.h"
#include "tools/soundgen/Tone.h"

namespace soundgen {

void AddEPiano(Track& track, float at, float note, float length, float amp) {
  // A warm FM electric piano: the bark of the attack fades into a nearly pure tone.
  float hz = NoteHz(note);
  AddTone(track, {.at = at,
                  .freq = hz,
                  .amp = amp,
                  .env = {length, 0.003f, 1.1f, 0.18f},
                  .fmRatio = 1.0f,
                  .fmIndex = 1.5f,
                  .fmDecay = 0.35f});
  // An octave up and gone early: with a 0.12 s time constant it is down to about 5% after 0.36 s,
  // while the main tone falls over 1.1 s.
  AddTone(track, {.at = at,
                  .freq = hz * 2.0f,
                  .amp = amp * 0.12f,
                  .env = {length * 0.5f, 0.002f, 0.12f, 0.08f},
                  .fmRatio = 3.0f,
                  .fmIndex = 0.8f,
                  .fmDecay = 0.06f});
}

void AddPadNote(Track& track, float at, float note, float length, float amp) {
  // Two saws 0.16 semitone apart beat slowly against each other, and the plain tone below holds
  // the true pitch. The length includes the 0.8 s fade: GameMusic's 4.8 beats at 80 bpm last 3.6
  // s, so a chord still sounds 0.6 s into the next bar, under the new chord's 0.4 s rise.
  for (float detune : {-0.08f, 0.08f})
    AddTone(track, {.at = at,
                    .freq = NoteHz(note + detune),
                    .wave = Wave::Saw,
                    .amp = amp * 0.5f,
                    .env = {length, 0.4f, 0.0f, 0.8f}});
  AddTone(track, {.at = at, .freq = NoteHz(note), .amp = amp * 0.4f, .env = {length, 0.4f, 0.0f, 0.8f}});
}

void AddBassNote(Track& track, float at, float note, float length, float amp) {
  float hz = NoteHz(note);
  AddTone(track, {.at = at, .freq = hz, .amp = amp, .env = {length, 0.008f, 0.7f, 0.08f}});
  AddTone(
      track,
      {.at = at, .freq = hz * 2.0f, .wave = Wave::Triangle, .amp = amp * 0.18f, .env = {length, 0.008f, 0.3f, 0.08f}});
}

void AddLeadNote(Track& track, float at, float note, float length, float amp) {
  AddPluck(track, {.at = at,
                   .freq = NoteHz(note),
                   .amp = amp,
                   .length = length + 0.4f,
                   .decay = 0.45f,
                   .brightness = 0.45f,
                   .harmonics = 8});
  // An octave above the pluck at a tenth of its level; both ring on past the written length.
  AddTone(track,
          {.at = at, .freq = NoteHz(note + 12), .amp = amp * 0.1f, .env = {length + 0.2f, 0.002f, 0.25f, 0.15f}});
}

void AddKick(Track& track, float at, float amp) {
  AddTone(track,
          {.at = at, .freq = 115, .freqEnd = 45, .glide = 0.09f, .amp = amp, .env = {0.38f, 0.001f, 0.13f, 0.12f}});
  // A 12 ms click on top of the falling body marks the start of the beat.
  AddTone(track, {.at = at,
                  .freq = 1400,
                  .freqEnd = 600,
                  .glide = 0.005f,
                  .amp = amp * 0.12f,
                  .env = {0.012f, 0.0003f, 0.003f, 0.005f}});
}

// The seed picks the noise, so callers vary it from hit to hit; GameMusic's 600 + 16 * bar +
// sixteenth never repeats within the loop.
void AddHat(Track& track, float at, float amp, uint32_t seed) {
  AddHiss(track, {.at = at,
                  .amp = amp,
                  .env = {0.05f, 0.0005f, 0.014f, 0.02f},
                  .filter = FilterKind::HighPass,
                  .cutoff = 7000,
                  .q = 0.7f,
                  .seed = seed});
}

void AddClap(Track& track, float at, float amp, uint32_t seed) {
  AddHiss(track, {.at = at,
                  .amp = amp,
                  .env = {0.16f, 0.001f, 0.05f, 0.06f},
                  .filter = FilterKind::BandPass,
                  .cutoff = 1500,
                  .q = 0.9f,
                  .seed = seed});
}

Band::Band(float seconds)
    : pad(seconds, true), keys(seconds, true), bass(seconds, true), lead(seconds, true), drums(seconds, true) {}

Track Band::Mixdown(float leadEcho) const {
  // Copies are processed, so the band's own buses stay dry and a second mixdown gives the same
  // result.
  Track padBus = pad, keysBus = keys, bassBus = bass, leadBus = lead, drumBus = drums;
  FilterTrack(padBus, FilterKind::LowPass, 1300, 0.6f);
  AddRoom(padBus, {.wet = 0.35f, .size = 0.84f, .damp = 0.3f});
  AddRoom(keysBus, {.wet = 0.25f, .size = 0.8f, .damp = 0.35f});
  FilterTrack(bassBus, FilterKind::LowPass, 900, 0.7f);
  // The echo goes in before the room, so the repeats get reverb too. The delay is in seconds:
  // GameMusic's 0.75 beat at 80 bpm is 0.5625 s.
  AddEcho(leadBus, leadEcho, 0.35f, 0.3f);
  AddRoom(leadBus, {.wet = 0.3f, .size = 0.82f, .damp = 0.3f});
  AddRoom(drumBus, {.wet = 0.12f, .size = 0.7f, .damp = 0.45f});
  Track out(pad.Seconds(), true);
  out.Mix(padBus);
  out.Mix(keysBus);
  out.Mix(bassBus);
  out.Mix(leadBus);
  out.Mix(drumBus);
  return out;
}

}  // namespace soundgen
