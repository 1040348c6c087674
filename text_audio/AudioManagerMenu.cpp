// The menu's clips on their sources, and the switches.
#include "text_audio/AudioManagerMenu.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "text_audio/SoundSources.h"

namespace lk {

namespace {
constexpr const char* kMusicClip = "Sounds/music_menu";
/// Clips remembered for the tests; a menu session plays far fewer.
constexpr std::size_t kPlayedClipsKept = 256;
}  // namespace

AudioManagerMenu* AudioManagerMenu::Instance(const eng::Engine& engine) {
  return engine.Registered<AudioManagerMenu>();
}

void AudioManagerMenu::Awake() {
  engine().Register(*this);
  m_audioSource = MakeSoundSource(*this, "AudioSource", "", false);
  m_audioSourceSpinWheel = MakeSoundSource(*this, "AudioSourceSpinWheel", m_spinWheel, false);
  m_musicSource = MakeSoundSource(*this, "MusicSource", kMusicClip, true);
}

void AudioManagerMenu::PlayOneShot(const std::string& clip) {
  eng::AudioSource* source = m_audioSource.get();
  if (!source || !source->IsActiveAndEnabled()) return;
  if (audio().Play(clip, source->volume, false) != 0) Remember(clip);
}

void AudioManagerMenu::Remember(const std::string& clip) {
  // Room is made before adding, so the list never exceeds 256 entries; the oldest goes first.
  if (m_playedClips.size() >= kPlayedClipsKept) m_playedClips.erase(m_playedClips.begin());
  m_playedClips.push_back(clip);
}

void AudioManagerMenu::PlayChargeVoice(int chargeColor) {
  // Both arrays have the same type, length included, which lets the conditional bind a reference
  // without copying the clips.
  const auto& voices = chargeColor == 2 ? m_maleChargeVoice : m_femaleChargeVoice;
  // The integer Range has to exclude its upper bound: with three clips the valid indices are 0 to
  // 2.
  PlayOneShot(voices[static_cast<std::size_t>(random().Range(0, static_cast<int>(voices.size())))]);
}

void AudioManagerMenu::PlaySpinWheel() {
  eng::AudioSource* source = m_audioSourceSpinWheel.get();
  if (!source || !source->IsActiveAndEnabled()) return;
  source->Play();
  // The clip is recorded only if the source really started.
  if (source->IsPlaying()) Remember(source->clip);
}

void AudioManagerMenu::SetSpinWheelVolume(float vol) {
  // Affects the wheel's own source alone; the one-shot effects keep the volume of theirs.
  if (auto* source = m_audioSourceSpinWheel.get()) source->SetVolume(vol);
}

void AudioManagerMenu::PlayMusic() {
  eng::AudioSource* source = m_musicSource.get();
  if (!source || !source->IsActiveAndEnabled()) return;
  // A fade leaves the source turned down, so the volume is restored before the music starts again.
  source->SetVolume(1.0f);
  source->Play();
  if (source->IsPlaying()) Remember(source->clip);
}

void AudioManagerMenu::FadeOutMusic() {
  // A second call replaces the running fade, which would otherwise lower the same volume alongside
  // the new one.
  StopRoutine("FadeOutMusic");
  StartRoutine("FadeOutMusic", FadeOutSource(*this, m_musicSource, MUSIC_FADE_SPEED));
}

void AudioManagerMenu::SetSfxPlayerStatus(int status) {
  // The wheel counts as an effect, so both sources follow the one switch.
  SetSourceActive(m_audioSource.get(), status != 0);
  SetSourceActive(m_audioSourceSpinWheel.get(), status != 0);
}

void AudioManagerMenu::SetMusicPlayerStatus(int status) { SetSourceActive(m_musicSource.get(), status != 0); }

}  // namespace lk
