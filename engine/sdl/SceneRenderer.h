// Draws a scene through its main camera: the camera's background, then every active sprite,
// line and particle effect back to front (by sorting layer, then order, then creation), then
// the UI canvases over it. The same code draws into the window and into headless screenshots.
// Drawing in software, the back of the picture that has not changed for a while is copied
// from a backdrop instead of being drawn again.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/Backdrop.h"
#include "engine/sdl/RenderContext.h"
#include "engine/sdl/SpriteDraw.h"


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

  /// Draws the whole frame into the context's target (nothing is presented).
  void Draw(RenderContext& context, Scene& scene);
  /// Destroys the textures it made; call before their renderer goes.
  void ReleaseTextures();
  /// The still back of the picture (software drawing only).
  const Backdrop& GetBackdrop() const { return m_backdrop; }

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
  /// Works out the sprite's copy for this frame; false when it draws nothing.
  bool PlanSprite(const SpriteRenderer& sprite, SpriteDraw& plan);
  void DrawPlanned(const SpriteDraw& plan);
  /// Copies part of a texture upright; mayCopyCore when it is drawn pixel for pixel at full opacity.
  void CopyUpright(SDL_Texture* texture, const SDL_Rect& source, const SDL_FRect& dest, bool mayCopyCore);
  void DrawLine(const LineRenderer& line);
  void DrawParticles(const ParticleSystem& system);
  /// Queues a quad (corners in pixels, in order around it) with its texture coordinates.
  void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
  /// Draws the queued quads; opaque ones replace what is below instead of blending with it.
  void FlushGeometry(SDL_Texture* texture, bool opaque);

  RenderContext* m_context = nullptr;
  bool m_software = false;  ///< drawing on the CPU: some smoothing is too slow there
  View m_view;
  std::vector<Item> m_items;
  std::vector<SpriteDraw> m_plans;  ///< one per item, in drawing order
  Backdrop m_backdrop;
  std::vector<Vec2> m_points;
  std::vector<Vec2> m_offsets;
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace eng
