// Drawing the interface canvases over the scene.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

struct RenderContext;
class CanvasTextures;
class Scene;
class DrawList;

/// Lists the calls that draw every active canvas of the scene (by sort order): the active
/// elements of each, in hierarchy order, images then texts of each element. The texts and ratios
/// are kept in `kept`, the renderer's.
void AddCanvases(const RenderContext& context, CanvasTextures& kept, Scene& scene, DrawList& list);

/// Adds the picture (path, raster size in pixels) of every image on the active canvases to
/// `wanted`, as AddCanvases would ask for them, so they can be rasterised together beforehand.
void AddCanvasPictures(const RenderContext& context, CanvasTextures& kept, const Scene& scene,
                       std::vector<std::pair<std::string, std::pair<int, int>>>& wanted);

/// Draws every active canvas of the scene (by sort order) onto the context's target: the
/// active elements of each, in hierarchy order, images then texts of each element.
void DrawCanvases(RenderContext& context, CanvasTextures& kept, Scene& scene);

}  // namespace eng
