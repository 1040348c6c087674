// Where the window goes on the screens, through SDL: where it opens, where it really is, the full
// screen and back, and the second placing once the window manager's frame is known.
#pragma once

#include <vector>

#include "engine/sdl/WindowFit.h"

struct SDL_Window;

namespace eng {

/// The usable area of every screen (without panels and docks).
std::vector<PixelBox> UsableAreas();
/// The usable area of the screen a window is on (the first screen for none).
PixelBox UsableAreaOf(SDL_Window* window);
/// A place kept from an earlier run still fits one of the screens.
bool KeptPlaceFits(const PixelBox& kept);
/// Where a window opens: the kept place when it still fits a screen, else the wanted size (or the
/// kept one) fitted into the first screen's usable area and centred.
PixelBox OpeningBox(int width, int height, const PixelBox& kept);
/// The window's inner box on the screen.
PixelBox InnerBoxOf(SDL_Window* window);

/// Full screen and back. With a window manager SDL asks it to fill the display; without one
/// nobody would honour that request, so the window itself then covers the display.
class ScreenMode {
 public:
  explicit ScreenMode(SDL_Window* window);
  bool Full() const { return m_full; }
  /// Switches; `windowed` is where the window goes back to.
  void Set(bool full, const PixelBox& windowed);

 private:
  SDL_Window* m_window;
  bool m_managed;
  bool m_full = false;
};

/// A window manager tells the size of its frame some time after the window is shown, and puts
/// the frame, not the window, where the window was asked to be. Once the frame is known the
/// window is placed again, once (later moves are the player's): a kept place as it was kept, when
/// it still fits with the frame; otherwise centred with its frame and fitted to the screen.
class FrameFit {
 public:
  FrameFit(const PixelBox& wanted, bool kept) : m_wanted(wanted), m_kept(kept) {}
  /// Called every frame; true when it placed the window.
  bool Check(SDL_Window* window, bool fullScreen);

 private:
  static constexpr int kChecks = 120;  ///< frames to wait for a frame (2 s); after that there is none
  PixelBox m_wanted;
  bool m_kept;
  int m_checks = 0;
  bool m_done = false;
};

}  // namespace eng
