// The window backend: a resizable, phone-shaped window whose frames follow the real clock, fitted
// to the screen, kept where the player left it, and switched to the full screen with F11. The
// game's one header of engine/sdl (with the geometry of WindowFit.h); no SDL type shows here.
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/WindowFit.h"

namespace eng {

class Engine;
class RasterFolder;

/// Which renderer draws the window (RendererChoice.h says how the automatic choice is made).
enum class RendererKind { Automatic, Software, Gpu };

struct WindowOptions {
  /// The inner size wanted; a size larger than the screen is fitted into its usable area.
  int width = 540;
  int height = 960;
  /// Where the window was when the last run ended (inner box); opened there again when it still
  /// fits a screen. A zero width: none kept, the window opens centred.
  PixelBox place{};
  bool fullscreen = false;
  /// F11 switches between the window and the full screen; off where F11 is a key of the scene
  /// (the level editor's).
  bool fullscreenKey = true;
  /// The picture's widest proportion (width over height): in a wider window or screen it is drawn
  /// in a centred band of this proportion, with bars at its sides. 0 = the picture fills any window.
  float widestAspect = 9.0f / 16.0f;
  /// The window's title, as the game names it.
  std::string title{};
  /// The renderer: the one that fits the machine, or the one asked for.
  RendererKind renderer = RendererKind::Automatic;
  /// Say at start, in one line, which renderer draws and why.
  bool verbose = false;
  /// The folder for the rasters of the first frame's pictures (VideoStart::Rasters): taken from
  /// it when an earlier start kept them there, kept there when made. None: every start
  /// rasterises its pictures anew.
  std::shared_ptr<RasterFolder> rasters{};
};

struct WindowResult {
  bool ok = true;
  /// What went wrong when the window could not run (no display, no renderer), one line.
  std::string error;
  /// The window's inner box the last time it was a window (not the full screen), to open there
  /// next time; a zero width when it never was.
  PixelBox place{};
};

/// SDL's video started ahead of RunWindow (which then finds it running) while the program is still
/// one thread, before the sound and the first scene start theirs; ended when this goes. When it
/// cannot start, RunWindow tries again and says why. The scenes of a window that takes no typed
/// text (everything but the level editor) start it without the input method's compose table.
class VideoStart {
 public:
  /// With a raster folder, the rasters the last start named firstStart drew in its first frame
  /// are read from it meanwhile (the video's start is mostly waiting for the display), and the
  /// sound library is loaded.
  explicit VideoStart(bool typedText, const std::string& rasterFolder = "", const std::string& firstStart = "");
  ~VideoStart();
  VideoStart(const VideoStart&) = delete;
  VideoStart& operator=(const VideoStart&) = delete;
  /// The raster folder for the window's first frame (WindowOptions::rasters); none without one.
  std::shared_ptr<RasterFolder> Rasters() const { return m_rasters; }

 private:
  bool m_started = false;
  std::shared_ptr<RasterFolder> m_rasters;
};

/// Shows the engine's running scene in a window until the window is closed (or destroyed from
/// outside), Ctrl+Q is pressed or the engine asks to quit. Frame times are the real ones, at most
/// 1/15 s; the engine's screen size follows the picture's size in the window. A frame that shows
/// what is on screen already is not drawn; in software only the parts that changed are drawn
/// and handed to the screen.
WindowResult RunWindow(Engine& engine, const WindowOptions& options = {});

}  // namespace eng
