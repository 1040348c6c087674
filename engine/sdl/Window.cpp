#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessAge.h"
#include "engine/input/Input.h"
#include "engine/sdl/DebugUiDraw.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/MixerLibrary.h"
#include "engine/sdl/RasterFolder.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SvgTextureCache.h"
#include "engine/sdl/WindowInput.h"
#include "engine/sdl/WindowPlacement.h"
#include "engine/sdl/X11Watch.h"

namespace eng {

namespace {

/// The longest frame the game is told about: after a stall it slows down instead of jumping.
constexpr float kLongestFrame = 1.0f / 15.0f;

/// Everything the window owns, released in reverse order whatever way the run ends.
struct WindowSession {
  bool videoStarted = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~WindowSession() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    ReceiveXErrors();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

/// Draws the engine's frames into the window.
class WindowSink : public FrameSink {
 public:
  WindowSink(SDL_Renderer* renderer, bool software, Resources& resources)
      : m_textures(renderer, m_renderer.Generations(), resources) {
    m_context.renderer = renderer;
    m_context.textures = &m_textures;
    m_context.resources = &resources;
    // Drawing in software goes straight into the window's own surface, which keeps its pixels.
    m_context.keepsPicture = software;
  }
  /// The picture's box in the window's drawable.
  void SetPicture(const PixelBox& box) {
    // A window of another size has a new surface, whose pixels are not the last frame's.
    m_renderer.Invalidate();
    m_picture = {box.x, box.y, box.w, box.h};
    m_context.width = box.w;
    m_context.height = box.h;
  }
  void Draw(Scene& scene) override {
    // The clear fills the bars too; everything else is drawn inside the picture's box.
    SDL_RenderSetViewport(m_context.renderer, &m_picture);
    m_renderer.Draw(m_context, scene);
  }
  void KeepRastersIn(const RasterFolder* folder) { m_textures.KeepRastersIn(folder); }
  void DropTextures() {
    m_renderer.ReleaseTextures();
    m_textures.Clear();
  }
  /// The drawing has more to change by itself in the next frames (pictures settling).
  bool Settling() const { return PictureSettling(m_renderer, &m_textures); }
  /// The window lost its picture: the next frame is drawn whole.
  void Invalidate() { m_renderer.Invalidate(); }
  /// Hands what the last frame drew to the screen; nothing when it drew nothing (false).
  bool Present(SDL_Window* window) {
    const std::vector<SDL_Rect>& areas = m_renderer.DrawnAreas();
    if (areas.empty()) return false;
    if (!m_context.keepsPicture) {
      SDL_RenderPresent(m_context.renderer);
      return true;
    }
    SDL_RenderFlush(m_context.renderer);
    // The areas lie in the picture's box; the window's surface counts from its corner.
    m_shown.assign(areas.begin(), areas.end());
    for (SDL_Rect& r : m_shown) {
      r.x += m_picture.x;
      r.y += m_picture.y;
    }
    SDL_UpdateWindowSurfaceRects(window, m_shown.data(), static_cast<int>(m_shown.size()));
    return true;
  }

