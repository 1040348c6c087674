// Making, switching and fading the sound managers' audio sources.
#include "text_audio/SoundSources.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace lk {

eng::Ref<eng::AudioSource> MakeSoundSource(eng::Component& owner, const char* name, const std::string& clip,
                                           bool loop) {
  // An existing child and its source are reused, so a second call with the same name changes the
  // clip and loop instead of adding another source.
  eng::GameObject* object = owner.gameObject().FindChild(name);
  if (!object) object = owner.scene().CreateObject(name, &owner.gameObject());
  auto* source = object->GetComponent<eng::AudioSource>();
  if (!source) source = object->AddComponent<eng::AudioSource>();
  source->clip = clip;
  source->loop = loop;
  return object->GetRef<eng::AudioSource>();
}

void SetSourceActive(eng::AudioSource* source, bool active) {
  if (!source) return;
  // The source is stopped while its object is still active, and only then switched off.
  if (!active) source->Stop();
  source->gameObject().SetActive(active);
}

eng::Routine FadeOutSource(const eng::Component& owner, eng::Ref<eng::AudioSource> source, float perSecond) {
  float volume = 1.0f;
  while (volume > 0) {
    // Stopping at exactly 0 ends the loop. With perSecond 0.5 and frames of 0.25 seconds each step
    // takes 0.125, so the fade needs eight frames.
    volume = std::max(volume - perSecond * owner.DeltaTime(), 0.0f);
    // The source is looked up again on each frame because it may be gone after a wait; the count
    // then runs on without it. The owner is held by reference and must outlive the routine.
    if (auto* s = source.get()) s->SetVolume(volume);
    co_await eng::NextFrame();
  }
}

}  // namespace lk
