// SDL_mixer is loaded when it is first needed instead of with the program: it and the decoders it
// brings (MIDI with its sound fonts, MOD, MP3, FLAC, Opus ...) cost every start several
// milliseconds before the game's first line runs, and the first frame plays no sound. The game
// calls SDL_mixer's functions as ever; MixerLibrary.cpp defines the ones it calls, each handing
// the call on to the library's own. Without the library, opening the audio fails with why.
#pragma once

#include <string>

namespace eng {

/// Loads SDL_mixer, once, from any thread; false when it cannot be (why says so).
bool LoadMixerLibrary(std::string* why = nullptr);

}  // namespace eng
