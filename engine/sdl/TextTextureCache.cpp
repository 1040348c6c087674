// Text texture cache.
#include "engine/sdl/TextTextureCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/SoftwareCopy.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

namespace {
// Clamping keeps a colour out of range from spilling into its neighbour's bits once packed; adding
// half rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
uint32_t Byte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

TextKey MakeTextKey(std::string_view text, const TextStyle& style) {
  uint32_t rgb = Byte(style.color.r) << 16 | Byte(style.color.g) << 8 | Byte(style.color.b);
  return {std::string(text), style.pixelSize, rgb, style.wrapWidth, style.align, style.richText};
}

}  // namespace

TextTextureCache::~TextTextureCache() {
  for (auto& [key, entry] : m_entries) m_generations.Destroy(entry.texture);
}

SDL_Texture* TextTextureCache::Get(std::string_view text, const TextStyle& style) {
  TextKey key = MakeTextKey(text, style);
  auto it = m_entries.find(key);
  if (it == m_entries.end()) {
    Entry entry;
    if (SDL_Surface* surface = RenderTextSurface(m_font, text, style)) {
      entry.texture = ReadableTexture(m_renderer, surface);
      // Without blending, the clear pixels around the glyphs would overwrite what lies behind the
      // text.
      if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(surface);
    }
    // A null texture is kept too, so a text that draws nothing is not rendered again at each call
    // while its entry lasts.
    it = m_entries.emplace(key, entry).first;
  }
  it->second.used = true;
  return it->second.texture;
}

int TextTextureCache::FitPixelSize(std::string_view text, const TextStyle& style, int maxWidth, int maxHeight,
                                   int minPixelSize) {
  TextStyle boxed = style;
  boxed.wrapWidth = style.wrapWidth > 0 ? maxWidth : 0;
  auto key = std::make_tuple(MakeTextKey(text, boxed), maxHeight, minPixelSize);
  auto it = m_fits.find(key);
  if (it == m_fits.end())
    it = m_fits.emplace(key, Fit{eng::FitPixelSize(m_font, text, style, maxWidth, maxHeight, minPixelSize)}).first;
  it->second.used = true;
  return it->second.pixelSize;
}

// Mark and sweep: a use sets the mark, the next sweep clears it, and the sweep after that frees
// the entry if nothing asked again. A texture from Get thus survives one sweep, not two.
void TextTextureCache::Sweep() {
  for (auto it = m_fits.begin(); it != m_fits.end();) {
    if (!it->second.used) {
      it = m_fits.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (!it->second.used) {
      // Destroyed before the erase, which drops the cache's pointer to it; a null one is ignored.
      m_generations.Destroy(it->second.texture);
      it = m_entries.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace eng
