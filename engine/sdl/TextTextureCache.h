// Rendered interface texts kept as textures of one renderer, keyed by what they show, with the
// font they are rendered in.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/sdl/TextRender.h"
#include "engine/sdl/TextureGenerations.h"
#include "engine/sdl/UiFont.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Everything that changes a text's pixels. Opacity is not part of it: it is applied when
/// the texture is drawn, so fades do not render again.
struct TextKey {
  std::string text;
  int pixelSize = 0;
  uint32_t rgb = 0;
  int wrapWidth = 0;
  TextAlign align = TextAlign::Center;
  bool richText = true;
  auto Tie() const { return std::tie(text, pixelSize, rgb, wrapWidth, align, richText); }
  bool operator<(const TextKey& o) const { return Tie() < o.Tie(); }
};

class TextTextureCache {
 public:
  /// Its textures are destroyed through the renderer's book of generations, which outlives it.
  TextTextureCache(SDL_Renderer* renderer, TextureGenerations& generations)
      : m_renderer(renderer), m_generations(generations) {}
  ~TextTextureCache();
  TextTextureCache(const TextTextureCache&) = delete;
  TextTextureCache& operator=(const TextTextureCache&) = delete;

  /// The texture of a text (rendered on first use), or null when it draws nothing.
  SDL_Texture* Get(std::string_view text, const TextStyle& style);
  /// FitPixelSize, remembered while the same text is fitted into the same box every frame.
  int FitPixelSize(std::string_view text, const TextStyle& style, int maxWidth, int maxHeight, int minPixelSize);
  /// Frees the textures (and fits) no Get asked for since the previous sweep: a text that changed, or
  /// that is no longer shown, does not keep its old pixels.
  void Sweep();
  size_t Size() const { return m_entries.size(); }
  SDL_Renderer* Renderer() const { return m_renderer; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    bool used = true;
  };
  SDL_Renderer* m_renderer;
  TextureGenerations& m_generations;
  UiFont m_font;
  std::map<TextKey, Entry> m_entries;
  struct Fit {
    int pixelSize = 0;
    bool used = true;
  };
  std::map<std::tuple<TextKey, int, int>, Fit> m_fits;
};

}  // namespace eng
