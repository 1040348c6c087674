#include "engine/sdl/SoftwareTarget.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace eng {

namespace {

struct SurfaceRenderers {
  std::mutex lock;
  std::vector<std::pair<SDL_Renderer*, SDL_Surface*>> pairs;
};

SurfaceRenderers& Known() {
  static SurfaceRenderers known;
  return known;
}

}  // namespace

SDL_Renderer* CreateSurfaceRenderer(SDL_Surface* surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) return nullptr;
  SurfaceRenderers& known = Known();
  std::lock_guard<std::mutex> hold(known.lock);
  known.pairs.emplace_back(renderer, surface);
  return renderer;
}

void DestroySurfaceRenderer(SDL_Renderer* renderer) {
  if (!renderer) return;
  {
    SurfaceRenderers& known = Known();
    std::lock_guard<std::mutex> hold(known.lock);
    std::erase_if(known.pairs, [&](const auto& pair) { return pair.first == renderer; });
  }
  SDL_DestroyRenderer(renderer);
}

SDL_Surface* SoftwareTargetSurface(SDL_Renderer* renderer) {
  // A window's surface is only ever asked for where the renderer draws on it anyway.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  if (SDL_GetRenderTarget(renderer)) return nullptr;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return nullptr;
    return SDL_GetWindowSurface(window);
  }
  SurfaceRenderers& known = Known();
  std::lock_guard<std::mutex> hold(known.lock);
  auto found =
      std::find_if(known.pairs.begin(), known.pairs.end(), [&](const auto& pair) { return pair.first == renderer; });
  return found == known.pairs.end() ? nullptr : found->second;
}

}  // namespace eng
