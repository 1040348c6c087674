// An offscreen software renderer on a plain surface for drawing canvases in tests (no display),
// with the engine's picture cache, and pixel reads in screen pixels with y up. Canvas drawing is
// engine code, so this test helper talks to SDL directly.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/sdl/CanvasDraw.h"
#include "engine/sdl/CanvasTextures.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SvgTextureCache.h"

namespace lk::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& p) {
  return out << "rgba(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

/// Colours within a tolerance (filtering and rounding move them a little).
inline bool Near(Rgba a, Rgba b, int tolerance = 4) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height, eng::Resources& resources) : m_resources(resources) {
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = SDL_CreateSoftwareRenderer(m_surface);
    m_textures = std::make_unique<eng::SvgTextureCache>(m_renderer, m_generations, resources);
  }
  ~SoftwareTarget() {
    m_canvas.Release();
    m_textures.reset();
    SDL_DestroyRenderer(m_renderer);
    SDL_FreeSurface(m_surface);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  /// Clears to black and draws the scene's canvases.
  void Draw(eng::Scene& scene) {
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
    m_textures->BeginFrame();
    eng::RenderContext context{m_renderer, m_surface->w, m_surface->h, m_textures.get(), &m_resources};
    eng::DrawCanvases(context, m_canvas, scene);
    SDL_RenderFlush(m_renderer);
  }

  /// The pixel at screen point (x, y), y up from the bottom.
  Rgba At(int x, int yUp) const {
    int y = m_surface->h - 1 - yUp;
    if (x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {};
    auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, m_surface->format, &r, &g, &b, &a);
    return {r, g, b, a};
  }

  /// How many pixels of a screen rectangle (y up) satisfy a test.
  template <class F>
  int Count(int x0, int y0, int x1, int y1, F test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
    return n;
  }

  bool SavePng(const std::string& path) const { return IMG_SavePNG(m_surface, path.c_str()) == 0; }
  SDL_Renderer* Renderer() const { return m_renderer; }
  /// The book the target's textures are destroyed through.
  eng::TextureGenerations& Generations() { return m_generations; }

 private:
  eng::Resources& m_resources;
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  eng::TextureGenerations m_generations;  ///< before the caches, which destroy their textures through it
  std::unique_ptr<eng::SvgTextureCache> m_textures;
  eng::CanvasTextures m_canvas{m_generations};
};

}  // namespace lk::test
