/*
 * Serialises a track into a byte buffer, a 44-byte header followed by the samples, and writes it
 * to disk in one go.
 */
#include "tools/soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

// Bytes go out lowest first, as WAV requires, whatever the byte order of the machine.
void PutU32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

bool WriteWav(const std::string& path, const Track& track) {
  const uint32_t dataBytes = static_cast<uint32_t>(track.Size()) * 2;
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the
  // samples.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, kRate);
  PutU32(out, kRate * 2);  // bytes per second
  PutU16(out, 2);          // bytes per frame
  PutU16(out, 16);         // bits per sample
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float x : track.Samples()) {
    // Clamping comes before the conversion, since a louder sample would wrap to the opposite sign
    // in 16 bits. Full scale maps to 32767 and -32767.
    long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
    PutU16(out, static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace soundgen
