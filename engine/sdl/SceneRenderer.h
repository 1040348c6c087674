// Draws a scene through its main camera: the camera's background, then every active sprite,
// line and particle effect back to front (by sorting layer, then order, then creation), then
// the UI canvases over it. The same code draws into the window and into headless screenshots.
// Drawing in software, the back of the picture that has not changed for a while is copied
// from a backdrop instead of being drawn again. Each frame is first listed call by call; a frame
// that lists what the last one drew is not drawn at all, and on a target that keeps its picture
// only the parts that changed are drawn again (DrawDamage.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Backdrop.h"
#include "engine/sdl/CanvasTextures.h"
#include "engine/sdl/DebugUiDraw.h"
#include "engine/sdl/DrawList.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SpriteDraw.h"
#include "engine/sdl/SpriteFrames.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

class Scene;
class Component;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  /// Brings the context's target up to the frame (nothing is presented): draws it whole, or
  /// only its changed parts when the target still holds the last frame drawn, or nothing.
  void Draw(RenderContext& context, Scene& scene);
  /// Destroys the textures it made (the scene's, the interface's, the debug controls'); call
  /// before their renderer goes.
  void ReleaseTextures();
  /// The target lost its picture (a window shown again, a new surface): the next frame is drawn whole.
  void Invalidate() { m_drawnBefore = false; }
  /// The book of the generations of the textures drawn with the renderer it draws with: the
  /// pictures' cache of that renderer destroys its textures through it too, and goes first.
  TextureGenerations& Generations() { return m_generations; }
  /// The still back of the picture (software drawing only).
  const Backdrop& GetBackdrop() const { return m_backdrop; }
  /// What the last Draw drew: nothing (the target already showed it), parts, or the whole target.
  const std::vector<SDL_Rect>& DrawnAreas() const { return m_drawnAreas; }

 private:
  /// The camera's mapping from scene units to target pixels (y down).
  struct View {
    float pixelsPerUnit = 1;
    Vec2 centre;
    Vec2 halfTarget;
    Vec2 ToPixels(Vec2 world) const {
      return {(world.x - centre.x) * pixelsPerUnit + halfTarget.x, halfTarget.y - (world.y - centre.y) * pixelsPerUnit};
    }
  };
  struct Item {
    int layer;
    int order;
    const Component* component;
    enum Kind { Sprite, Line, Particles } kind;
  };

  void Collect(Scene& scene);
  /// The sprite's size in target pixels; false when it draws nothing.
  bool DrawnSize(const SpriteRenderer& sprite, float& fullWidth, float& fullHeight) const;
  /// Hands the picture cache every sprite's picture and size this frame asks for.
  void PrepareRasters(const Scene& scene);
  /// Works out the sprite's copy for this frame; false when it draws nothing.
  bool PlanSprite(const SpriteRenderer& sprite, SpriteDraw& plan);
  void ListLine(const LineRenderer& line);
  void ListParticles(const ParticleSystem& system);
  /// Queues a quad (corners in pixels, in order around it) with its texture coordinates.
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
  /// Lists the queued quads as one call; opaque ones replace what is below instead of blending with it.
  void FlushGeometry(const void* owner, SDL_Texture* texture, bool opaque);
  /// Fills the area (null: the whole target) with the backdrop, or the background colour without one.
  void DrawBack(const SDL_Rect* area, bool fromBackdrop, SDL_Color background);

  TextureGenerations m_generations;  ///< first: every cache below destroys its textures through it
  RenderContext* m_context = nullptr;
  bool m_software = false;  ///< drawing on the CPU: some smoothing is too slow there
  View m_view;
  std::vector<Item> m_items;
  std::vector<SpriteDraw> m_plans;  ///< one per item, in drawing order
  Backdrop m_backdrop{m_generations};
  SpriteFrames m_spriteFrames{m_generations};
  CanvasTextures m_canvas{m_generations};  ///< the interface's texts and picture ratios
  /// The scene's activity generation when the canvases' pictures were last prepared.
  uint64_t m_canvasPicturesAt = 0;
  DebugUiFontTexture m_debugUiFont{m_generations};
  DrawList m_frame{m_generations};  ///< what this frame draws over the backdrop
  DrawList m_last{m_generations};   ///< what the target shows
  bool m_drawnBefore = false;
  bool m_lastFromBackdrop = false;
  int m_lastWidth = 0, m_lastHeight = 0;
  std::vector<SDL_Rect> m_drawnAreas;
  std::vector<std::pair<std::string, std::pair<int, int>>> m_wanted;
  std::vector<Vec2> m_points;
  std::vector<Vec2> m_offsets;
  std::vector<SDL_Vertex> m_vertices;
};

}  // namespace eng
