/*
 * Runs engine frames one after another with scripted input and can draw them into a software
 * surface of the engine's screen size. Step is the loop: it feeds the input, runs the frame, then
 * draws and rests as the pace asks. Gestures and keys are only queued until Step comes to them.
 * Rendering first makes the target fit, and the surface, its renderer and the texture cache are
 * made and released together.
 */
#include "engine/headless/HeadlessRunner.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Engine.h"
#include "engine/core/FrameRest.h"
#include "engine/core/Log.h"
#include "engine/imgui/DebugUiContext.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/sdl/SvgTextureCache.h"

namespace eng {

HeadlessRunner::HeadlessRunner(Engine& engine) : m_engine(engine), m_sceneRenderer(std::make_unique<SceneRenderer>()) {}

HeadlessRunner::~HeadlessRunner() { ReleaseTarget(); }

void HeadlessRunner::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Gestures are queued from FrameCount() + 1 as well, so a tap added between two steps is due
    // in the very next frame.
    m_script.Feed(m_engine.GetClock().FrameCount() + 1, m_engine.GetInput());
    // The list is taken out before the frame runs, so a key queued while the frame runs waits for
    // the next one, and each key that went down here also goes up here.
    std::vector<Key> pressed = std::move(m_keysDown);
    m_keysDown.clear();
    for (Key key : pressed) m_engine.GetInput().KeyDown(key);
    m_engine.Frame(m_nextFrame);
    for (Key key : pressed) m_engine.GetInput().KeyUp(key);
    if (m_pace != Pace::Fixed) Render();
    if (m_pace == Pace::Resting) Rest();
  }
}

void HeadlessRunner::Rest() {
  // Reset before the early returns, or the long time of an earlier rest would be used again for
  // the next frame.
  m_nextFrame = kFrameSeconds;
  if (m_script.Pending() || !m_keysDown.empty()) return;
  const bool drew = !m_sceneRenderer->DrawnAreas().empty() || PictureSettling(*m_sceneRenderer, m_textures.get());
  const double rest = RestAfterFrame(m_engine, drew);
  if (rest <= 0) return;
  ++m_rests;
  // The rest counts as slept in full: a rest of 0.5 s at 1/60 s a frame is reported as 0.5 s slept
  // and about 0.517 s gone by in all.
  m_nextFrame = EndRest(m_engine, rest, rest + FrameSeconds(m_engine), kFrameSeconds);
}

void HeadlessRunner::PressKey(Key key) { m_keysDown.push_back(key); }

void HeadlessRunner::TypeText(const std::string& text) { PendingDebugUiInput(m_engine).text += text; }

void HeadlessRunner::TapAt(float x, float y, int fingerId, int heldFrames) {
  m_script.Tap(m_engine.GetClock().FrameCount() + 1, {x, y}, fingerId, heldFrames);
}

bool HeadlessRunner::TapAtWorld(Vec3 world, int fingerId, int heldFrames) {
  Camera* camera = m_engine.MainCamera();
  if (!camera) return false;
  Vec2 screen = camera->WorldToScreen(world);  // y up
  // The camera measures y upward, gestures measure it downward: on a screen 720 high, y 700
  // becomes 20.
  TapAt(screen.x, static_cast<float>(m_engine.ScreenHeight()) - screen.y, fingerId, heldFrames);
  return true;
}

void HeadlessRunner::Drag(Vec2 from, Vec2 to, int frames, int fingerId) {
  m_script.Drag(m_engine.GetClock().FrameCount() + 1, from, to, frames, fingerId);
}

void HeadlessRunner::EnsureTarget() {
  int w = m_engine.ScreenWidth(), h = m_engine.ScreenHeight();
  const Uint32 format = m_targetWithoutAlpha ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  // A target that still fits is kept. A new screen size or a switched alpha setting lands below
  // and rebuilds everything.
  if (m_surface && m_surface->w == w && m_surface->h == h && m_surface->format->format == format) return;
  ReleaseTarget();
  // A software renderer on a plain surface needs no video subsystem, hence no display.
  m_surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, format);
  m_renderer = m_surface ? CreateSurfaceRenderer(m_surface) : nullptr;
  // The error is logged before the release, whose own SDL calls could replace it. The pointers end
  // up null, so the next picture tries again.
  if (!m_renderer) {
    Log(std::string("The offscreen target could not be made: ") + SDL_GetError());
    ReleaseTarget();
    return;
  }
  m_textures = std::make_unique<SvgTextureCache>(m_renderer, m_sceneRenderer->Generations(), m_engine.GetResources());
}

void HeadlessRunner::ReleaseTarget() {
  // Textures belong to the renderer: they go first.
  m_sceneRenderer->ReleaseTextures();
  m_textures.reset();
  DestroySurfaceRenderer(m_renderer);
  if (m_surface) SDL_FreeSurface(m_surface);
  // Cleared so that a later release, such as the destructor's after a failed build, does not free
  // them twice.
  m_renderer = nullptr;
  m_surface = nullptr;
}

void HeadlessRunner::Render() {
  EnsureTarget();
  if (!m_renderer) return;
  RenderContext context{m_renderer,      m_surface->w, m_surface->h, m_textures.get(), &m_engine.GetResources(),
                        m_partialDrawing};
  m_sceneRenderer->Draw(context, m_engine.GetScene());
  // SDL gathers drawing commands; the flush carries them out, so that SavePng and PixelAt find the
  // finished picture in the surface's memory.
  SDL_RenderFlush(m_renderer);
}

bool HeadlessRunner::SavePng(const std::string& path, std::string* error) {
  Render();
  std::string why;
  if (!m_surface)
    why = "nothing could be drawn";
  else if (IMG_SavePNG(m_surface, path.c_str()) != 0)
    why = SDL_GetError();
  if (why.empty()) return true;
  std::string line = "the picture could not be written to " + path + " (" + why + ")";
  if (error)
    *error = line;
  else
    Log(line);
  return false;
}

Pixel HeadlessRunner::PixelAt(int x, int y) const {
  if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h) return {};
  // Pitch is the length of a row in bytes and may exceed the width times four, so the row is found
  // in bytes first and only then read as 32-bit pixels.
  const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + static_cast<ptrdiff_t>(y) * m_surface->pitch;
  Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
  Pixel p;
  SDL_GetRGBA(value, m_surface->format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

SvgTextureCache& HeadlessRunner::Textures() {
  EnsureTarget();
  return *m_textures;
}

}  // namespace eng
