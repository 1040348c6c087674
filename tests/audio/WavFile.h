// Reads the generated WAV files for the clip checks: 16-bit PCM, samples as floats in [-1, 1).
#pragma once

#include <string>
#include <vector>

namespace lk::test {

struct WavFile {
  bool ok = false;  ///< a readable RIFF/WAVE file with a PCM format and a data chunk
  int format = 0;   ///< 1 = PCM
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<float> samples;  ///< the first channel
  std::vector<int> raw;        ///< the first channel as stored

  float Seconds() const { return rate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(rate) : 0.0f; }
};

WavFile ReadWav(const std::string& path);

}  // namespace lk::test
