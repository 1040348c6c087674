// Window placement through SDL, and through X where SDL's own figures are off.
#include "engine/sdl/WindowPlacement.h"

#include <SDL.h>

#include <algorithm>

#include "engine/sdl/X11Watch.h"

namespace eng {

// Falls back to a display's full bounds when its usable ones can't be had. A display that gives
// neither is left out, so the list can be empty, and then no kept place fits.
std::vector<PixelBox> UsableAreas() {
  std::vector<PixelBox> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 || SDL_GetDisplayBounds(i, &r) == 0)
      areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

PixelBox UsableAreaOf(SDL_Window* window) {
  // SDL reports a failed lookup as a negative index; the first display stands in for it.
  int index = window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0;
  SDL_Rect r{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(index, &r) != 0) SDL_GetDisplayBounds(index, &r);
  return {r.x, r.y, r.w, r.h};
}

bool KeptPlaceFits(const PixelBox& place) { return PlaceFits(place, UsableAreas()); }

PixelBox OpeningBox(int width, int height, const PixelBox& kept) {
  if (KeptPlaceFits(kept)) return kept;
  // A kept place that fits no screen still lends its size: only its position is given up, and the
  // wanted size counts when nothing was kept.
  const bool any = kept.w > 0 && kept.h > 0;
  return FitWindow(any ? kept.w : width, any ? kept.h : height, UsableAreaOf(nullptr));
}

namespace {

WindowFrame FrameOf(SDL_Window* window) {
  WindowFrame f;
  // A failed query gives an all-zero frame, which Check reads as not known yet.
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

}  // namespace

PixelBox InnerBoxOf(SDL_Window* window) {
  PixelBox box;
  if (!X11WindowPosition(window, box.x, box.y)) SDL_GetWindowPosition(window, &box.x, &box.y);
  SDL_GetWindowSize(window, &box.w, &box.h);
  return box;
}

// Whether a window manager runs is asked once, here; Set relies on that answer from then on.
ScreenMode::ScreenMode(SDL_Window* window) : m_window(window), m_managed(WindowManagerRuns(window)) {}

void ScreenMode::Set(bool full, const PixelBox& windowed) {
  if (full == m_full) return;
  m_full = full;
  if (m_managed) {
    SDL_SetWindowFullscreen(m_window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return;
  }
  // Without a window manager the window is sized and moved by hand. On the way back a zero width
  // in windowed means no box is known, and the window stays as it is.
  SDL_Rect screen;
  if (full && SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(m_window), 0), &screen) == 0) {
    SDL_SetWindowSize(m_window, screen.w, screen.h);
    SDL_SetWindowPosition(m_window, screen.x, screen.y);
  } else if (!full && windowed.w > 0) {
    SDL_SetWindowSize(m_window, windowed.w, windowed.h);
    SDL_SetWindowPosition(m_window, windowed.x, windowed.y);
  }
}

bool FrameFit::Check(SDL_Window* window, bool fullScreen) {
  if (m_done || fullScreen) return false;
  WindowFrame frame = FrameOf(window);
  // Checks are counted even while no frame is reported, so the waiting ends by itself.
  if (++m_checks > kChecks) m_done = true;
  if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) return false;
  m_done = true;
  PixelBox box = m_wanted;
  // A kept place is tested again, now with the frame: kept at y = 0 under a 30-pixel title bar,
  // its top would be at -30, outside an area starting at 0, so it is fitted anew.
  if (!m_kept || !PlaceFits(box, UsableAreas(), frame)) box = FitWindow(box.w, box.h, UsableAreaOf(window), frame);
  SDL_SetWindowSize(window, box.w, box.h);
  SDL_SetWindowPosition(window, box.x, box.y);
  return true;
}

}  // namespace eng
