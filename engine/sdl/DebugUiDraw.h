// Drawing the debug controls of the current frame with the SDL renderer, and the window events
// they need beyond the engine's input (pointer hover, typed text, editing keys).
#pragma once

struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

struct RenderContext;
class Engine;
class Scene;
class DrawList;
class TextureGenerations;

/// An engine's controls' font picture as a texture of one renderer, made again when the font
/// changes. Its owner frees it (Release, or its end) before the renderer goes.
class DebugUiFontTexture {
 public:
  /// Its texture is destroyed through the renderer's book of generations, which outlives it.
  explicit DebugUiFontTexture(TextureGenerations& generations) : m_generations(generations) {}
  ~DebugUiFontTexture();
  DebugUiFontTexture(const DebugUiFontTexture&) = delete;
  DebugUiFontTexture& operator=(const DebugUiFontTexture&) = delete;
  SDL_Texture* For(SDL_Renderer* renderer, Engine& engine);
  void Release();

 private:
  TextureGenerations& m_generations;
  SDL_Texture* m_texture = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  const Engine* m_engine = nullptr;
  int m_version = -1;
};

/// Lists the calls that draw the controls built in the scene's current frame.
void AddDebugUi(const RenderContext& context, DebugUiFontTexture& fontTexture, Scene& scene, DrawList& list);

/// Hands one window event to the engine's controls; pixelsPerPoint turns window points into pixels.
void FeedDebugUiEvent(Engine& engine, const SDL_Event& event, float pixelsPerPoint);

}  // namespace eng
