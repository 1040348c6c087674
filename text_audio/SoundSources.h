// What the two sound managers do alike with their audio sources: make them as child objects,
// switch them on and off, and fade the music out.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Component;
}  // namespace eng

namespace lk {

/// The source on the owner's child object of this name (made when missing), set to the clip.
eng::Ref<eng::AudioSource> MakeSoundSource(eng::Component& owner, const char* name, const std::string& clip, bool loop);
/// Switches a source's object on or off; a source switched off falls silent at once.
void SetSourceActive(eng::AudioSource* source, bool active);
/// Lowers the source's volume from 1 by `perSecond` each second of the owner's frame time; ends
/// on the frame after it reaches 0.
eng::Routine FadeOutSource(const eng::Component& owner, eng::Ref<eng::AudioSource> source, float perSecond);

}  // namespace lk
