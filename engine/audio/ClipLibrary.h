// Finds clip files for resource paths ("Sounds/click") and knows their lengths, read from the
// WAV header, so that silent audio keeps the same timing as real audio.
#pragma once

#include <map>
#include <string>

namespace eng {

class ClipLibrary {
 public:
  explicit ClipLibrary(std::string generatedDir) : m_generatedDir(std::move(generatedDir)) {}
  /// The file of a clip, or "" when none exists.
  std::string FileFor(const std::string& clipPath) const;
  /// Length in seconds (0 when the clip is missing or not a readable WAV file).
  float Length(const std::string& clipPath);

 private:
  std::string m_generatedDir;
  std::map<std::string, float> m_lengths;
};

/// Length in seconds of a PCM WAV file, 0 when it cannot be read.
float WavLengthSeconds(const std::string& file);

}  // namespace eng
