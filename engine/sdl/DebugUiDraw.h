// Drawing the debug controls of the current frame with the SDL renderer, and the window events
// they need beyond the engine's input (pointer hover, typed text, editing keys).
#pragma once

struct SDL_Renderer;
union SDL_Event;

namespace eng {

struct RenderContext;
class Scene;
class DrawList;

/// Lists the calls that draw the controls built in the scene's current frame.
void AddDebugUi(const RenderContext& context, Scene& scene, DrawList& list);

/// Frees the textures made for a renderer. Whoever destroys a renderer that AddDebugUi listed
/// with calls this first.
void ReleaseDebugUiTextures(SDL_Renderer* renderer);

/// Hands one window event to the controls; pixelsPerPoint turns window points into pixels.
void FeedDebugUiEvent(const SDL_Event& event, float pixelsPerPoint);

}  // namespace eng
