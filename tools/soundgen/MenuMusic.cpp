// The menu's music: eight slow bars in C major, a dreamy electric piano over a pad, a round bass,
// a brushed beat and a gentle plucked tune. Notes that ring past the end sound at the start.
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen::recipes {

namespace {

constexpr Tempo kTempo{88};
constexpr int kBars = 8;

constexpr Chord kChords[kBars] = {
    {48, {55, 59, 64, 67}},  // Cmaj7
    {45, {55, 60, 64, 67}},  // Am7
    {41, {53, 57, 60, 64}},  // Fmaj7
    {43, {55, 59, 62, 69}},  // G add9
    {40, {55, 59, 62, 64}},  // Em7
    {45, {55, 60, 64, 69}},  // Am7
    {38, {53, 57, 60, 62}},  // Dm7
    {43, {55, 60, 62, 65}},  // G7sus4
};

// The tune, on the C major pentatonic scale.
constexpr ScoreNote kTune[] = {
    {0, 76, 1.5f},  {1.5f, 79, 0.5f},  {2, 81, 1},     {3, 79, 1},         // bar 1
    {4, 76, 2},     {6.5f, 74, 0.5f},  {7, 72, 1},                         // bar 2
    {8, 69, 1},     {9, 72, 1},        {10, 76, 1.5f}, {11.5f, 74, 0.5f},  // bar 3
    {12, 74, 3},                                                           // bar 4
    {16, 79, 1.5f}, {17.5f, 76, 0.5f}, {18, 74, 1},    {19, 76, 1},        // bar 5
    {20, 72, 2},    {22.5f, 76, 0.5f}, {23, 79, 1},                        // bar 6
    {24, 81, 1.5f}, {25.5f, 79, 0.5f}, {26, 76, 1},    {27, 74, 1},        // bar 7
    {28, 72, 1},    {29, 74, 2.5f},                                        // bar 8
};

}  // namespace

Track MenuMusic() {
  Band band(kTempo.At(4.0f * kBars));
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    float b0 = 4.0f * bar;
    for (float note : chord.notes) {
      AddPadNote(band.pad, kTempo.At(b0), note, kTempo.At(4.8f), 0.05f);
      // The piano strikes on the one and pushes on the "and" of two.
      AddEPiano(band.keys, kTempo.At(b0), note + 12, kTempo.At(1.4f), 0.06f);
      AddEPiano(band.keys, kTempo.At(b0 + 1.5f), note + 12, kTempo.At(2.5f), 0.045f);
    }
    AddBassNote(band.bass, kTempo.At(b0), chord.bass, kTempo.At(1.8f), 0.2f);
    AddBassNote(band.bass, kTempo.At(b0 + 2.0f), chord.bass + 7, kTempo.At(1.4f), 0.16f);
    AddBassNote(band.bass, kTempo.At(b0 + 3.5f), chord.bass + 12, kTempo.At(0.45f), 0.11f);
    AddKick(band.drums, kTempo.At(b0), 0.29f);
    AddKick(band.drums, kTempo.At(b0 + 2.5f), 0.21f);
    AddClap(band.drums, kTempo.At(b0 + 1.0f), 0.08f, static_cast<uint32_t>(300 + bar));
    AddClap(band.drums, kTempo.At(b0 + 3.0f), 0.1f, static_cast<uint32_t>(320 + bar));
    for (int eighth = 0; eighth < 8; ++eighth)
      AddHat(band.drums, kTempo.At(b0 + 0.5f * eighth), eighth % 2 ? 0.07f : 0.035f,
             static_cast<uint32_t>(400 + 8 * bar + eighth));
  }
  for (const ScoreNote& n : kTune) AddLeadNote(band.lead, kTempo.At(n.beat), n.pitch, kTempo.At(n.length), 0.16f);
  return band.Mixdown(kTempo.At(0.75f));
}

}  // namespace soundgen::recipes
