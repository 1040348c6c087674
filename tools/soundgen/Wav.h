// Writes a track as a 16-bit PCM mono WAV file.
#pragma once

#include <string>

#include "tools/soundgen/Track.h"

namespace soundgen {

/// Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Track& track);

}  // namespace soundgen
