// The game scene's sound manager: the pause between charge voices, voices that never talk over
// each other, the quiet start for angry insulators, the switches read at the start of a level,
// loops, the delayed explosion and laugh, and the music fade. Time runs in headless frames; the
// silent audio still hands out voices, and the manager remembers which clips got one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "progress/GameProgress.h"
#include "tests/support/TestEngine.h"
#include "text_audio/AudioManagerIngame.h"

using lk::AudioManagerIngame;
using lk::GameProgress;
using lk::test::kFrame;
using lk::test::TestEngine;

namespace {

bool IsMaleVoice(const std::string& clip) { return clip.starts_with("Sounds/charge_voice_male_"); }
bool IsFemaleVoice(const std::string& clip) { return clip.starts_with("Sounds/charge_voice_female_"); }

// Open() puts a new engine in place of the old one, and `sounds` points into that engine without
// owning it. References taken from an earlier Open() are dead after the next, so tests that loop
// over cases fetch the manager again each time.
class SoundManager : public ::testing::Test {
 protected:
  void TearDown() override { engine.reset(); }

  /// A fresh level scene: the progress store (first run, then the given switches) and the
  /// manager, one frame in.
  AudioManagerIngame& Open(int sfx = 1, int music = 1) {
    engine.reset();
    engine.emplace();
    // The switches must be stored before the manager takes its first step, because it reads them
    // as the level starts. Setting them later would leave it on the old values.
    auto* progress = engine->scene().CreateObject("GameProgress")->AddComponent<GameProgress>();
    progress->SetSfxStatus(sfx);
    progress->SetMusicStatus(music);
    sounds = engine->scene().CreateObject("AudioManagerIngame")->AddComponent<AudioManagerIngame>();
    // This first frame lets the manager start, so the clock already stands one frame in when a
    // test begins.
    engine->Step();
    return *sounds;
  }

  void RunFor(float seconds) { engine->RunFor(seconds); }
  double Now() { return (*engine)->GetClock().Time(); }

  /// How many times the clip has sounded.
  int Count(const std::string& clip) const {
    int n = 0;
    for (const std::string& played : sounds->PlayedClips()) n += played == clip;
    return n;
  }
  std::size_t Plays() const { return sounds->PlayCount(); }
  // Needs at least one clip to have sounded, since there is no last entry in an empty list.
  const std::string& Last() const { return sounds->PlayedClips().back(); }

  /// Calls PlayChargeVoice every frame until a voice sounds; returns the seconds it took.
  float SecondsUntilChargeSpeaks(int color, float limit = 10.0f) {
    double from = Now();
    std::size_t before = Plays();
    // The voice is tried before each step, so one that is free to sound at once gives 0. If none
    // sounds, the limit itself comes back, and callers tell silence apart by comparing with it.
    while (Now() - from < limit) {
      sounds->PlayChargeVoice(color);
      if (Plays() > before) return static_cast<float>(Now() - from);
      engine->Step();
    }
    return limit;
  }

