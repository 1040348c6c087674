// The headless backend: runs an engine in fixed 1/60 s frames with scripted taps, and draws
// into an offscreen software target only when a picture is asked for, so that simulations
// stay fast. Needs no display and no sound device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/headless/PointerScript.h"
#include "engine/input/Input.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class Engine;
class SceneRenderer;
class SvgTextureCache;

/// One pixel of the offscreen target.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Pixel&) const = default;
};

class HeadlessRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  explicit HeadlessRunner(Engine& engine);
  ~HeadlessRunner();
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  /// Runs frames of 1/60 s; the scripted pointer events due in a frame reach it.
  void Step(int frames = 1);
  /// How frames follow each other. Fixed (the default): every 1/60 s, drawn only when a picture is
  /// asked for. Drawn: every 1/60 s, each drawn as the window draws it. Resting: each drawn and
  /// followed by the rest the window's loop would take on a machine that takes no time
  /// (engine/core/FrameRest.h), slept in full while no scripted event waits.
  enum class Pace { Fixed, Drawn, Resting };
  void SetPace(Pace pace) { m_pace = pace; }
  /// The frames a rest followed.
  int Rests() const { return m_rests; }

  // Gestures in screen pixels as a window reports them (origin top left, y down). A gesture
  // starts in the next frame, or after the same finger's earlier gestures.
  /// The finger goes down in one frame and up `heldFrames` later: 1 (the default) the next frame,
  /// 0 before the same frame (a quick click that falls between two frames).
  void TapAt(float x, float y, int fingerId = 0, int heldFrames = 1);
  /// A tap on a scene point, seen through the main camera; false when there is no camera.
  bool TapAtWorld(Vec3 world, int fingerId = 0, int heldFrames = 1);
  /// The finger goes down at `from`, moves to `to` over `frames` frames, and lifts a frame later.
  void Drag(Vec2 from, Vec2 to, int frames, int fingerId = 0);
  /// The key goes down before the next frame and up after it (the device back key, Escape).
  void PressKey(Key key);
  /// Text typed on a keyboard (UTF-8), for the debug controls' text fields in the next frame.
  void TypeText(const std::string& text);
  /// True while scripted pointer events wait for their frame.
  bool GesturesPending() const { return m_script.Pending(); }

  /// Draws the scene as it is now (after the last frame) into the offscreen target: only what
  /// changed since the last picture, as the window does, unless partial drawing is switched off.
  void Render();
  /// On (the default): each picture draws again only what changed since the one before; off:
  /// every picture is drawn whole.
  void SetPartialDrawing(bool on) { m_partialDrawing = on; }
  /// The offscreen target has no alpha channel (32-bit XRGB), as a window's surface usually has
  /// none, instead of ARGB (the default). Takes effect with the next picture.
  void SetTargetWithoutAlpha(bool on) { m_targetWithoutAlpha = on; }
  /// Renders and writes the picture as PNG. When that fails: false, and the reason goes into
  /// error when given, else one line to the log.
  bool SavePng(const std::string& path, std::string* error = nullptr);
  /// A pixel of the last picture drawn (origin top left); zero outside the target.
  Pixel PixelAt(int x, int y) const;
  /// The offscreen target holding the last picture drawn; null before the first.
  const SDL_Surface* Target() const { return m_surface; }
  /// The picture cache of the offscreen target.
  SvgTextureCache& Textures();
  /// What draws the scene (its backdrop keeps the still back of the picture).
  const SceneRenderer& Drawing() const { return *m_sceneRenderer; }

 private:
  /// Takes the rest that follows a frame drawn (Pace::Resting).
  void Rest();
  /// Makes the offscreen target match the engine's screen size.
  void EnsureTarget();
  void ReleaseTarget();

  Engine& m_engine;
  PointerScript m_script;
  std::vector<Key> m_keysDown;  ///< pressed for the next frame
  SDL_Surface* m_surface = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  std::unique_ptr<SvgTextureCache> m_textures;
  std::unique_ptr<SceneRenderer> m_sceneRenderer;
  bool m_partialDrawing = true;
  bool m_targetWithoutAlpha = false;
  Pace m_pace = Pace::Fixed;
  int m_rests = 0;
  float m_nextFrame = kFrameSeconds;  ///< the next frame's time (after a rest, a frame's again)
};

}  // namespace eng
