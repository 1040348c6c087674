#include "text_audio/AudioManagerIngame.h"

#include "engine/audio/Audio.h"

namespace lk {

AudioManagerIngame* AudioManagerIngame::Instance = nullptr;

void AudioManagerIngame::OnDestroy() {
  StopLoopingAudioSources();
  if (Instance == this) Instance = nullptr;
}

void AudioManagerIngame::StopLoopingAudioSources() {
  if (m_loopingVoice) audio().Stop(m_loopingVoice);
  m_loopingVoice = 0;
}

void AudioManagerIngame::PlayOneShot(const char* clip) { audio().Play(clip, 1.0f, false); }

void AudioManagerIngame::PlayChargeExplode(float delay) { StartRoutine("PlayChargeExplode", ChargeExplodeAfter(delay)); }

eng::Routine AudioManagerIngame::ChargeExplodeAfter(float delay) {
  co_await eng::WaitSeconds(delay);
  PlayOneShot("Sounds/charge_explode");
}

}  // namespace lk
