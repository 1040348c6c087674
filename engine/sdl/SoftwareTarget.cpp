/*
 * Keeps one mutex-guarded list pairing renderers made for plain surfaces with those surfaces,
 * filled on creation and trimmed on destruction. SoftwareTargetSurface consults it only for a
 * renderer with neither a render target nor a window. UnscaledRgbTarget narrows that answer to
 * pixels that can be written directly, and DrawableArea then bounds where on them drawing may
 * land.
 */
#include "engine/sdl/SoftwareTarget.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace eng {

namespace {

struct SurfaceRenderers {
  std::mutex lock;
  // Surfaces are borrowed and not freed here, so each must outlive its renderer.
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
    // Forgotten before it is destroyed: a later renderer could get the same address and be matched
    // to the old surface.
    SurfaceRenderers& known = Known();
    std::lock_guard<std::mutex> hold(known.lock);
    std::erase_if(known.pairs, [&](const auto& pair) { return pair.first == renderer; });
  }
  SDL_DestroyRenderer(renderer);
}

SDL_Surface* UnscaledRgbTarget(SDL_Renderer* renderer) {
  SDL_Surface* target = SoftwareTargetSurface(renderer);
  if (!target || SDL_MUSTLOCK(target)) return nullptr;
  const Uint32 format = target->format->format;
  if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return nullptr;
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  return scaleX == 1 && scaleY == 1 ? target : nullptr;
}

bool DrawableArea(SDL_Renderer* renderer, const SDL_Surface& target, SDL_Rect& viewport, SDL_Rect& area) {
  SDL_RenderGetViewport(renderer, &viewport);
  area = viewport;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    // SDL gives the clip relative to the viewport: with the viewport at x 10, a clip at x 5 starts
    // at 15 on the surface.
    clip.x += viewport.x;
    clip.y += viewport.y;
    // The viewport is already filled in on failure; DrawOwnTriangles still reads it then.
    if (!SDL_IntersectRect(&viewport, &clip, &area)) return false;
  }
  const SDL_Rect whole{0, 0, target.w, target.h};
  return SDL_IntersectRect(&area, &whole, &area);
}

SDL_Surface* SoftwareTargetSurface(SDL_Renderer* renderer) {
  // A window's surface is only ever asked for where the renderer draws on it anyway.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return nullptr;
  if (SDL_GetRenderTarget(renderer)) return nullptr;
  if (SDL_Window* window = SDL_RenderGetWindow(renderer)) {
    if (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) return nullptr;
    // Fetched on each call, since resizing the window invalidates its earlier surface.
    return SDL_GetWindowSurface(window);
  }
  SurfaceRenderers& known = Known();
  std::lock_guard<std::mutex> hold(known.lock);
  auto found =
      std::find_if(known.pairs.begin(), known.pairs.end(), [&](const auto& pair) { return pair.first == renderer; });
  return found == known.pairs.end() ? nullptr : found->second;
}

}  // namespace eng
