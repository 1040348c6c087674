// The interface font: Noto Sans CJK SC (Latin, Cyrillic, kana and Han in one face), found
// through fontconfig, or any sans font when it is not installed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace eng {

struct FontFace {
  std::string file;
  int index = 0;  ///< face inside a collection (.ttc)
  std::string family;
};

/// The face interface texts use; nullopt when fontconfig knows no sans font at all.
std::optional<FontFace> FindUiFontFace();

/// The interface font at a pixel size, or null when there is none. The face is looked up and
/// opened once; a fallback face or a missing font is reported with one log line.
TTF_Font* UiFont(int pixelSize);

/// Whether the interface font draws this character itself (false without a font).
bool UiFontHasGlyph(uint32_t codePoint);

}  // namespace eng
