// The interface font's face: Noto Sans CJK SC (Latin, Cyrillic, kana and Han in one face), found
// through fontconfig, or any sans font when it is not installed.
#pragma once

#include <optional>
#include <string>

namespace eng {

struct FontFace {
  std::string file;
  int index = 0;  ///< face inside a collection (.ttc)
  std::string family;
};

/// The face interface texts use; nullopt when fontconfig knows no sans font at all.
std::optional<FontFace> FindUiFontFace();

}  // namespace eng
