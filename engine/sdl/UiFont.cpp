// Opening the interface font with SDL_ttf.
#include "engine/sdl/UiFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Log.h"

namespace eng {

namespace {

/// SDL_ttf's start count and FreeType's library are shared by every font of the process: fonts
/// are opened and closed (and SDL_ttf started and stopped) one at a time. A lock, constant for
/// the process; the fonts themselves are not shared.
std::mutex& OpeningLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

UiFont::~UiFont() {
  std::lock_guard<std::mutex> guard(OpeningLock());
  if (m_font) TTF_CloseFont(m_font);
  if (m_started) TTF_Quit();
}

TTF_Font* UiFont::At(int pixelSize) {
  if (!m_opened) {
    m_opened = true;
    auto face = FindUiFontFace();
    if (!face) return nullptr;
    std::lock_guard<std::mutex> guard(OpeningLock());
    if (TTF_Init() != 0) {
      Log(std::string("UI font: SDL_ttf does not start (") + TTF_GetError() + "); interface texts are not drawn");
      return nullptr;
    }
    m_started = true;
    m_size = 32;
    m_font = TTF_OpenFontIndex(face->file.c_str(), m_size, face->index);
    if (!m_font) Log("UI font: cannot open " + face->file + " (" + TTF_GetError() + "); interface texts are not drawn");
  }
  if (!m_font) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (pixelSize != m_size && TTF_SetFontSize(m_font, pixelSize) == 0) m_size = pixelSize;
  return m_font;
}

bool UiFont::HasGlyph(uint32_t codePoint) {
  TTF_Font* font = At(32);
  return font && TTF_GlyphIsProvided32(font, codePoint) != 0;
}

}  // namespace eng
