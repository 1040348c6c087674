// Drawing the interface canvases over the scene.
#pragma once

struct SDL_Renderer;

namespace eng {

struct RenderContext;
class Scene;
class DrawList;

/// Lists the calls that draw every active canvas of the scene (by sort order): the active
/// elements of each, in hierarchy order, images then texts of each element.
void AddCanvases(const RenderContext& context, Scene& scene, DrawList& list);

/// Draws every active canvas of the scene (by sort order) onto the context's target: the
/// active elements of each, in hierarchy order, images then texts of each element.
void DrawCanvases(RenderContext& context, Scene& scene);

/// Frees the text textures made for a renderer. Whoever destroys a renderer that
/// DrawCanvases drew with calls this first.
void ReleaseUiTextures(SDL_Renderer* renderer);

}  // namespace eng
