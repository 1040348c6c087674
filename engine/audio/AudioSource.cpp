/*
 * Plays one clip at a time: Play stops the voice before it, keeps the new id in m_voice (0 for
 * none) and works out the end from game time and clip length. Update and IsPlaying compare the
 * clock with that end, except for loops.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"

namespace eng {

void AudioSource::Awake() {
  if (playOnAwake) Play();
}

void AudioSource::Update() {
  if (m_voice != 0 && !loop && clock().Time() >= m_endsAt) m_voice = 0;
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Play() {
  Stop();
  if (clip.empty() || !IsActiveAndEnabled()) return;
  m_voice = audio().Play(clip, volume, loop);
  m_endsAt = clock().Time() + audio().ClipLength(clip);
}

void AudioSource::Stop() {
  if (m_voice != 0) audio().Stop(m_voice);
  m_voice = 0;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (m_voice != 0) audio().SetVolume(m_voice, v);
}

bool AudioSource::IsPlaying() const { return m_voice != 0 && (loop || clock().Time() < m_endsAt); }

}  // namespace eng
