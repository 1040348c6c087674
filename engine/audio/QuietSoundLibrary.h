// Keeps the system's sound library from printing its own errors to the terminal when there is no
// sound device: the game says so itself, in one line.
#pragma once

namespace eng {

/// Gives ALSA (loaded by SDL on demand) an error handler that prints nothing. Call before the
/// audio device is opened; harmless when ALSA is not installed.
void QuietSoundLibrary();

}  // namespace eng
