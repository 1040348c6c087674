// Small file helpers for the preference-store tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lk::test {

// Passes whole files as strings in binary mode, so NUL bytes and line ends survive unchanged.
inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the caller continues.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

}  // namespace lk::test
