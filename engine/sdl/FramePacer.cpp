// Sleeping to the next frame: the frame's share of a second, or to the next event or due change.
#include "engine/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FrameRest.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SvgTextureCache.h"

namespace eng {

bool PictureSettling(const SceneRenderer& renderer, const SvgTextureCache* textures) {
  return renderer.GetBackdrop().Growing() || (textures && textures->Steadying());
}

FramePacer::FramePacer(Engine& engine, float longest)
    : m_engine(engine),
      m_longest(longest),
      m_ticksPerSecond(static_cast<double>(SDL_GetPerformanceFrequency())),
      m_previous(SDL_GetPerformanceCounter()) {}

void FramePacer::Restart() { m_previous = SDL_GetPerformanceCounter(); }

float FramePacer::Wait(bool drew) {
  const double frameSeconds = FrameSeconds(m_engine);
  const double rest = RestAfterFrame(m_engine, drew);
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - m_previous) / m_ticksPerSecond;
  if (rest > 0) {
    // Nothing changes before then: an event (a tap, a key, the window) wakes the loop earlier.
    const double wait = frameSeconds + rest - spent;
    if (wait > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(wait * 1000.0)));
  } else if (spent + 0.001 < frameSeconds) {
    // With vsync the present waits for the display; without it (or on a faster display, or when
    // nothing was drawn) the frame sleeps until its share of a second is over.
    SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  const double away = static_cast<double>(now - m_previous) / m_ticksPerSecond;
  m_previous = now;
  if (rest > 0) return EndRest(m_engine, rest, away, m_longest);
  return static_cast<float>(std::min(away, static_cast<double>(m_longest)));
}

}  // namespace eng
