/*
 * Turns a clip's resource path into a WAV file under the generated folder and works out its length
 * from the chunk headers, without reading the samples. Length remembers each answer by path,
 * including 0 for a missing clip, so a file added later under that path goes unnoticed.
 */
#include "engine/audio/ClipLibrary.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace eng {

std::string ClipLibrary::FileFor(const std::string& clipPath) const {
  // "Sounds/click" -> <generated>/sounds/click.wav; nothing may climb out of that folder.
  std::string rest = clipPath.starts_with("Sounds/") ? clipPath.substr(7) : clipPath;
  if (rest.empty() || rest.find("..") != std::string::npos || rest.front() == '/') return "";
  std::filesystem::path file = std::filesystem::path(m_generatedDir) / "sounds" / (rest + ".wav");
  std::error_code ec;
  // The error code form reports a failed lookup as false instead of throwing.
  return std::filesystem::is_regular_file(file, ec) ? file.string() : "";
}

float ClipLibrary::Length(const std::string& clipPath) {
  if (auto it = m_lengths.find(clipPath); it != m_lengths.end()) return it->second;
  std::string file = FileFor(clipPath);
  float length = file.empty() ? 0.0f : WavLengthSeconds(file);
  m_lengths[clipPath] = length;
  return length;
}

namespace {
// WAV numbers are little-endian. The top byte is widened to unsigned first, as shifting it as an
// int could reach the sign bit.
uint32_t ReadU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
}  // namespace

float WavLengthSeconds(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return 0;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return 0;
  uint32_t byteRate = 0;
  unsigned char chunk[8];
  // Walks the chunks until "data", whose size gives the length; "fmt " has to come before it to
  // supply the byte rate. Chunks are padded to an even size, hence the extra size & 1 when
  // skipping.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    uint32_t size = ReadU32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      byteRate = ReadU32(fmt + 8);
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // For example, 88200 bytes at 44100 bytes a second last 2 seconds.
      return byteRate == 0 ? 0.0f : static_cast<float>(size) / static_cast<float>(byteRate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

}  // namespace eng
