/*
 * Reads a whole WAV file into memory, then walks its RIFF chunks from byte 12 until a 16-bit data
 * chunk follows a format chunk. The walk keeps just the first channel, as stored and as floats. A
 * missing, cut or unsuitable file comes back with ok false instead of an error.
 */
#include "tests/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace lk::test {

namespace {
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

WavFile ReadWav(const std::string& path) {
  WavFile wav;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return wav;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const unsigned char* chunk = bytes.data() + at;
    std::size_t size = U32(chunk + 4);
    // A chunk that claims more bytes than the file holds ends the read, so body never reaches past
    // the buffer.
    if (at + 8 + size > bytes.size()) return wav;
    const unsigned char* body = chunk + 8;
    if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
      wav.format = U16(body);
      wav.channels = U16(body + 2);
      wav.rate = static_cast<int>(U32(body + 4));
      wav.bits = U16(body + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0 && haveFormat && wav.bits == 16 && wav.channels > 0) {
      std::size_t frame = 2 * static_cast<std::size_t>(wav.channels);
      for (std::size_t i = 0; i + frame <= size; i += frame) {
        int v = static_cast<int16_t>(U16(body + i));
        wav.raw.push_back(v);
        wav.samples.push_back(static_cast<float>(v) / 32768.0f);
      }
      wav.ok = wav.format == 1;
      return wav;
    }
    // Chunks start on even offsets: a 5-byte body moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return wav;
}

}  // namespace lk::test
