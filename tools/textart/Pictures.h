// The localised pictures: what each one says in each language folder, and how it is drawn.
#pragma once

#include <string>
#include <vector>

#include "tools/textart/GlyphOutlines.h"

namespace textart {

struct Picture {
  std::string path;  ///< below the assets folder: "german/Menu/loading.svg"
  std::string svg;
  std::vector<std::string> words;  ///< every line of words it shows
};

/// Every localised picture of every language folder that has one.
std::vector<Picture> AllPictures(const OutlineFont& font);

}  // namespace textart
