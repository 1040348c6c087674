// Turning an interface text into pixels: markup, line breaks, alignment, one surface.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/UiText.h"

struct SDL_Surface;

namespace eng {

struct TextStyle {
  int pixelSize = 32;
  Color color = Color::White();  ///< text outside markup; drawn opaque (fade with the texture's alpha)
  int wrapWidth = 0;             ///< pixels; 0 keeps each line whole
  TextAlign align = TextAlign::Center;
  bool richText = true;
};

/// A new ARGB surface holding the text (lines aligned within the widest), transparent around
/// the glyphs; null when the text is empty or there is no interface font. The caller frees it.
SDL_Surface* RenderTextSurface(std::string_view text, const TextStyle& style);

}  // namespace eng
