// The audio facade: clips by resource path, one-shot and looping voices, and a music loop.
// Without a sound device every call still works and keeps its bookkeeping; nothing is heard.
#pragma once

#include <memory>
#include <string>

namespace eng {

class Audio {
 public:
  /// Opens the sound device; without one (or with enabled false) the audio stays silent.
  static std::unique_ptr<Audio> Create(bool enabled, std::string generatedDir);
  virtual ~Audio() = default;

  /// Length in seconds of a clip (0 when it does not exist).
  virtual float ClipLength(const std::string& clipPath) = 0;
  virtual bool ClipExists(const std::string& clipPath) = 0;
  /// Starts a clip on a free voice; returns a voice id (0 when nothing plays).
  virtual int Play(const std::string& clipPath, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void PlayMusic(const std::string& clipPath, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool HasDevice() const = 0;
};

}  // namespace eng
