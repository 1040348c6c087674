// Stepping through UTF-8 text one character at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

/// Length in bytes of the UTF-8 sequence that starts with byte b (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char b);
/// The code point of one sequence (as cut by Utf8SequenceLength).
uint32_t DecodeUtf8Char(std::string_view sequence);
/// Every code point of a text, in order.
std::vector<uint32_t> CodePoints(std::string_view text);

}  // namespace eng
