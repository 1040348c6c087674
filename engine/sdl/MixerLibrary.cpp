/*
 * Defines the SDL_mixer functions the program calls and forwards each to the shared library,
 * opened at run time. Mixer() opens it on first use and keeps the handle or the error text; Call()
 * looks a function up through that handle and passes the arguments on. Mix_OpenAudio checks the
 * load first, so a failure surfaces there.
 */
#include "engine/sdl/MixerLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace eng {

namespace {

struct Library {
  void* handle = nullptr;
  std::string error;
};

const Library& Mixer() {
  // Initialised once even when threads race here; a failed load is kept too and not tried again.
  static const Library library = [] {
    Library loaded;
    // RTLD_LOCAL keeps the library's Mix_ names out of the global scope, where this program
    // defines the same ones. Staying open keeps the pointers held in Call valid.
    loaded.handle = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);  // never closed
    if (!loaded.handle) {
      const char* error = dlerror();
      loaded.error = std::string("SDL_mixer cannot be loaded: ") + (error ? error : "no reason given");
    }
    return loaded;
  }();
  return library;
}

}  // namespace

bool LoadMixerLibrary(std::string* why) {
  if (why) *why = Mixer().error;
  return Mixer().handle != nullptr;
}

namespace {

/// Calls the library's function declared as Ours; without it, returns what nothing done gives
/// (no chunk, no channel, nothing stopped). Only opening the audio tells of the failure.
template <auto Ours, typename... Args>
auto Call(const char* name, Args... args) {
  // One static per instantiation, so dlsym runs once for each function.
  static const auto theirs =
      Mixer().handle ? reinterpret_cast<decltype(Ours)>(dlsym(Mixer().handle, name)) : decltype(Ours){};
  // The value-initialised result: null, 0, or nothing for void.
  if (!theirs) return decltype(Ours(args...))();
  return theirs(args...);
}

}  // namespace

}  // namespace eng

extern "C" {

int SDLCALL Mix_OpenAudio(int frequency, Uint16 format, int channels, int chunksize) {
  // SDL_SetError returns -1, the failure code callers test for.
  if (std::string why; !eng::LoadMixerLibrary(&why)) return SDL_SetError("%s", why.c_str());
  // The template argument gives only the type; the string finds the library's function, so this
  // does not call itself.
  return eng::Call<&Mix_OpenAudio>("Mix_OpenAudio", frequency, format, channels, chunksize);
}
void SDLCALL Mix_CloseAudio() { eng::Call<&Mix_CloseAudio>("Mix_CloseAudio"); }
int SDLCALL Mix_AllocateChannels(int numchans) {
  return eng::Call<&Mix_AllocateChannels>("Mix_AllocateChannels", numchans);
}
Mix_Chunk* SDLCALL Mix_LoadWAV(const char* file) { return eng::Call<&Mix_LoadWAV>("Mix_LoadWAV", file); }
Mix_Music* SDLCALL Mix_LoadMUS(const char* file) { return eng::Call<&Mix_LoadMUS>("Mix_LoadMUS", file); }
void SDLCALL Mix_FreeChunk(Mix_Chunk* chunk) { eng::Call<&Mix_FreeChunk>("Mix_FreeChunk", chunk); }
void SDLCALL Mix_FreeMusic(Mix_Music* music) { eng::Call<&Mix_FreeMusic>("Mix_FreeMusic", music); }
int SDLCALL Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
  return eng::Call<&Mix_PlayChannel>("Mix_PlayChannel", channel, chunk, loops);
}
int SDLCALL Mix_PlayMusic(Mix_Music* music, int loops) {
  return eng::Call<&Mix_PlayMusic>("Mix_PlayMusic", music, loops);
}
int SDLCALL Mix_Volume(int channel, int volume) { return eng::Call<&Mix_Volume>("Mix_Volume", channel, volume); }
int SDLCALL Mix_VolumeMusic(int volume) { return eng::Call<&Mix_VolumeMusic>("Mix_VolumeMusic", volume); }
int SDLCALL Mix_HaltChannel(int channel) { return eng::Call<&Mix_HaltChannel>("Mix_HaltChannel", channel); }
int SDLCALL Mix_HaltMusic() { return eng::Call<&Mix_HaltMusic>("Mix_HaltMusic"); }
int SDLCALL Mix_Playing(int channel) { return eng::Call<&Mix_Playing>("Mix_Playing", channel); }
int SDLCALL Mix_PlayingMusic() { return eng::Call<&Mix_PlayingMusic>("Mix_PlayingMusic"); }

}  // extern "C"