 private:
  SceneRenderer m_renderer;  // before the cache: its book of generations outlives the cache
  SvgTextureCache m_textures;
  RenderContext m_context;
  SDL_Rect m_picture{};
  std::vector<SDL_Rect> m_shown;
};

/// SDL falls back to drivers without a screen when there is no display; those run only when
/// asked for by name (SDL_VIDEODRIVER), as tests do.
bool ShowsAnything(const char* driver) {
  std::string_view name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && std::string_view(asked).find(name) != std::string_view::npos;
}

WindowResult Failure(const char* what) { return {false, std::string(what) + ": " + SDL_GetError(), {}}; }

/// Wayland's client library complains on the terminal when it has no runtime folder to look for a
/// compositor in, and can then connect to none: SDL is not asked to try it.
void SkipUnreachableWayland() {
  if (SDL_GetHint(SDL_HINT_VIDEODRIVER)) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if ((runtime && runtime[0] == '/') || (display && display[0] == '/')) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
}

/// What SDL's video is told before it starts.
void HintVideo() {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  SkipUnreachableWayland();
}

bool IsCtrlQ(const SDL_Event& e) {
  return e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL) != 0;
}

bool IsF11(const SDL_Event& e) { return e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11; }

/// The start's figure, in one line: how long after the process started its first frame was shown.
void SayFirstFrame() {
  if (std::optional<double> age = ProcessAgeMs())
    Log("first frame presented after " + std::to_string(std::lround(*age)) + " ms");
}

/// What a start reads and loads on a thread of its own while SDL's video starts, until it is told
/// to stop: the first frame's rasters, then the sound library (SDL's own libraries are loaded by
/// then, so the two do not wait for each other).
struct WhileVideoStarts {
  RasterFolder* rasters = nullptr;
  std::atomic<bool> stop{false};
};

int ReadAndLoad(void* data) {
  auto& work = *static_cast<WhileVideoStarts*>(data);
  if (work.rasters) work.rasters->ReadAhead(work.stop);
  if (!work.stop) LoadMixerLibrary();
  return 0;
}

/// Tells the work to stop after the piece it is doing, and waits for that.
void StopWork(WhileVideoStarts& work, SDL_Thread* worker) {
  work.stop = true;
  if (worker) SDL_WaitThread(worker, nullptr);
}

}  // namespace

VideoStart::VideoStart(bool typedText, const std::string& rasterFolder, const std::string& firstStart) {
  HintVideo();
  if (!rasterFolder.empty()) m_rasters = std::make_shared<RasterFolder>(rasterFolder, firstStart);
  // Whatever is read and loaded until the video is up need not be later.
  WhileVideoStarts work;
  work.rasters = m_rasters.get();
#if defined(__unix__)
  // X's input method reads the locale's compose table as the video starts: thousands of lines,
  // read a character at a time, most of the video's start. The table turns key sequences
  // (dead keys, the compose key) into typed characters, which only typed text needs. Without
  // typed text it is pointed at an empty table for the start alone; the variable is the player's
  // again at once, so no program the game starts sees it. It changes only while no other thread
  // runs: the start's worker begins after and is stopped before.
  const bool withoutCompose = !typedText && !std::getenv("XCOMPOSEFILE");
  if (withoutCompose) setenv("XCOMPOSEFILE", "/dev/null", 1);
#endif
  SDL_Thread* worker = SDL_CreateThread(ReadAndLoad, "start", &work);
  m_started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  StopWork(work, worker);
#if defined(__unix__)
  if (withoutCompose) unsetenv("XCOMPOSEFILE");
#else
  (void)typedText;
#endif
}

VideoStart::~VideoStart() {
  if (m_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

WindowResult RunWindow(Engine& engine, const WindowOptions& options) {
  HintVideo();
  WindowSession session;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      return {false, "No display is available (neither DISPLAY nor WAYLAND_DISPLAY is set)", {}};
    return Failure("No display is available");
  }
  session.videoStarted = true;
  if (!ShowsAnything(SDL_GetCurrentVideoDriver()))
    return {false,
            std::string("No display is available (only SDL's '") + SDL_GetCurrentVideoDriver() +
                "' video driver, which shows nothing)",
            {}};

  WindowResult result;
  PixelBox box = OpeningBox(options.width, options.height, options.place);
  session.window = SDL_CreateWindow(options.title.c_str(), box.x, box.y, box.w, box.h,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!session.window) return Failure("The window could not be opened");
  WatchForLostWindow(session.window);
  result.place = InnerBoxOf(session.window);
  ScreenMode screenMode(session.window);
  ChosenRenderer chosen = CreateWindowRenderer(session.window, options.renderer);
  session.renderer = chosen.renderer;
  if (!session.renderer) return Failure("No renderer is available for the window");
  if (options.verbose) Log(chosen.reason);

  WindowSink sink(session.renderer, chosen.software, engine.GetResources());
  // Only the first frame's pictures are kept: the start is what waits for them.
  std::shared_ptr<RasterFolder> firstRasters = options.rasters;
  sink.KeepRastersIn(firstRasters.get());
  WindowInput input(engine.GetInput());
  float pixelsPerPoint = 1;
  auto fitToWindow = [&] {
    int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
    SDL_GetWindowSize(session.window, &windowW, &windowH);
    SDL_GetRendererOutputSize(session.renderer, &drawW, &drawH);
    PixelBox picture = PictureBox(drawW, drawH, options.widestAspect);
    engine.SetScreenSize(picture.w, picture.h);
    sink.SetPicture(picture);
    input.SetSizes(windowW, windowH, drawW, drawH, picture);
    pixelsPerPoint = windowW > 0 ? static_cast<float>(drawW) / static_cast<float>(windowW) : 1.0f;
  };
  fitToWindow();
  engine.SetFrameSink(&sink);

  FramePacer pacer(engine, kLongestFrame);
  float dt = 1.0f / static_cast<float>(std::max(engine.GetClock().TargetFrameRate(), 1));
  bool hidden = false;
  bool running = true;
  // The place kept for the next start: the window's as long as it is a window.
  auto keepPlace = [&] {
    if (!screenMode.Full()) result.place = InnerBoxOf(session.window);
  };
  bool started = false;
  bool presented = false;
  FrameFit frameFit(box, KeptPlaceFits(options.place));
  while (running && !engine.QuitRequested() && !WindowWasLost()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if ((event.type == SDL_QUIT || IsCtrlQ(event)) && engine.MayClose()) running = false;
      if (event.type == SDL_RENDER_DEVICE_RESET) sink.DropTextures();
      // A phone sends the game to the background (a call, the home key): as a lost focus.
      if (event.type == SDL_APP_WILLENTERBACKGROUND) engine.ApplicationPause(true);
      if (event.type == SDL_APP_DIDENTERFOREGROUND) engine.ApplicationPause(false);
      if (options.fullscreenKey && IsF11(event)) {
        screenMode.Set(!screenMode.Full(), result.place);
        continue;  // the switch is the window's; the scene does not see the key
      }
      if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (engine.MayClose()) running = false;
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            fitToWindow();
            keepPlace();
            break;
          case SDL_WINDOWEVENT_MOVED: keepPlace(); break;
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_MINIMIZED:
            hidden = true;
            engine.ApplicationPause(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST: engine.ApplicationPause(true); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine.ApplicationPause(false); break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_EXPOSED:
            hidden = false;
            sink.Invalidate();
            break;
          default: break;
        }
      }
      input.Handle(event);
      FeedDebugUiEvent(engine, event, pixelsPerPoint);
    }
    if (!running || WindowWasLost()) break;
    WatchForLostWindow(session.window);
    if (frameFit.Check(session.window, screenMode.Full())) keepPlace();
    if (!started) {
      // Once the window is on the screen and its first events are handled: a move asked for
      // before that can be lost.
      screenMode.Set(options.fullscreen, result.place);
      started = true;
    }
    if (hidden) {
      // Nothing is seen: sleep until something happens, and do not count the time away.
      SDL_WaitEventTimeout(nullptr, 250);
      pacer.Restart();
      continue;
    }

    engine.Frame(dt);
    const bool drew = sink.Present(session.window);
    if (drew && !presented) {
      presented = true;
      if (options.verbose) SayFirstFrame();
    }
    if (firstRasters) {
      sink.KeepRastersIn(nullptr);
      firstRasters->EndFirstFrame();
      firstRasters.reset();
    }
    dt = pacer.Wait(drew || sink.Settling());
  }
  if (!WindowWasLost()) keepPlace();  // the window manager does not always tell of its own moves
  WatchForLostWindow(session.window);
  engine.SetFrameSink(nullptr);
  return result;
}

}  // namespace eng
