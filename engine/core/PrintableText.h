// Text from outside (paths, names, file contents) made safe to print: every message stays one
// line and no terminal escape reaches the terminal; JSON strings are always valid.
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// The text with its control characters shown escaped: "\n", "\r", "\t", "\e" for the usual
/// ones, "\xNN" for other bytes below 32, 127 and bytes that are not UTF-8, "\u0080" to "\u009f"
/// for the C1 controls. Other characters, UTF-8 included, stay as they are.
std::string Printable(std::string_view text);

/// The text as a JSON string literal with its quotes: quote, backslash and control characters
/// escaped, bytes that are not UTF-8 replaced by U+FFFD, so the result is valid JSON on one line.
std::string JsonString(std::string_view text);

}  // namespace eng
