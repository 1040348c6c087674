// ALSA writes "ALSA lib ..." lines to standard error for every device it fails to open. SDL
// loads it with dlopen, so the handler is set through the same shared library, loaded here first
// and kept loaded: SDL then gets this very copy with the handler already in place.
#include "engine/audio/QuietSoundLibrary.h"

#include <dlfcn.h>

namespace eng {

namespace {

extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void QuietSoundLibrary() {
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);  // never closed
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaError);
}

}  // namespace eng
