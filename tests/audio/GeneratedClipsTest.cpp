// The generated sound files: every clip the two scenes' sound managers play exists, reads as
// 16-bit PCM, has a sane length and level, no offset, no clipping, no click at its edges, and
// every loop joins its end to its start without a step or a fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Scene.h"
#include "tests/audio/WavFile.h"
#include "tests/support/TestEngine.h"
#include "text_audio/AudioManagerIngame.h"

using lk::AudioManagerIngame;
using lk::test::ReadWav;
using lk::test::WavFile;

namespace {

enum class Kind { Effect, Loop, Music };

struct ClipUse {
  std::string path;  ///< resource path, "Sounds/<name>"
  Kind kind;
};

std::string FileOf(const std::string& clipPath) {
  return std::string(LK_BINARY_DIR) + "/generated/sounds/" + clipPath.substr(std::string("Sounds/").size()) + ".wav";
}

float Db(float amplitude) { return 20.0f * std::log10(std::max(amplitude, 1e-9f)); }

float Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return count ? static_cast<float>(std::sqrt(sum / static_cast<double>(count))) : 0.0f;
}

float Peak(const std::vector<float>& s, std::size_t from, std::size_t count) {
  float peak = 0;
  for (std::size_t i = from; i < from + count; ++i) peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

float LoudestRms(const std::vector<float>& s, std::size_t window) {
  float best = 0;
  for (std::size_t from = 0; from + window <= s.size(); from += window / 4) best = std::max(best, Rms(s, from, window));
  return best;
}

/// The size of the step a sample-to-sample change reaches only once in a thousand.
float RareStep(const std::vector<float>& s) {
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  std::sort(steps.begin(), steps.end());
  return steps[steps.size() * 999 / 1000];
}

void CheckLength(Kind kind, float seconds) {
  struct Range {
    float min, max;
  };
  const Range range = kind == Kind::Effect ? Range{0.05f, 8.0f}
                      : kind == Kind::Loop ? Range{1.0f, 4.0f}
                                           : Range{20.0f, 40.0f};
  EXPECT_GE(seconds, range.min);
  EXPECT_LE(seconds, range.max);
}

void CheckLevel(const WavFile& wav) {
  const std::vector<float>& s = wav.samples;
  EXPECT_LE(Db(Peak(s, 0, s.size())), -0.5f) << "too close to full scale";
  EXPECT_GE(Db(Peak(s, 0, s.size())), -14.0f) << "too quiet";
  EXPECT_EQ(std::count_if(wav.raw.begin(), wav.raw.end(), [](int v) { return v >= 32767 || v <= -32767; }), 0)
      << "clipped";
  double sum = 0;
  for (float x : s) sum += x;
  EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.002) << "DC offset";
}

void CheckEffectEdges(const WavFile& wav) {
  const std::vector<float>& s = wav.samples;
  EXPECT_GE(Db(LoudestRms(s, static_cast<std::size_t>(wav.rate / 20))), -30.0f) << "too quiet at its loudest";
  EXPECT_LT(std::fabs(s.front()), 0.005f) << "click at the start";
  EXPECT_LT(std::fabs(s.back()), 0.005f) << "click at the end";
}

void CheckLoopSeam(const WavFile& wav) {
  const std::vector<float>& s = wav.samples;
  EXPECT_GE(Db(Rms(s, 0, s.size())), -32.0f) << "too quiet";
  // The loop's end runs into its start like any other pair of samples...
  EXPECT_LE(std::fabs(s.back() - s.front()), RareStep(s)) << "step at the seam";
  // ...and is not faded: across the seam the sound is as strong as in all but the quietest
  // moments inside the loop (peaks of 10 ms windows, away from the edges).
  const std::size_t w = static_cast<std::size_t>(wav.rate / 100), edge = static_cast<std::size_t>(wav.rate / 10);
  float seamPeak = std::max(Peak(s, s.size() - w / 2, w / 2), Peak(s, 0, w / 2));
  std::vector<float> insidePeaks;
  for (std::size_t from = edge; from + w + edge <= s.size(); from += w / 2) insidePeaks.push_back(Peak(s, from, w));
  std::sort(insidePeaks.begin(), insidePeaks.end());
  EXPECT_GE(seamPeak, 0.5f * insidePeaks[insidePeaks.size() / 100]) << "fade at the seam";
}

