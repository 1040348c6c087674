// Turning an interface text into pixels: markup, line breaks, alignment, one surface.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/UiText.h"

struct SDL_Surface;

namespace eng {

class UiFont;

struct TextStyle {
  int pixelSize = 32;
  Color color = Color::White();  ///< text outside markup; drawn opaque (fade with the texture's alpha)
  int wrapWidth = 0;             ///< pixels; 0 keeps each line whole
  TextAlign align = TextAlign::Center;
  bool richText = true;
};

/// A new ARGB surface holding the text (lines aligned within the widest), transparent around
/// the glyphs; null when the text is empty or there is no interface font. The caller frees it.
SDL_Surface* RenderTextSurface(UiFont& font, std::string_view text, const TextStyle& style);

/// The size in pixels of the surface RenderTextSurface would make, and its number of lines;
/// all zero when nothing would be drawn.
struct TextExtent {
  int width = 0, height = 0, lines = 0;
};
TextExtent MeasureText(UiFont& font, std::string_view text, const TextStyle& style);

/// Best fit: the largest pixel size from style.pixelSize down to minPixelSize at which the text,
/// broken into lines at maxWidth, fits maxWidth x maxHeight; minPixelSize when none does.
int FitPixelSize(UiFont& font, std::string_view text, const TextStyle& style, int maxWidth, int maxHeight,
                 int minPixelSize);

/// How a text widget is drawn in a rectangle of rectPixels at canvasScale pixels per canvas unit,
/// before best fit: its size, colour, alignment and wrap width in pixels.
TextStyle WidgetTextStyle(const UiText& text, Vec2 rectPixels, float canvasScale);
/// The smallest pixel size best fit may go down to for this widget.
int MinimumPixelSize(const UiText& text, float canvasScale);

}  // namespace eng
