// The characters' voices, wordless: the blue (male) and red (female) charges chirp small "hup!",
// "hm?" and "ya-hee!" syllables; the insulators are bigger and grumpier ("huh?", "grrr", "heh heh").
#include "tools/soundgen/Filter.h"
#include "tools/soundgen/Noise.h"
#include "tools/soundgen/Parts.h"
#include "tools/soundgen/Recipes.h"
#include "tools/soundgen/Space.h"
#include "tools/soundgen/Tone.h"
#include "tools/soundgen/Voice.h"

namespace soundgen::recipes {

namespace {

/// One character's voice: its base pitch and how small its mouth sounds.
struct Speaker {
  float pitch;
  float formantScale;
};

constexpr Speaker kBlue{210, 1.15f};
constexpr Speaker kRed{360, 1.3f};

Syllable Say(const Speaker& who, float at, float length, float start, float mid, float end, Vowel from, Vowel to) {
  Syllable s;
  s.at = at;
  s.amp = 0.5f;
  s.env = {length, 0.018f, 0.0f, length * 0.35f};
  s.pitchStart = who.pitch * start;
  s.pitchMid = who.pitch * mid;
  s.pitchEnd = who.pitch * end;
  s.from = from;
  s.to = to;
  s.formantScale = who.formantScale;
  s.vibratoHz = 6.0f;
  s.vibratoSemis = 0.2f;
  return s;
}

}  // namespace

Track ChargeVoice(bool male, int variant) {
  const Speaker& who = male ? kBlue : kRed;
  Track t(0.55f);
  switch (variant) {
    case 1:  // "hup!": up and a little down, bright
      AddSyllable(t, Say(who, 0.0f, 0.2f, 1.0f, 1.32f, 1.12f, vowels::U, vowels::A));
      break;
    case 2:  // "hm?": a hum that asks
      AddSyllable(t, Say(who, 0.0f, 0.32f, 1.0f, 0.94f, 1.4f, vowels::M, vowels::E));
      break;
    default:  // "ya-hee!": two cheerful syllables
      AddSyllable(t, Say(who, 0.0f, 0.13f, 1.1f, 1.18f, 1.2f, vowels::E, vowels::A));
      AddSyllable(t, Say(who, 0.15f, 0.2f, 1.4f, 1.62f, 1.3f, vowels::E, vowels::I));
      break;
  }
  AddRoom(t, {.wet = 0.12f, .size = 0.65f, .damp = 0.45f});
  return t;
}

Track InsulatorKill() {
  // A big zap: a buzzing FM drop, a cloud of crackle and a body hit.
  Track t(0.8f);
  AddTone(t, {.freq = 130,
              .freqEnd = 90,
              .amp = 0.45f,
              .env = {0.55f, 0.002f, 0.2f, 0.15f},
              .fmRatio = 1.41f,
              .fmIndex = 4.0f,
              .fmDecay = 0.25f});
  AddTone(t, {.freq = 1200, .freqEnd = 200, .glide = 0.2f, .amp = 0.28f, .env = {0.3f, 0.001f, 0.08f, 0.08f}});
  AddHiss(t, {.amp = 0.55f,
              .env = {0.5f, 0.001f, 0.14f, 0.15f},
              .filter = FilterKind::HighPass,
              .cutoff = 2000,
              .q = 0.7f,
              .crackle = 0.5f,
              .seed = 91});
  AddThump(t, 0.0f, 0.55f, 150, 50, 0.3f);
  FilterTrack(t, FilterKind::LowPass, 5000, 0.7f);
  AddRoom(t, {.wet = 0.14f, .size = 0.74f, .damp = 0.4f});
  return t;
}

Track InsulatorSurprise() {
  // "Huh?": a breath, then a low voice rising into a question.
  Track t(0.6f);
  AddHiss(t, {.amp = 0.18f,
              .env = {0.07f, 0.01f, 0.0f, 0.04f},
              .filter = FilterKind::BandPass,
              .cutoff = 1500,
              .q = 1.2f,
              .seed = 92});
  Syllable s;
  s.at = 0.04f;
  s.env = {0.34f, 0.02f, 0.0f, 0.14f};
  s.pitchStart = 150;
  s.pitchMid = 140;
  s.pitchEnd = 235;
  s.from = vowels::A;
  s.to = vowels::E;
  s.formantScale = 0.95f;
  s.breath = 0.15f;
  s.seed = 93;
  AddSyllable(t, s);
  AddRoom(t, {.wet = 0.12f, .size = 0.68f, .damp = 0.45f});
  return t;
}

Track InsulatorAngry() {
  // "Grrr": a low rolling growl.
  Track t(0.85f);
  Syllable s;
  s.env = {0.7f, 0.05f, 0.0f, 0.25f};
  s.pitchStart = 95;
  s.pitchMid = 108;
  s.pitchEnd = 85;
  s.from = vowels::O;
  s.to = vowels::U;
  s.formantScale = 0.92f;
  s.rollHz = 28;
  s.rollDepth = 0.7f;
  s.tilt = 0.9f;
  s.breath = 0.1f;
  s.seed = 94;
  AddSyllable(t, s);
  AddRoom(t, {.wet = 0.12f, .size = 0.68f, .damp = 0.45f});
  return t;
}

Track InsulatorLaugh() {
  // "Heh heh heh heh", each a little lower: mischievous, not scary.
  Track t(1.0f);
  const float pitch[4][2] = {{215, 195}, {205, 185}, {195, 172}, {185, 150}};
  for (int i = 0; i < 4; ++i) {
    float at = 0.16f * i;
    AddHiss(t, {.at = at,
                .amp = 0.2f,
                .env = {0.05f, 0.005f, 0.0f, 0.03f},
                .filter = FilterKind::BandPass,
                .cutoff = 1800,
                .q = 1.2f,
                .seed = static_cast<uint32_t>(95 + i)});
    Syllable s;
    s.at = at + 0.025f;
    s.env = {i == 3 ? 0.2f : 0.11f, 0.012f, 0.0f, 0.05f};
    s.pitchStart = pitch[i][0];
    s.pitchEnd = pitch[i][1];
    s.from = vowels::E;
    s.to = vowels::A;
    s.formantScale = 1.0f;
    s.breath = 0.25f;
    s.seed = static_cast<uint32_t>(99 + i);
    AddSyllable(t, s);
  }
  AddRoom(t, {.wet = 0.14f, .size = 0.7f, .damp = 0.45f});
  return t;
}

}  // namespace soundgen::recipes
