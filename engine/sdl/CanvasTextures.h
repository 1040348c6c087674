// What drawing the interface canvases keeps for one renderer between frames: the rendered texts
// (with their font) and the pictures' natural ratios. Its owner (the scene renderer, a test's
// target) frees it before the renderer goes, so a renderer's textures go with it.
#pragma once

#include <memory>

#include "engine/sdl/PictureAspect.h"
#include "engine/sdl/TextTextureCache.h"
#include "engine/sdl/TextureGenerations.h"

struct SDL_Renderer;

namespace eng {

class CanvasTextures {
 public:
  /// Its texts are destroyed through the renderer's book of generations, which outlives it.
  explicit CanvasTextures(TextureGenerations& generations) : m_generations(generations) {}
  /// The texts drawn with this renderer (a cache made on first use).
  TextTextureCache& Texts(SDL_Renderer* renderer) {
    if (!m_texts || m_texts->Renderer() != renderer)
      m_texts = std::make_unique<TextTextureCache>(renderer, m_generations);
    return *m_texts;
  }
  PictureAspects& Aspects() { return m_aspects; }
  TextureGenerations& Generations() { return m_generations; }
  /// Frees the text textures; call before their renderer is destroyed.
  void Release() { m_texts.reset(); }

 private:
  TextureGenerations& m_generations;
  std::unique_ptr<TextTextureCache> m_texts;
  PictureAspects m_aspects;
};

}  // namespace eng
