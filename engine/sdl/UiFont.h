// The interface font opened with SDL_ttf at the sizes texts are drawn in (its face: FontFace.h).
// An open font has one current size, so each renderer that draws texts keeps its own.
#pragma once

#include <cstdint>

#include "engine/ui/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class UiFont {
 public:
  UiFont() = default;
  ~UiFont();
  UiFont(const UiFont&) = delete;
  UiFont& operator=(const UiFont&) = delete;

  /// The font at a pixel size, or null when there is none. The face is opened on first use; a
  /// missing font is reported with one log line.
  TTF_Font* At(int pixelSize);
  /// Whether the font draws this character itself (false without a font).
  bool HasGlyph(uint32_t codePoint);

 private:
  bool m_opened = false;
  bool m_started = false;  ///< holds a start of SDL_ttf, given back at the end
  TTF_Font* m_font = nullptr;
  int m_size = 0;
};

}  // namespace eng
