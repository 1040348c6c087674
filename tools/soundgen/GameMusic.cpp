// The level's music: eight calm bars in A minor with a rolling plucked arpeggio, so that it keeps
// the puzzle company without asking for attention. A soft tune joins in the second half.
#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Recipes.h"

namespace soundgen::recipes {

namespace {

constexpr Tempo kTempo{80};
constexpr int kBars = 8;

constexpr Chord kChords[kBars] = {
    {45, {60, 64, 67, 71}},  // Am9
    {41, {57, 60, 64, 67}},  // Fmaj9 (no root)
    {48, {55, 60, 62, 64}},  // C add9
    {43, {55, 59, 62, 64}},  // G6
    {45, {60, 64, 67, 71}},  // Am9
    {41, {57, 60, 64, 67}},  // Fmaj9
    {38, {53, 57, 60, 64}},  // Dm9
    {40, {55, 59, 62, 64}},  // Em7
};

/// Which chord note each eighth of the arpeggio plays.
constexpr int kArp[8] = {0, 1, 2, 3, 2, 1, 3, 2};

// The second half's tune: answers of two bars each.
constexpr ScoreNote kTune[] = {
    {16, 76, 1.5f}, {17.5f, 74, 0.5f}, {18, 72, 2},       {20, 71, 1}, {21, 72, 1},
    {22, 67, 2},    {24, 69, 1.5f},    {25.5f, 72, 0.5f}, {26, 74, 2}, {28, 71, 3},
};

}  // namespace

Track GameMusic() {
  Band band(kTempo.At(4.0f * kBars));
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    float b0 = 4.0f * bar;
    for (float note : chord.notes) AddPadNote(band.pad, kTempo.At(b0), note, kTempo.At(4.8f), 0.045f);
    for (int eighth = 0; eighth < 8; ++eighth) {
      float note = chord.notes[static_cast<std::size_t>(kArp[eighth])] + 12;
      AddEPiano(band.keys, kTempo.At(b0 + 0.5f * eighth), note, kTempo.At(0.9f), eighth % 2 ? 0.065f : 0.085f);
    }
    AddBassNote(band.bass, kTempo.At(b0), chord.bass, kTempo.At(2.5f), 0.15f);
    AddBassNote(band.bass, kTempo.At(b0 + 2.5f), chord.bass + 12, kTempo.At(0.5f), 0.09f);
    AddBassNote(band.bass, kTempo.At(b0 + 3.0f), chord.bass + 7, kTempo.At(1.0f), 0.1f);
    AddKick(band.drums, kTempo.At(b0), 0.28f);
    AddKick(band.drums, kTempo.At(b0 + 1.75f), 0.15f);
    AddClap(band.drums, kTempo.At(b0 + 2.0f), 0.09f, static_cast<uint32_t>(500 + bar));
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
      float amp = sixteenth % 4 == 2 ? 0.06f : (sixteenth % 2 ? 0.02f : 0.035f);
      AddHat(band.drums, kTempo.At(b0 + 0.25f * sixteenth), amp, static_cast<uint32_t>(600 + 16 * bar + sixteenth));
    }
  }
  for (const ScoreNote& n : kTune) AddLeadNote(band.lead, kTempo.At(n.beat), n.pitch, kTempo.At(n.length), 0.15f);
  return band.Mixdown(kTempo.At(0.75f));
}

}  // namespace soundgen::recipes