void CheckClip(const ClipUse& use) {
  SCOPED_TRACE(use.path);
  std::string file = FileOf(use.path);
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
  WavFile wav = ReadWav(file);
  ASSERT_TRUE(wav.ok);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
  // The silent audio takes its timing from the engine's own reading of the header.
  EXPECT_NEAR(eng::WavLengthSeconds(file), wav.Seconds(), 1e-3);
  CheckLength(use.kind, wav.Seconds());
  ASSERT_GT(wav.samples.size(), 1000u);
  CheckLevel(wav);
  if (use.kind == Kind::Effect)
    CheckEffectEdges(wav);
  else
    CheckLoopSeam(wav);
}

/// Every clip the game scene's manager can play, read from the manager itself.
std::vector<ClipUse> GameSceneClips() {
  using M = AudioManagerIngame;
  static constexpr std::string M::*kEffects[] = {
      &M::m_chargeExplode,
      &M::m_batteryDie,
      &M::m_batteryRevive,
      &M::m_batteryTap,
      &M::m_insualtorKill,
      &M::m_insualtorSurprise,
      &M::m_insualtorAngry,
      &M::m_insulatorLaugh,
      &M::m_cableBreak,
      &M::m_conductorTeleport,
      &M::m_semiconductorSuction,
      &M::m_collectableStar,
      &M::m_collectableCoin,
      &M::m_collectableMemento,
      &M::m_collectableVoltage,
      &M::m_collectableStarEntry,
      &M::m_gameWon,
      &M::m_winTrophy,
      &M::m_nodeDisconnect,
      &M::m_loneChargeAttract,
      &M::m_loneChargeRepel,
      &M::m_coinReward,
      &M::m_cageOpen,
      &M::m_btnClick,
      &M::m_curtainSlide,
      &M::m_psychoMovement,
      &M::m_timeUp,
      &M::m_timerTick,
  };
  lk::test::TestEngine engine;
  auto* sounds = engine.scene().CreateObject("AudioManagerIngame")->AddComponent<AudioManagerIngame>();
  std::vector<ClipUse> clips;
  for (auto field : kEffects) clips.push_back({sounds->*field, Kind::Effect});
  for (const std::string& voice : sounds->m_maleChargeVoice) clips.push_back({voice, Kind::Effect});
  for (const std::string& voice : sounds->m_femaleChargeVoice) clips.push_back({voice, Kind::Effect});
  EXPECT_EQ(sounds->m_audioSourceLooping_Charger->clip, sounds->m_batteryChargerLooping);
  clips.push_back({sounds->m_audioSourceLooping_Charger->clip, Kind::Loop});
  clips.push_back({sounds->m_audioSourceLooping_Cable->clip, Kind::Loop});
  clips.push_back({sounds->m_musicSource->clip, Kind::Music});
  return clips;
}

/// The menu scene's clips (its manager plays them under these names).
std::vector<ClipUse> MenuSceneClips() {
  std::vector<ClipUse> clips;
  for (const char* name :
       {"btn_click", "spin_wheel", "btn_spin_click", "curtain_slide", "popup_window", "collectable_memento",
        "charge_voice_male_1", "charge_voice_male_2", "charge_voice_male_3", "charge_voice_female_1",
        "charge_voice_female_2", "charge_voice_female_3", "level_unlock", "location_unlock", "spin_wheel_coin",
        "spin_wheel_voltage", "spin_wheel_entry", "spin_wheel_no_reward"})
    clips.push_back({std::string("Sounds/") + name, Kind::Effect});
  clips.push_back({"Sounds/music_menu", Kind::Music});
  return clips;
}

TEST(GeneratedClips, EveryClipOfTheGameSceneIsThereAndSoundsRight) {
  std::vector<ClipUse> clips = GameSceneClips();
  std::set<std::string> distinct;
  for (const ClipUse& use : clips) {
    CheckClip(use);
    distinct.insert(use.path);
  }
  EXPECT_EQ(distinct.size(), clips.size()) << "two events share one clip";
}

TEST(GeneratedClips, EveryClipOfTheMenuSceneIsThereAndSoundsRight) {
  for (const ClipUse& use : MenuSceneClips()) CheckClip(use);
}

TEST(GeneratedClips, AllSoundsTogetherStayWithinTheirBudget) {
  std::uintmax_t total = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(LK_BINARY_DIR) + "/generated/sounds"))
    if (entry.path().extension() == ".wav") total += entry.file_size();
  EXPECT_GT(total, 0u);
  EXPECT_LT(total, 4u * 1024 * 1024);
}

}  // namespace