  std::optional<TestEngine> engine;
  AudioManagerIngame* sounds = nullptr;
};

TEST_F(SoundManager, ChargeSpeaksAtOnceThenOnlyAfterFourToSixSeconds) {
  Open();
  std::size_t before = Plays();
  sounds->PlayChargeVoice(1);
  ASSERT_EQ(Plays(), before + 1);  // the first move of a level may speak at once
  RunFor(1.0f);
  sounds->PlayChargeVoice(2);
  EXPECT_EQ(Plays(), before + 1);  // a second move a second later stays silent
  // The second already spent counts towards the pause, so it is added to what is still left.
  float waited = 1.0f + SecondsUntilChargeSpeaks(1);
  EXPECT_GE(waited, 4.0f);
  // Tries come once per frame, so a pause of just under 6 s may be noticed up to a frame late.
  EXPECT_LE(waited, 6.0f + kFrame);
  // The pause is drawn afresh each time and stays in its range.
  std::vector<float> pauses;
  // Each call starts at the moment the last voice sounded, so what it returns is one whole pause.
  for (int i = 0; i < 8; ++i) pauses.push_back(SecondsUntilChargeSpeaks(2));
  for (float pause : pauses) {
    EXPECT_GE(pause, 4.0f);
    EXPECT_LE(pause, 6.0f + kFrame);
  }
  // Eight pauses must spread over more than 0.2 s; a fixed pause would pass the range checks above
  // but fail here.
  EXPECT_GT(*std::max_element(pauses.begin(), pauses.end()) - *std::min_element(pauses.begin(), pauses.end()), 0.2f);
}

TEST_F(SoundManager, ColourTwoSpeaksWithTheBlueVoicesAnyOtherWithTheRed) {
  struct Case {
    int color;
    bool male;
  };
  // Only colour 2 gets the male clips. 0, 3 and -1 show that any other number falls to the female
  // ones instead of silence.
  const Case cases[] = {{2, true}, {1, false}, {0, false}, {3, false}, {-1, false}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    std::set<std::string> heard;
    for (int i = 0; i < 12; ++i) {
      // Without this stop, a silent wait would leave Last() at the previous clip, and the checks
      // below would judge the wrong one.
      ASSERT_LT(SecondsUntilChargeSpeaks(c.color), 10.0f);
      EXPECT_TRUE(c.male ? IsMaleVoice(Last()) : IsFemaleVoice(Last())) << Last();
      heard.insert(Last());
    }
    EXPECT_EQ(heard.size(), 3u) << "each of the three voices is chosen";
  }
}

TEST_F(SoundManager, ChargeAndInsulatorVoicesNeverOverlap) {
  Open();
  // Gets past the opening seconds in which an angry insulator is silent anyway. Otherwise its
  // silence below would prove nothing about overlapping voices.
  RunFor(3.0f);
  // An insulator's surprise holds the charges (and the other insulators) quiet for 2 s.
  std::size_t before = Plays();
  sounds->PlayInsulatorSurprise();
  EXPECT_EQ(Last(), sounds->m_insualtorSurprise);
  RunFor(1.9f);
  sounds->PlayChargeVoice(1);
  sounds->PlayInsulatorAngry();
  EXPECT_EQ(Plays(), before + 1);
  // Ends the 2 s hold that began with the surprise, with a frame to spare.
  RunFor(0.1f + kFrame);
  sounds->PlayChargeVoice(1);
  EXPECT_TRUE(IsFemaleVoice(Last()));
  // A charge's voice holds the insulators quiet for 2 s too, though its own pause is longer.
  RunFor(1.9f);
  sounds->PlayInsulatorSurprise();
  sounds->PlayInsulatorAngry();
  // The two plays are the surprise and the charge's voice; neither insulator call 1.9 s after that
  // voice has added one.
  EXPECT_EQ(Plays(), before + 2);
  RunFor(0.1f + kFrame);
  sounds->PlayInsulatorAngry();
  EXPECT_EQ(Last(), sounds->m_insualtorAngry);
  EXPECT_EQ(Plays(), before + 3);
}

TEST_F(SoundManager, AngryInsulatorIsQuietForTheFirstThreeSeconds) {
  Open();
  RunFor(2.9f);
  sounds->PlayInsulatorAngry();
  EXPECT_EQ(Count(sounds->m_insualtorAngry), 0);
  // Together with the frame run by Open(), this ends just past the 3 s mark, so the same call that
  // was silent now sounds.
  RunFor(0.1f);
  sounds->PlayInsulatorAngry();
  EXPECT_EQ(Count(sounds->m_insualtorAngry), 1);
}

TEST_F(SoundManager, CatchAndLaughIgnoreTheVoiceRules) {
  Open();
  // This voice would hold back a surprise or an angry insulator for 2 s. The catch must sound at
  // once all the same, and the laugh after its own 0.6 s.
  sounds->PlayChargeVoice(2);
  sounds->PlayInsulatorKill();
  sounds->PlayInsulatorLaughDelayed(0.6f);
  EXPECT_EQ(Count(sounds->m_insualtorKill), 1);
  RunFor(0.55f);
  EXPECT_EQ(Count(sounds->m_insulatorLaugh), 0);
  RunFor(0.05f + kFrame);
  EXPECT_EQ(Count(sounds->m_insulatorLaugh), 1);
}

TEST_F(SoundManager, ExplosionWaitsForItsDelay) {
  Open();
  sounds->PlayChargeExplode(1.2f);
  // Looks just before and just after the 1.2 s delay: silent at 1.15 s, sounded one frame past 1.2
  // s.
  RunFor(1.15f);
  EXPECT_EQ(Count(sounds->m_chargeExplode), 0);
  RunFor(0.05f + kFrame);
  EXPECT_EQ(Count(sounds->m_chargeExplode), 1);
}

TEST_F(SoundManager, CollectableTypeChoosesTheClip) {
  AudioManagerIngame& m = Open();
  // The clips are pointers to the manager's own fields, so renaming a sound file doesn't break the
  // table. A null pointer marks a type that must stay silent, on both sides of the range 1 to 4.
  const std::pair<int, const std::string*> cases[] = {{1, &m.m_collectableStar},
                                                      {2, &m.m_collectableCoin},
                                                      {3, &m.m_collectableMemento},
                                                      {4, &m.m_collectableVoltage},
                                                      {0, nullptr},
                                                      {5, nullptr},
                                                      {6, nullptr},
                                                      {-1, nullptr}};
  for (const auto& [type, clip] : cases) {
    SCOPED_TRACE(type);
    std::size_t before = Plays();
    m.PlayCollectable(type);
    if (clip) {
      ASSERT_EQ(Plays(), before + 1);
      EXPECT_EQ(Last(), *clip);
    } else {
      EXPECT_EQ(Plays(), before);
    }
  }
}

TEST_F(SoundManager, LoopsStartOnceAndStopWithTheLevel) {
  Open();
  eng::AudioSource& cable = *sounds->m_audioSourceLooping_Cable;
  eng::AudioSource& charger = *sounds->m_audioSourceLooping_Charger;
  sounds->PlayCableLooping();
  sounds->PlayCableLooping();  // a second stretched segment does not restart it
  EXPECT_TRUE(cable.IsPlaying());
  EXPECT_EQ(Count(cable.clip), 1);
  sounds->StopCableLooping();
  EXPECT_FALSE(cable.IsPlaying());
  sounds->PlayChargerLooping();
  sounds->PlayCableLooping();
  // Five seconds show that the charger's sound keeps going by itself, without further calls.
  RunFor(5.0f);
  EXPECT_TRUE(charger.IsPlaying());
  EXPECT_EQ(charger.clip, sounds->m_batteryChargerLooping);
  // Stopping the loops this way is final for the level: a later start is ignored, unlike after
  // StopCableLooping, which lets the cable start again.
  sounds->StopLoopingAudioSources();
  EXPECT_FALSE(charger.IsPlaying());
  EXPECT_FALSE(cable.IsPlaying());
  sounds->PlayChargerLooping();
  EXPECT_FALSE(charger.IsPlaying()) << "the loops stay off once the level is over";
  sounds->PlayBtnClick();
  EXPECT_EQ(Last(), sounds->m_btnClick) << "one-shot effects still play";
}

TEST_F(SoundManager, EffectsSwitchSilencesEffectsAndLoopsButNotMusic) {
  Open();
  eng::AudioSource& music = *sounds->m_musicSource;
  sounds->PlayChargerLooping();
  sounds->SetSfxPlayerStatus(0);
  EXPECT_FALSE(sounds->m_audioSourceLooping_Charger->IsPlaying());
  std::size_t before = Plays();
  sounds->PlayBtnClick();
  sounds->PlayChargeVoice(1);
  sounds->PlayCableLooping();
  sounds->PlayChargerLooping();
  // None of the four calls above may count as a play while effects are off, neither the click and
  // the voice nor the two loops.
  EXPECT_EQ(Plays(), before);
  EXPECT_TRUE(music.IsPlaying());
  sounds->SetSfxPlayerStatus(1);
  sounds->PlayBtnClick();
  sounds->PlayCableLooping();
  // The start of a loop counts as a play like any other clip, so the click and the cable make two.
  EXPECT_EQ(Plays(), before + 2);
  sounds->SetMusicPlayerStatus(0);
  EXPECT_FALSE(music.IsPlaying());
  // Switching music off also makes its object inactive, beyond stopping the sound.
  EXPECT_FALSE(music.gameObject().ActiveSelf());
}

TEST_F(SoundManager, StoredSwitchesApplyWhenTheLevelStarts) {
  struct Case {
    int sfx, music;
  };
  for (const Case c : {Case{1, 1}, Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(testing::Message() << "sfx " << c.sfx << " music " << c.music);
    // All four pairs of switches are tried, each in a new engine, so nothing carries over from the
    // case before.
    AudioManagerIngame& m = Open(c.sfx, c.music);
    EXPECT_EQ(AudioManagerIngame::Instance(**engine), &m);
    EXPECT_EQ(m.m_musicSource->IsPlaying(), c.music != 0);
    EXPECT_EQ(m.m_musicSource->gameObject().ActiveSelf(), c.music != 0);
    EXPECT_EQ(m.m_audioSource->gameObject().ActiveSelf(), c.sfx != 0);
    std::size_t before = Plays();
    m.PlayBatteryTap();
    EXPECT_EQ(Plays(), before + (c.sfx != 0 ? 1 : 0));
  }
}

TEST_F(SoundManager, MusicFadesOutInAboutSevenTenthsOfASecondEvenWhenSwitchedOff) {
  // With music off the source's object is inactive, yet the fade must still run to its end,
  // because it is a routine of the manager and not of the source.
  for (int music : {1, 0}) {
    SCOPED_TRACE(music);
    AudioManagerIngame& m = Open(1, music);
    eng::AudioSource& source = *m.m_musicSource;
    m.FadeOutMusic();
    RunFor(0.35f);
    // The volume falls by 1.4 a second from 1, so after 0.35 s it is 1 - 0.49 = 0.51. The
    // tolerance allows for the fade moving in whole frames.
    EXPECT_NEAR(source.volume, 1.0f - 1.4f * 0.35f, 0.04f);
    EXPECT_TRUE(m.IsRoutineRunning("FadeOutMusic"));
    // Silence comes after 1 / 1.4, about 0.71 s; the two waits make 0.75 s.
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(source.volume, 0.0f);
    // The volume may reach 0 a frame before the routine itself ends, so its end is checked two
    // frames later.
    RunFor(2 * kFrame);
    EXPECT_FALSE(m.IsRoutineRunning("FadeOutMusic"));
  }
}

}  // namespace
