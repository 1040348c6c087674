// Breaking coloured runs of text into lines that fit a width.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/TextMarkup.h"

namespace eng {

/// A line: its runs, in order, and its measured width.
struct TextLine {
  std::vector<TextRun> runs;
  int width = 0;
};

/// Lines of the runs: a break at every '\n' and, when maxWidth > 0, before a word that would
/// pass maxWidth. Breaks fall at spaces (which are dropped at the break) and between CJK
/// characters; a word longer than the width gets a line of its own. measure gives the width
/// of a piece of text in pixels.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, int maxWidth,
                                 const std::function<int(std::string_view)>& measure);

}  // namespace eng
