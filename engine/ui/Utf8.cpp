// UTF-8 decoding without validation: texts are our own data, and a stray byte stays one character.
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace eng {

size_t Utf8SequenceLength(unsigned char b) {
  if (b >= 0xF0) return 4;
  if (b >= 0xE0) return 3;
  if (b >= 0xC0) return 2;
  return 1;
}

uint32_t DecodeUtf8Char(std::string_view s) {
  auto b = static_cast<unsigned char>(s[0]);
  if (s.size() == 1) return b;
  uint32_t cp = b & (0x7F >> s.size());
  for (size_t i = 1; i < s.size(); ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

std::vector<uint32_t> CodePoints(std::string_view text) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < text.size();) {
    size_t n = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
    out.push_back(DecodeUtf8Char(text.substr(i, n)));
    i += n;
  }
  return out;
}

}  // namespace eng
