/*
 * Plays the sounds of a level through four sources that Awake creates and Start sets according to
 * the stored switches. Effects and voices go through PlayOneShot, while the two loops and the
 * music run on their own sources. Clips that really started are recorded by Remember. Charge and
 * insulator voices share two flags, so that one speaks at a time, and timed calls clear them
 * again.
 */
#include "text_audio/AudioManagerIngame.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "progress/GameProgress.h"
#include "text_audio/SoundSources.h"

namespace lk {

namespace {
// The clips the scene gives the string's loop source and the music source.
constexpr const char* kCableLoopClip = "Sounds/cable_loop";
constexpr const char* kMusicClip = "Sounds/music_game";
}  // namespace

AudioManagerIngame* AudioManagerIngame::Instance(const eng::Engine& engine) {
  return engine.Registered<AudioManagerIngame>();
}

void AudioManagerIngame::Awake() {
  engine().Register(*this);
  // The first charge voice is allowed at once, and the quiet time of the angry insulators counts
  // from here.
  m_nextChargeVoiceStamp = m_startTimestamp = Now();
  m_audioSource = CreateSource("AudioSource", "", false);
  m_audioSourceLooping_Charger = CreateSource("AudioSourceLooping_Charger", m_batteryChargerLooping, true);
  m_audioSourceLooping_Cable = CreateSource("AudioSourceLooping_Cable", kCableLoopClip, true);
  m_musicSource = CreateSource("MusicSource", kMusicClip, true);
}

void AudioManagerIngame::Start() { ApplyStoredSwitches(); }

eng::Ref<eng::AudioSource> AudioManagerIngame::CreateSource(const char* name, const std::string& clip, bool loop) {
  return MakeSoundSource(*this, name, clip, loop);
}

// ---- One-shot effects ----

void AudioManagerIngame::PlayOneShot(const std::string& clip) {
  // The source only supplies the volume and the on/off state; the clip itself is played by the
  // engine's audio, which is why effects can overlap.
  eng::AudioSource* source = m_audioSource.get();
  if (!source || !source->IsActiveAndEnabled()) return;
  // A result of 0 means that no voice was started, so the clip is not recorded.
  if (audio().Play(clip, source->volume, false) != 0) Remember(clip);
}

void AudioManagerIngame::Remember(const std::string& clip) {
  ++m_playCount;
  m_playedClips.push_back(clip);
  if (m_playedClips.size() > PLAYED_CLIPS_KEPT) m_playedClips.pop_front();
}

void AudioManagerIngame::PlayCollectable(int type) {
  switch (type) {
    case 1: PlayOneShot(m_collectableStar); break;
    case 2: PlayOneShot(m_collectableCoin); break;
    case 3: PlayOneShot(m_collectableMemento); break;
    case 4: PlayOneShot(m_collectableVoltage); break;
    default: break;
  }
}

void AudioManagerIngame::PlayChargeExplode(float delay) {
  StartRoutine("PlayChargeExplode", ChargeExplodeAfter(delay));
}

eng::Routine AudioManagerIngame::ChargeExplodeAfter(float delay) {
  // The source is checked after the wait, so effects switched off in the meantime silence the
  // explosion.
  co_await eng::WaitSeconds(delay);
  PlayOneShot(m_chargeExplode);
}

// ---- Voices ----

void AudioManagerIngame::PlayChargeVoice(int chargeColor) {
  float now = Now();
  // The flags block both kinds of voice, the stamp only the charges. After a charge voice at 10 s
  // with a pause of 5 s, an insulator may speak from 12 s and a charge from 15 s.
  if (now < m_nextChargeVoiceStamp || m_insulatorVoicePlaying || m_chargeVoicePlaying) return;
  if (chargeColor == 2)
    PlayOneShot(m_maleChargeVoice[static_cast<std::size_t>(random().Range(0, TOTAL_MALE_CHARGE_VOICE))]);
  else
    PlayOneShot(m_femaleChargeVoice[static_cast<std::size_t>(random().Range(0, TOTAL_FEMALE_CHARGE_VOICE))]);
  m_nextChargeVoiceStamp = now + random().Range(CHARGE_VOICE_PAUSE_MIN, CHARGE_VOICE_PAUSE_MAX);
  m_chargeVoicePlaying = true;
  // The flag is cleared by time, not by the end of the clip.
  Invoke("EnableChargeVoice", VOICE_PLAYING_TIME, [this] { EnableChargeVoice(); });
}

void AudioManagerIngame::PlayInsulatorVoice(const std::string& clip) {
  if (m_insulatorVoicePlaying || m_chargeVoicePlaying) return;
  PlayOneShot(clip);
  m_insulatorVoicePlaying = true;
  Invoke("EnableInsulatorVoice", VOICE_PLAYING_TIME, [this] { EnableInsulatorVoice(); });
}

void AudioManagerIngame::PlayInsulatorSurprise() { PlayInsulatorVoice(m_insualtorSurprise); }

void AudioManagerIngame::PlayInsulatorAngry() {
  if (Now() < m_startTimestamp + INSULATOR_ANGRY_QUIET_TIME) return;
  PlayInsulatorVoice(m_insualtorAngry);
}

void AudioManagerIngame::PlayInsulatorLaughDelayed(float delay) {
  Invoke("PlayInsulatorLaugh", delay, [this] { PlayInsulatorLaugh(); });
}

// ---- Loops and music ----

void AudioManagerIngame::StartLoop(eng::AudioSource* source) {
  // A running loop is left alone, so repeated calls neither restart it nor record it again.
  if (!source || source->IsPlaying()) return;
  source->Play();
  if (source->IsPlaying()) Remember(source->clip);
}

void AudioManagerIngame::PlayChargerLooping() { StartLoop(m_audioSourceLooping_Charger.get()); }

void AudioManagerIngame::StopChargerLooping() {
  if (auto* source = m_audioSourceLooping_Charger.get()) source->Stop();
}

void AudioManagerIngame::PlayCableLooping() { StartLoop(m_audioSourceLooping_Cable.get()); }

void AudioManagerIngame::StopCableLooping() {
  if (auto* source = m_audioSourceLooping_Cable.get()) source->Stop();
}

void AudioManagerIngame::StopLoopingAudioSources() {
  SetSourceActive(m_audioSourceLooping_Charger.get(), false);
  SetSourceActive(m_audioSourceLooping_Cable.get(), false);
}

void AudioManagerIngame::PlayMusic() {
  eng::AudioSource* source = m_musicSource.get();
  if (!source) return;
  source->Play();
  if (source->IsPlaying()) Remember(source->clip);
}

void AudioManagerIngame::FadeOutMusic() {
  // Ends a fade already under way, so that two routines do not lower the volume together.
  StopRoutine("FadeOutMusic");
  StartRoutine("FadeOutMusic", FadeOutMusicRoutine());
}

eng::Routine AudioManagerIngame::FadeOutMusicRoutine() { return FadeOutSource(*this, m_musicSource, MUSIC_FADE_SPEED); }

void AudioManagerIngame::SetSfxPlayerStatus(int status) {
  bool on = status != 0;
  SetSourceActive(m_audioSource.get(), on);
  SetSourceActive(m_audioSourceLooping_Charger.get(), on);
  SetSourceActive(m_audioSourceLooping_Cable.get(), on);
}

void AudioManagerIngame::SetMusicPlayerStatus(int status) { SetSourceActive(m_musicSource.get(), status != 0); }

void AudioManagerIngame::ApplyStoredSwitches() {
  const GameProgress* progress = GameProgress::Instance(engine());
  // Without stored progress the switches stay untouched and the music is not started.
  if (!progress) return;
  if (progress->GetSfxStatus() == 0) SetSfxPlayerStatus(0);
  if (progress->GetMusicStatus() != 0)
    PlayMusic();
  else
    SetMusicPlayerStatus(0);
}

}  // namespace lk
