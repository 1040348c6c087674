// Escaping for one-line messages and JSON strings.
#include "engine/core/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace eng {

namespace {

/// The length of the valid UTF-8 sequence starting at text[i] (1 to 4), or 0 when it is not one.
size_t Utf8Length(std::string_view text, size_t i) {
  // char may be signed; without the cast, bytes from 0x80 up could compare as negative numbers.
  auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  uint8_t lead = byte(i);
  if (lead < 0x80) return 1;
  // Leads 0x80 to 0xC1 get 0: they are continuation bytes or could only begin an overlong form.
  // Leads above 0xF4 fall into the 3 case and are turned away on the next line.
  size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  // The end of the text is checked before any following byte is read, so a sequence cut off at the
  // end counts as invalid.
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  // length is at least 2 here, so the second byte exists.
  uint8_t second = byte(i + 1);
  if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
  if (lead == 0xED && second >= 0xA0) return 0;  // a UTF-16 surrogate
  if (lead == 0xF0 && second < 0x90) return 0;   // overlong
  if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
  return length;
}

/// A two-byte sequence of a C1 control character (U+0080 to U+009F).
bool IsC1(std::string_view text, size_t i, size_t length) {
  // After the lead 0xC2 the second byte equals the code point: C2 85 is U+0085. Callers print that
  // byte directly.
  return length == 2 && static_cast<uint8_t>(text[i]) == 0xC2 && static_cast<uint8_t>(text[i + 1]) < 0xA0;
}

std::string Hex(const char* format, unsigned value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

}  // namespace

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<uint8_t>(text[i]);
    size_t length = Utf8Length(text, i);
    if (length == 0) {
      out += Hex("\\x%02x", c);
      // Only the one bad byte is passed over, so the scan picks up again at the next: E2 82 41
      // becomes \xe2\x82A.
      ++i;
    } else if (IsC1(text, i, length)) {
      out += Hex("\\u%04x", static_cast<uint8_t>(text[i + 1]));
      i += 2;
    } else if (c < 0x20 || c == 0x7F) {
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case 0x1B: out += "\\e"; break;
        default: out += Hex("\\x%02x", c);
      }
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<uint8_t>(text[i]);
    size_t length = Utf8Length(text, i);
    if (length == 0) {
      // JSON has no escape for a raw byte, so each invalid byte becomes one U+FFFD.
      out += "\\ufffd";
      ++i;
    } else if (IsC1(text, i, length)) {
      out += Hex("\\u%04x", static_cast<uint8_t>(text[i + 1]));
      i += 2;
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c < 0x20 || c == 0x7F) {
      switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += Hex("\\u%04x", c);
      }
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out + "\"";
}

}  // namespace eng
