// The audio without a sound device: every call works and keeps the same bookkeeping (voice ids,
// clip lengths) as a real device would, and nothing is heard. The SDL backend builds on it.
#pragma once

#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"

namespace eng {

class SilentAudio : public Audio {
 public:
  explicit SilentAudio(std::string generatedDir) : m_clips(std::move(generatedDir)) {}
  float ClipLength(const std::string& clipPath) override { return m_clips.Length(clipPath); }
  bool ClipExists(const std::string& clipPath) override { return !m_clips.FileFor(clipPath).empty(); }
  int Play(const std::string& clipPath, float, bool) override { return ClipExists(clipPath) ? ++m_nextVoice : 0; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  void PlayMusic(const std::string&, float) override {}
  void StopMusic() override {}
  bool HasDevice() const override { return false; }

 protected:
  ClipLibrary m_clips;
  int m_nextVoice = 0;
};

}  // namespace eng
