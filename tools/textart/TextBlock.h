// Words set into a box of a picture: one or more centred lines, as large as the box allows,
// drawn in the house style (a drop shadow, a bold ink outline, a gradient fill).
#pragma once

#include <string>
#include <vector>

#include "tools/textart/GlyphOutlines.h"

namespace textart {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;  ///< picture pixels, y down
};

struct Lettering {
  std::string fill;                 ///< a colour or "url(#id)" of a gradient the picture defines
  std::string outline = "#23102E";  ///< the ink of the outline and the shadow
  double outlineEm = 0.10;          ///< outline width, in ems of the fitted size
  double shadowEm = 0.07;           ///< drop of the shadow below the letters, in ems
  double tracking = 0.03;           ///< extra space between letters, in ems
  double lineGap = 1.18;            ///< baseline to baseline, in ems
  double maxSize = 1e9;             ///< the largest em size in pixels
};

/// SVG elements drawing the lines centred in the box; the size is the largest at which every
/// line's ink fits the box (and no more than maxSize).
std::string Letters(const OutlineFont& font, const std::vector<std::string>& lines, Box box, const Lettering& style);

}  // namespace textart
