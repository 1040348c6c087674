#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/imgui/DebugUiDraw.h"
#include "engine/input/Input.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SvgTextureCache.h"
#include "engine/sdl/WindowInput.h"
#include "engine/ui/CanvasDraw.h"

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
    if (renderer) {
      ReleaseUiTextures(renderer);
      ReleaseDebugUiTextures(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

/// Draws the engine's frames into the window.
class WindowSink : public FrameSink {
 public:
  WindowSink(SDL_Renderer* renderer, Resources& resources) : m_textures(renderer, resources) {
    m_context.renderer = renderer;
    m_context.textures = &m_textures;
    m_context.resources = &resources;
  }
  void SetSize(int w, int h) {
    m_context.width = w;
    m_context.height = h;
  }
  void Draw(Scene& scene) override { m_renderer.Draw(m_context, scene); }
  void DropTextures() {
    m_renderer.ReleaseTextures();
    m_textures.Clear();
  }

 private:
  SvgTextureCache m_textures;
  SceneRenderer m_renderer;  // after the cache: its backdrop goes first
  RenderContext m_context;
};

/// SDL falls back to drivers without a screen when there is no display; those run only when
/// asked for by name (SDL_VIDEODRIVER), as tests do.
bool ShowsAnything(const char* driver) {
  std::string_view name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && std::string_view(asked).find(name) != std::string_view::npos;
}

WindowResult Failure(const char* what) { return {false, std::string(what) + ": " + SDL_GetError()}; }

}  // namespace

WindowResult RunWindow(Engine& engine, const WindowOptions& options) {
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  WindowSession session;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure("No display is available");
  session.videoStarted = true;
  if (!ShowsAnything(SDL_GetCurrentVideoDriver()))
    return {false, std::string("No display is available (only SDL's '") + SDL_GetCurrentVideoDriver() +
                       "' video driver, which shows nothing)"};

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  session.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!session.window) return Failure("The window could not be opened");
  session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!session.renderer) session.renderer = SDL_CreateRenderer(session.window, -1, SDL_RENDERER_SOFTWARE);
  if (!session.renderer) return Failure("No renderer is available for the window");

  WindowSink sink(session.renderer, engine.GetResources());
  WindowInput input(engine.GetInput());
  float pixelsPerPoint = 1;
  auto fitToWindow = [&] {
    int windowW = 0, windowH = 0, drawW = 0, drawH = 0;
    SDL_GetWindowSize(session.window, &windowW, &windowH);
    SDL_GetRendererOutputSize(session.renderer, &drawW, &drawH);
    engine.SetScreenSize(drawW, drawH);
    sink.SetSize(drawW, drawH);
    input.SetSizes(windowW, windowH, drawW, drawH);
    pixelsPerPoint = windowW > 0 ? static_cast<float>(drawW) / static_cast<float>(windowW) : 1.0f;
  };
  fitToWindow();
  engine.SetFrameSink(&sink);

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 previous = SDL_GetPerformanceCounter();
  float dt = 1.0f / static_cast<float>(std::max(engine.GetClock().TargetFrameRate(), 1));
  bool hidden = false;
  bool running = true;
  while (running && !engine.QuitRequested()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      if (event.type == SDL_RENDER_DEVICE_RESET) sink.DropTextures();
      if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
          case SDL_WINDOWEVENT_CLOSE: running = false; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: fitToWindow(); break;
          case SDL_WINDOWEVENT_HIDDEN:
          case SDL_WINDOWEVENT_MINIMIZED: hidden = true; break;
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_EXPOSED: hidden = false; break;
          default: break;
        }
      }
      input.Handle(event);
      FeedDebugUiEvent(event, pixelsPerPoint);
    }
    if (!running) break;
    if (hidden) {
      // Nothing is seen: sleep until something happens, and do not count the time away.
      SDL_WaitEventTimeout(nullptr, 250);
      previous = SDL_GetPerformanceCounter();
      continue;
    }

    engine.Frame(dt);
    SDL_RenderPresent(session.renderer);

    // With vsync the present waits for the display; without it (or on a faster display) the
    // frame sleeps until its share of a second is over.
    double frameSeconds = 1.0 / std::max(engine.GetClock().TargetFrameRate(), 1);
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - previous) / ticksPerSecond;
    if (spent + 0.001 < frameSeconds) SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000.0));
    Uint64 now = SDL_GetPerformanceCounter();
    dt = static_cast<float>(std::min(static_cast<double>(now - previous) / ticksPerSecond, double{kLongestFrame}));
    previous = now;
  }
  engine.SetFrameSink(nullptr);
  return {};
}

}  // namespace eng
