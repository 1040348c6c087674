// The colour markup of interface texts: "<color=#rrggbbaa>...</color>" (or #rrggbb).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

/// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

/// Splits a text into runs by its colour tags; text outside tags has baseColor. Tags nest.
/// A tag that is malformed, or has no partner (an opening tag never closed, a closing tag
/// with nothing open), is kept as plain text. Adjacent runs of one colour are merged.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color baseColor);

}  // namespace eng
