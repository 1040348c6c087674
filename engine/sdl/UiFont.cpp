// Opening the interface font with SDL_ttf.
#include "engine/sdl/UiFont.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {

/// The one open interface font, for the life of the process.
struct FontHolder {
  TTF_Font* font = nullptr;
  int size = 0;
  FontHolder() {
    auto face = FindUiFontFace();
    if (!face) return;
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log(std::string("UI font: SDL_ttf does not start (") + TTF_GetError() + "); interface texts are not drawn");
      return;
    }
    size = 32;
    font = TTF_OpenFontIndex(face->file.c_str(), size, face->index);
    if (!font) Log("UI font: cannot open " + face->file + " (" + TTF_GetError() + "); interface texts are not drawn");
  }
  ~FontHolder() {
    if (font) TTF_CloseFont(font);
  }
};

}  // namespace

TTF_Font* UiFont(int pixelSize) {
  static FontHolder holder;
  if (!holder.font) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (pixelSize != holder.size && TTF_SetFontSize(holder.font, pixelSize) == 0) holder.size = pixelSize;
  return holder.font;
}

bool UiFontHasGlyph(uint32_t codePoint) {
  TTF_Font* font = UiFont(32);
  return font && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

}  // namespace eng
