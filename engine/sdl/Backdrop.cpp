#include "engine/sdl/Backdrop.h"

#include "engine/sdl/TextureGenerations.h"

namespace eng {

size_t Backdrop::Settle(const std::vector<SpriteDraw>& draws) {
  m_stillFor.resize(draws.size(), 0);
  for (size_t i = 0; i < draws.size(); ++i) {
    bool same = i < m_last.size() && !draws[i].geometry && draws[i].SameAs(m_last[i]);
    m_stillFor[i] = same ? m_stillFor[i] + (m_stillFor[i] < kStillFrames ? 1 : 0) : 0;
  }
  m_last = draws;
  size_t still = 0;
  while (still < draws.size() && m_stillFor[still] >= kStillFrames) ++still;
  return still;
}

bool Backdrop::Growing() const {
  size_t still = 0;
  while (still < m_last.size() && m_stillFor[still] >= kStillFrames) ++still;
  return still < m_last.size() && !m_last[still].geometry;
}

bool Backdrop::Prepare(SDL_Renderer* renderer, int w, int h, SDL_Color clear, size_t count,
                       const std::vector<SpriteDraw>& draws, const std::function<void(const SpriteDraw&)>& draw) {
  if (renderer != m_renderer || w != m_width || h != m_height) {
    Release();
    m_renderer = renderer;
    m_width = w;
    m_height = h;
    m_unusable = false;
  }
  if (m_unusable) return false;
  if (!m_texture) {
    m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!m_texture) {
      m_unusable = true;
      return false;
    }
    m_composed.clear();
  }
  bool current = m_composed.size() == count && clear.r == m_clear.r && clear.g == m_clear.g && clear.b == m_clear.b &&
                 clear.a == m_clear.a;
  for (size_t i = 0; current && i < count; ++i) current = draws[i].SameAs(m_composed[i]);
  if (current) return true;

  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
  if (SDL_SetRenderTarget(renderer, m_texture) != 0) {
    Release();
    m_unusable = true;
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < count; ++i)
    if (draws[i].texture) draw(draws[i]);
  SDL_SetRenderTarget(renderer, previousTarget);
  m_composed.assign(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(count));
  m_clear = clear;
  ++m_compositions;
  return true;
}

void Backdrop::Release() {
  m_generations.Destroy(m_texture);
  m_texture = nullptr;
  m_composed.clear();
}

}  // namespace eng
