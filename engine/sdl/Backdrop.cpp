#include "engine/sdl/Backdrop.h"

#include "engine/sdl/SoftwareTarget.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

namespace {

/// The backdrop is kept in the pixel format of the surface it is copied onto when that is 32-bit
/// RGB with or without alpha (a window's surface usually has none): the frame's first copy is then
/// a plain copy of rows instead of a conversion pixel by pixel. The blends composing it give the
/// same colours either way, since a blend's colour never depends on the alpha below it.
Uint32 BackdropFormat(SDL_Renderer* renderer) {
  const SDL_Surface* target = SoftwareTargetSurface(renderer);
  if (!target) return SDL_PIXELFORMAT_ARGB8888;
  const Uint32 format = target->format->format;
  return format == SDL_PIXELFORMAT_RGB888 ? format : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
}

}  // namespace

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
  const Uint32 format = BackdropFormat(renderer);
  if (renderer != m_renderer || w != m_width || h != m_height || format != m_format) {
    Release();
    m_renderer = renderer;
    m_width = w;
    m_height = h;
    m_format = format;
    m_unusable = false;
  }
  if (m_unusable) return false;
  if (!m_texture) {
    m_texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, w, h);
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
