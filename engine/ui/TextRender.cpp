// Rendering text with SDL_ttf: each coloured run of each line is rendered and copied in place.
#include "engine/ui/TextRender.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiFont.h"

namespace eng {

namespace {

// Text goes through markup parsing and line breaking, then each run is rendered on its own and
// copied into one surface sized from the measured lines. One font both measures and renders, so
// the widths that choose the breaks also set the alignment and the position of each piece. No
// text, no font or no output surface gives null, while a run that fails to render is left out and
// the rest is still drawn.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

int Measure(TTF_Font* font, std::string_view text) {
  int w = 0, h = 0;
  // The copy supplies the terminating zero that SDL_ttf needs and a string_view does not promise.
  if (text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

SDL_Surface* RenderTextSurface(std::string_view text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  TTF_Font* font = UiFont(style.pixelSize);
  if (!font) return nullptr;

  Color opaque = style.color;
  opaque.a = 1;
  std::vector<TextRun> runs =
      style.richText ? ParseColorMarkup(text, opaque) : std::vector<TextRun>{{std::string(text), opaque}};
  auto lines = BreakLines(runs, style.wrapWidth, [font](std::string_view s) { return Measure(font, s); });

  // Starting at 1 keeps the surface from having zero width when no line has a measurable one.
  int width = 1;
  for (const auto& line : lines) width = std::max(width, line.width);
  int lineSkip = TTF_FontLineSkip(font);
  // The last line needs the font height, not a full skip: three lines with skip 40 and height 36
  // take 40 * 2 + 36 = 116 pixels.
  int height = lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));

  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& line = lines[i];
    // In a width of 300, a line of 200 starts at 0, 100 or 50 for left, right or centre.
    int x = style.align == TextAlign::Left ? 0
            : style.align == TextAlign::Right ? width - line.width
                                              : (width - line.width) / 2;
    int y = lineSkip * static_cast<int>(i);
    for (const auto& run : line.runs) {
      SDL_Color c{Byte(run.color.r), Byte(run.color.g), Byte(run.color.b), Byte(run.color.a)};
      SDL_Surface* piece = TTF_RenderUTF8_Blended(font, run.text.c_str(), c);
      if (!piece) continue;
      // Pieces sit side by side: copy them (alpha included) rather than blend onto clear pixels.
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, y, piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &at);
      x += Measure(font, run.text);
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

}  // namespace eng
