// The interface font opened with SDL_ttf at the sizes texts are drawn in (its face: FontFace.h).
#pragma once

#include <cstdint>

#include "engine/ui/FontFace.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

/// The interface font at a pixel size, or null when there is none. The face is looked up and
/// opened once; a fallback face or a missing font is reported with one log line.
TTF_Font* UiFont(int pixelSize);

/// Whether the interface font draws this character itself (false without a font).
bool UiFontHasGlyph(uint32_t codePoint);

}  // namespace eng
