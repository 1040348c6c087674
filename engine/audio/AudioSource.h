// A voice attached to a scene object: a clip, a volume and a loop flag. It plays through the
// engine's audio facade and stops when its object is destroyed.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::string clip;  ///< clip resource path ("Sounds/click")
  float volume = 1.0f;
  bool loop = false;
  bool playOnAwake = false;

  void Awake() override;
  void Update() override;
  /// A one-shot clip's end is its one change.
  double StillUntil() const override { return m_voice != 0 && !loop ? m_endsAt : kStillForever; }
  void OnDestroy() override;

  void Play();
  void Stop();
  void SetVolume(float v);
  /// True from Play until a one-shot clip has run its length (a loop plays until stopped).
  bool IsPlaying() const;

 private:
  int m_voice = 0;
  double m_endsAt = 0;
};

}  // namespace eng
