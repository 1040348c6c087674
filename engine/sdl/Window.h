// The window backend: a resizable, phone-shaped window whose frames follow the real clock.
#pragma once

#include <string>

namespace eng {

class Engine;

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  std::string title = "Lumen Knot";
};

struct WindowResult {
  bool ok = true;
  /// What went wrong when the window could not run (no display, no renderer), one line.
  std::string error;
};

/// Shows the engine's running scene in a window until the window is closed or the engine asks
/// to quit. Frame times are the real ones, at most 1/15 s; the engine's screen size follows
/// the window's drawable size.
WindowResult RunWindow(Engine& engine, const WindowOptions& options = {});

}  // namespace eng
