// Rendering text with SDL_ttf: each coloured run of each line is rendered and copied in place.
#include "engine/sdl/TextRender.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sdl/UiFont.h"
#include "engine/ui/TextLayout.h"

namespace eng {

namespace {

// Clamping first keeps the cast in range, and the added half rounds to nearest: 0.5 gives 127.5 +
// 0.5 = 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Copies the view into a string because SDL_ttf needs a terminating null; empty text or a failed
// measurement counts as zero width.
int Measure(TTF_Font* font, std::string_view text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return w;
}

/// The text's lines at the font's current size and the size of the block they make.
struct Layout {
  std::vector<TextLine> lines;
  // Both start at 1 so that a surface made from a layout never has a zero side.
  int width = 1, height = 1, lineSkip = 0;
};

Layout LayOut(TTF_Font* font, std::string_view text, const TextStyle& style) {
  // The style's own alpha is left out of the runs, so text that is faded as a whole still renders
  // at full strength here.
  Color opaque = style.color;
  opaque.a = 1;
  std::vector<TextRun> runs =
      style.richText ? ParseColorMarkup(text, opaque) : std::vector<TextRun>{{std::string(text), opaque}};
  Layout layout;
  layout.lines = BreakLines(runs, style.wrapWidth, [font](std::string_view s) { return Measure(font, s); });
  for (const auto& line : layout.lines) layout.width = std::max(layout.width, line.width);
  layout.lineSkip = TTF_FontLineSkip(font);
  // Only the last line counts at full font height: three lines with a skip of 20 and a height of
  // 24 make 2 * 20 + 24 = 64.
  layout.height = std::max(1, layout.lineSkip * static_cast<int>(layout.lines.size() - 1) + TTF_FontHeight(font));
  return layout;
}

}  // namespace

TextExtent MeasureText(UiFont& uiFont, std::string_view text, const TextStyle& style) {
  if (text.empty()) return {};
  TTF_Font* font = uiFont.At(style.pixelSize);
  if (!font) return {};
  Layout layout = LayOut(font, text, style);
  return {layout.width, layout.height, static_cast<int>(layout.lines.size())};
}

int FitPixelSize(UiFont& font, std::string_view text, const TextStyle& style, int maxWidth, int maxHeight,
                 int minPixelSize) {
  auto fits = [&](int size) {
    TextStyle at = style;
    at.pixelSize = size;
    // Wrapped text is tried at the width it must fit, not the style's own; 0 keeps unwrapped text
    // unwrapped.
    at.wrapWidth = style.wrapWidth > 0 ? maxWidth : 0;
    TextExtent e = MeasureText(font, text, at);
    return e.width <= maxWidth && e.height <= maxHeight;
  };
  int lo = std::max(1, minPixelSize), hi = std::max(lo, style.pixelSize);
  // From here on hi is a size known not to fit. With lo 10, hi 20 and 14 the largest fit, the
  // middles 15, 12, 13 and 14 leave lo at 14.
  if (fits(hi)) return hi;
  // Wrapping makes the fit step-wise rather than strictly monotonic; a bisection still lands on
  // a size that fits, which is all that matters here.
  while (hi - lo > 1) {
    int mid = (lo + hi) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  // The minimum is never tested itself, so it is also the answer when no larger size tried fits.
  return lo;
}

TextStyle WidgetTextStyle(const UiText& text, Vec2 rectPixels, float canvasScale) {
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * canvasScale)));
  style.color = text.color;
  // 0 means no wrapping, so a narrow rect that rounds to 0 (0.3 pixels) is raised to 1 to keep
  // wrapping on.
  style.wrapWidth = text.wrap && rectPixels.x > 0 ? std::max(1, static_cast<int>(std::lround(rectPixels.x))) : 0;
  style.align = text.align;
  style.richText = text.richText;
  return style;
}

int MinimumPixelSize(const UiText& text, float canvasScale) {
  return std::max(1, static_cast<int>(std::lround(text.minFontSize * canvasScale)));
}

// The caller owns the surface and must free it; null comes back for empty text, no font or a
// failed allocation.
SDL_Surface* RenderTextSurface(UiFont& uiFont, std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  TTF_Font* font = uiFont.At(style.pixelSize);
  if (!font) return nullptr;

  Layout layout = LayOut(font, text, style);
  const auto& lines = layout.lines;
  const int width = layout.width, lineSkip = layout.lineSkip;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));

  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    // In a block 100 wide, a line of 60 starts at 0, 40 or 20 for left, right or centre.
    int x = style.align == TextAlign::Left    ? 0
            : style.align == TextAlign::Right ? width - line.width
                                              : (width - line.width) / 2;
    int y = lineSkip * static_cast<int>(i);
    for (const auto& run : line.runs) {
      SDL_Color c{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
      SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
      if (!piece) continue;
      // Pieces sit side by side: copy them (alpha included) rather than blend onto clear pixels.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      // Made anew for each run, since the blit overwrites it with the clipped rectangle.
      SDL_Rect at{x, y, piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &at);
      // Advances by the same measure the line breaking used, not by the piece's width, which may
      // differ.
      x += Measure(font, run.text);
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

}  // namespace eng
