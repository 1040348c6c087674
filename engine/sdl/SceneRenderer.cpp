/*
 * Turns a scene into a list of draw calls in target pixels and draws only what differs from the
 * list before. The active components become items sorted back to front, with one plan per item at
 * the same index. Sprites are planned before anything is listed, because the backdrop decides from
 * the plans how many items it stands for; lines and particles become quads only when they are
 * listed. The context and the view are set at the start of a Draw and read by the helpers, which
 * therefore work only inside one. At the end the lists are swapped, ready for the next comparison.
 */
#include "engine/sdl/SceneRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/CanvasDraw.h"
#include "engine/sdl/DebugUiDraw.h"
#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/DrawDamage.h"
#include "engine/sdl/SvgTextureCache.h"

namespace eng {

namespace {

// Clamped first so that a channel outside 0 to 1 cannot wrap around; 0.5 gives 127.5, which rounds
// to 128.
Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Rounded up, so that a raster is not smaller than the length: 12.2 gives 13, where RoundedPixels
// gives 12. Both give at least 1, as a texture needs a size.
int PixelsFor(float length) { return std::max(1, static_cast<int>(std::ceil(length))); }
int RoundedPixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

// A zero vector stays zero instead of dividing by zero; ListLine relies on this where two opposite
// normals cancel out.
Vec2 Normalised(Vec2 v) {
  float length = v.Length();
  return length > 0 ? v * (1.0f / length) : Vec2{};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

/// A turn of rot degrees (counter-clockwise in the scene) applied to a pixel offset (y down).
Vec2 TurnPixels(Vec2 offset, float rotationDeg) {
  float rad = rotationDeg * kPi / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  // The sines have the opposite signs of the usual matrix because y runs down: 90 degrees takes
  // {1, 0} to {0, -1}, which is up on the target.
  return {cs * offset.x + sn * offset.y, -sn * offset.x + cs * offset.y};
}

/// A joint's corner reaches at most this many half widths out; sharper joints are cut short.
constexpr float kMiterLimit = 4.0f;
/// A line does not cut its texture into more pieces than this.
constexpr int kMaxLinePieces = 4096;

}  // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(RenderContext& context, Scene& scene) {
  m_context = &context;
  SDL_Renderer* renderer = context.renderer;
  SDL_RendererInfo info;
  m_software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (context.textures) context.textures->BeginFrame();

  Camera* camera = scene.GetEngine().MainCamera();
  SDL_Color background = ToSdl(camera ? camera->BackgroundColor() : Color{0, 0, 0, 1});
  m_items.clear();
  m_plans.clear();
  // Without a usable camera the items stay empty, and the background and the interface are still
  // drawn. The orthographic size is half the visible height: 5 units on a target 1000 pixels high
  // give 100 pixels per unit.
  if (camera && camera->OrthographicSize() > 0 && context.height > 0) {
    m_view.pixelsPerUnit = static_cast<float>(context.height) / (2.0f * camera->OrthographicSize());
    m_view.centre = camera->gameObject().Position().xy();
    m_view.halfTarget = {static_cast<float>(context.width) * 0.5f, static_cast<float>(context.height) * 0.5f};
    Collect(scene);
    // Comes before the planning loop, so that the cache knows all sprite sizes of the frame before
    // PlanSprite asks for the first texture.
    if (context.textures) PrepareRasters(scene);
    for (const Item& item : m_items) {
      SpriteDraw plan;
      if (item.kind == Item::Sprite)
        PlanSprite(static_cast<const SpriteRenderer&>(*item.component), plan);
      else
        plan.geometry = true;
      // Pushed even for a sprite that draws nothing, since items and plans share an index; its
      // plan has no texture and is skipped when listing.
      m_plans.push_back(plan);
    }
  }

  // In software the still back of the picture is copied from the backdrop in one go.
  size_t still = m_software ? m_backdrop.Settle(m_plans) : 0;
  // In front of it, turned and scaled copies are drawn from frames made once (SpriteFrames.h).
  if (m_software)
    for (size_t i = still; i < m_plans.size(); ++i)
      if (m_plans[i].texture) m_spriteFrames.MakePlain(renderer, m_plans[i]);
  // Read before Prepare, so that a count that moved during it shows a newly composed backdrop,
  // which comparing the lists would miss.
  const uint64_t compositions = m_backdrop.Compositions();
  bool fromBackdrop = still > 0 && m_backdrop.Prepare(renderer, context.width, context.height, background, still,
                                                      m_plans, [this](const SpriteDraw& plan) {
                                                        DrawSprite(m_context->renderer, plan, m_software);
                                                      });
  // Without the backdrop each item has to be listed, from the first one on. Those below the old
  // count have not been through MakePlain and are listed as planned.
  if (!fromBackdrop) still = 0;
  const bool backChanged = fromBackdrop != m_lastFromBackdrop || m_backdrop.Compositions() != compositions;

  m_frame.Clear(background, m_software);
  for (size_t i = still; i < m_items.size(); ++i) {
    const Item& item = m_items[i];
    switch (item.kind) {
      case Item::Sprite:
        if (m_plans[i].texture) m_frame.AddSprite(item.component, m_plans[i]);
        break;
      case Item::Line: ListLine(static_cast<const LineRenderer&>(*item.component)); break;
      case Item::Particles: ListParticles(static_cast<const ParticleSystem&>(*item.component)); break;
    }
  }
  // Added after the scene's items, so that the interface lies over them and the debug controls
  // over both.
  AddCanvases(context, m_canvas, scene, m_frame);
  AddDebugUi(context, m_debugUiFont, scene, m_frame);

  // Only what changed since the picture the target shows is drawn again.
  const SDL_Rect target{0, 0, context.width, context.height};
  // The changed areas mean something only against a list drawn at the same size over the same
  // back; otherwise the whole target counts as changed.
  const bool comparable =
      m_drawnBefore && !backChanged && context.width == m_lastWidth && context.height == m_lastHeight;
  m_drawnAreas =
      comparable ? DamagedAreas(m_last, m_frame, context.width, context.height) : std::vector<SDL_Rect>{target};
  if (!m_drawnAreas.empty()) {
    // A target that does not keep its picture has lost the unchanged parts as well, so one small
    // change draws all of it.
    const bool whole = !context.keepsPicture || (m_drawnAreas.size() == 1 && SDL_RectEquals(&m_drawnAreas[0], &target));
    if (whole) {
      // DrawnAreas has to tell what was really drawn, so the parts give way to the whole target.
      m_drawnAreas.assign(1, target);
      DrawBack(nullptr, fromBackdrop, background);
      DrawListCalls(renderer, m_frame, m_software);
    } else {
      for (const SDL_Rect& area : m_drawnAreas) {
        // What an opaque picture covers in the part is not drawn, the back least of all.
        const size_t first = CoveringCall(m_frame, area);
        // The number of calls stands for "none covers the area": then the back is drawn and the
        // calls start from 0. If call 6 of 10 covers it, drawing starts at call 6 without the
        // back.
        if (first == m_frame.Calls().size()) DrawBack(&area, fromBackdrop, background);
        DrawListCalls(renderer, m_frame, m_software, &area, first == m_frame.Calls().size() ? 0 : first);
      }
    }
  }
  // Done even when nothing was drawn, as both lists then describe the same picture. The older list
  // is emptied by Clear in the next Draw.
  std::swap(m_last, m_frame);
  m_spriteFrames.EndFrame();
  m_drawnBefore = true;
  m_lastFromBackdrop = fromBackdrop;
  m_lastWidth = context.width;
  m_lastHeight = context.height;
  m_context = nullptr;
}

void SceneRenderer::DrawBack(const SDL_Rect* area, bool fromBackdrop, SDL_Color background) {
  SDL_Renderer* renderer = m_context->renderer;
  if (fromBackdrop) {
    // Blending is off so that the back replaces the last frame's pixels instead of mixing with
    // them. One rectangle serves as source and destination because the backdrop was prepared at
    // the target's size.
    SDL_SetTextureBlendMode(m_backdrop.Texture(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, m_backdrop.Texture(), area, area);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, background.r, background.g, background.b, background.a);
    // A clear ignores the clip: a part is filled instead.
    if (area)
      SDL_RenderFillRect(renderer, area);
    else
      SDL_RenderClear(renderer);
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::ReleaseTextures() {
  m_backdrop.Release();
  m_spriteFrames.Release();
  m_canvas.Release();
  m_debugUiFont.Release();
  // The last list refers to textures that have just been released, so it is emptied and the next
  // frame is drawn whole instead of being compared with it.
  m_last.Clear({}, false);
  m_drawnBefore = false;
}

void SceneRenderer::Collect(Scene& scene) {
  // place gives the layer and order of a component, or nothing to leave it out, as for a particle
  // system without particles.
  auto add = [&](ComponentKind kind, Item::Kind as, auto place) {
    for (const Scene::ComponentEntry& entry : scene.OfKind(kind)) {
      const Component* c = entry.Live();
      if (!c || !c->IsActiveAndEnabled()) continue;
      if (auto placed = place(*c)) m_items.push_back({placed->first, placed->second, c, as});
    }
  };
  using Place = std::optional<std::pair<int, int>>;
  add(ComponentKind::Sprite, Item::Sprite, [](const Component& c) -> Place {
    auto& sprite = static_cast<const SpriteRenderer&>(c);
    return std::pair(sprite.layer, sprite.order);
  });
  add(ComponentKind::Line, Item::Line, [](const Component& c) -> Place {
    auto& line = static_cast<const LineRenderer&>(c);
    return std::pair(line.layer, line.order);
  });
  add(ComponentKind::Particles, Item::Particles, [](const Component& c) -> Place {
    auto& particles = static_cast<const ParticleSystem&>(c);
    if (particles.Particles().empty()) return std::nullopt;
    return std::pair(particles.config.layer, particles.config.order);
  });
  // Among equals, objects in creation order and one object's components in their order.
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    // std::sort may reorder equals, so these keys have to make the order total; otherwise two
    // overlapping sprites of the same layer and order could swap places between frames.
    const uint64_t objectA = a.component->gameObject().CreationOrder();
    const uint64_t objectB = b.component->gameObject().CreationOrder();
    return objectA != objectB ? objectA < objectB : a.component->AttachOrder() < b.component->AttachOrder();
  });
}

// Used by both PrepareRasters and PlanSprite, so that the size announced to the cache is the size
// fetched later. It is the size of the whole picture even when the cutout shows a part of it.
bool SceneRenderer::DrawnSize(const SpriteRenderer& sprite, float& fullWidth, float& fullHeight) const {
  if (sprite.image.empty() || !m_context->textures) return false;
  if (sprite.FinalColor().a <= 0) return false;
  float begin = 0, end = 1;
  sprite.VisibleSpan(begin, end);
  if (end <= begin) return false;
  Vec2 scale = sprite.gameObject().LossyScale();
  // A mirror's negative scale counts by its absolute value: scale -2, size 1.5 and 100 pixels per
  // unit give 300 pixels.
  fullWidth = std::abs(scale.x) * sprite.size.x * m_view.pixelsPerUnit;
  fullHeight = std::abs(scale.y) * sprite.size.y * m_view.pixelsPerUnit;
  // Anything thinner than a quarter pixel is dropped; from there up to a whole pixel RoundedPixels
  // asks for a raster of 1.
  return fullWidth >= 0.25f && fullHeight >= 0.25f;
}

void SceneRenderer::PrepareRasters(const Scene& scene) {
  m_wanted.clear();
  for (const Item& item : m_items) {
    float w = 0, h = 0;
    if (item.kind == Item::Sprite && DrawnSize(static_cast<const SpriteRenderer&>(*item.component), w, h))
      m_wanted.push_back(
          {static_cast<const SpriteRenderer&>(*item.component).image, {RoundedPixels(w), RoundedPixels(h)}});
  }
  // The interface shows other pictures only when something was switched on or off (a page, a
  // popup, the first frame): its pictures join the same batch then.
  if (scene.ActivityGeneration() != m_canvasPicturesAt) {
    AddCanvasPictures(*m_context, m_canvas, scene, m_wanted);
    m_canvasPicturesAt = scene.ActivityGeneration();
  }
  m_context->textures->Prepare(m_wanted);
}

// The plan is written only after the last check, so false leaves it as it came in, without a
// half-filled copy.
bool SceneRenderer::PlanSprite(const SpriteRenderer& sprite, SpriteDraw& plan) {
  float fullWidth = 0, fullHeight = 0;
  if (!DrawnSize(sprite, fullWidth, fullHeight)) return false;
  Color color = sprite.FinalColor();
  float begin = 0, end = 1;
  sprite.VisibleSpan(begin, end);
  const GameObject& object = sprite.gameObject();
  Vec2 scale = object.LossyScale();
  SDL_Texture* texture = m_context->textures->Get(sprite.image, RoundedPixels(fullWidth), RoundedPixels(fullHeight));
  if (!texture) return false;
  int textureWidth = 0, textureHeight = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight);
  // A raster of (about) the drawn size is drawn pixel for pixel: sharper, and in software
  // much faster than a scaled copy.
  float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  // Rasters have whole sizes and sprites do not: a width of 99.6 asks for 100, is 0.4 off, and the
  // sprite is then taken to be 100 wide. A texture more than a pixel off is scaled instead.
  bool pixelForPixel = std::abs(w - fullWidth) <= 1 && std::abs(h - fullHeight) <= 1;
  if (pixelForPixel) {
    fullWidth = w;
    fullHeight = h;
  }

  // The visible part of the picture in texture pixels (rows run down) ...
  float spanBegin = sprite.cutout.alongX ? begin * w : (1 - end) * h;
  float spanEnd = sprite.cutout.alongX ? end * w : (1 - begin) * h;
  SDL_Rect source{0, 0, textureWidth, textureHeight};
  int& sourceStart = sprite.cutout.alongX ? source.x : source.y;
  int& sourceLength = sprite.cutout.alongX ? source.w : source.h;
  sourceStart = static_cast<int>(std::lround(spanBegin));
  // Both ends are rounded before subtracting, so the cut edge moves by whole pixels and a fixed
  // edge stays put; rounding each length on its own could shift it. A very thin span can come out
  // empty.
  sourceLength = static_cast<int>(std::lround(spanEnd)) - sourceStart;
  if (sourceLength <= 0) return false;

  // ... and where it lies around the object's position, in pixels with y up; a mirror
  // (negative scale or flipX) reflects it about the position.
  float u0 = static_cast<float>(source.x) / w, u1 = static_cast<float>(source.x + source.w) / w;
  float v0 = 1 - static_cast<float>(source.y + source.h) / h, v1 = 1 - static_cast<float>(source.y) / h;
  // A negative scale and flipX cancel each other out.
  bool mirrorX = (scale.x < 0) != sprite.flipX;
  bool mirrorY = scale.y < 0;
  float left = (u0 - sprite.pivot.x) * fullWidth, right = (u1 - sprite.pivot.x) * fullWidth;
  float bottom = (v0 - sprite.pivot.y) * fullHeight, top = (v1 - sprite.pivot.y) * fullHeight;
  // Reflecting turns the left edge into the right one, so they are exchanged to keep the width
  // positive: -20 and 80 become -80 and 20.
  if (mirrorX) std::tie(left, right) = std::pair(-right, -left);
  if (mirrorY) std::tie(bottom, top) = std::pair(-top, -bottom);

  Vec2 anchor = m_view.ToPixels(object.Position().xy());
  SDL_FRect dest{anchor.x + left, anchor.y - top, right - left, top - bottom};
  if (pixelForPixel) {
    // A whole-pixel corner and the source's exact size avoid resampling; CopyOwnPixels also
    // accepts only a copy of the source's size.
    dest = {std::round(dest.x), std::round(dest.y), static_cast<float>(source.w), static_cast<float>(source.h)};
  }
  plan.texture = texture;
  plan.source = source;
  plan.dest = dest;
  // Taken after the rounding, so that a turn still goes about the object's real position and not
  // about a point shifted with the corner.
  plan.centre = {anchor.x - dest.x, anchor.y - dest.y};
  plan.tint = ToSdl(color);
  // Brings the angle into -180 to 180, so that 270 becomes -90 and a full turn becomes 0, the same
  // plan as an unturned sprite.
  plan.rotation = std::remainder(object.Rotation(), 360.0f);
  plan.flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  plan.pixelForPixel = pixelForPixel;
  return true;
}

void SceneRenderer::ListLine(const LineRenderer& line) {
  float halfWidth = line.width * m_view.pixelsPerUnit * 0.5f;
  if (halfWidth <= 0 || line.color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  float tilePixels = 0;
  m_points.clear();
  for (Vec3 p : line.WorldPoints()) {
    Vec2 pixel = m_view.ToPixels(p.xy());
    // Points that nearly coincide are merged: a segment without length has no normal, and the
    // piece length below is divided by the segment's length.
    if (m_points.empty() || Distance(pixel, m_points.back()) > 0.01f) m_points.push_back(pixel);
  }
  if (m_points.size() < 2) return;
  if (!line.image.empty()) {
    if (!m_context->textures) return;
    tilePixels = line.tile * m_view.pixelsPerUnit;
    texture = m_context->textures->Get(line.image, PixelsFor(tilePixels), PixelsFor(2 * halfWidth));
    if (!texture) return;
  }

  // Each point's offset to the line's left edge: the segment normal at the ends, the mitred
  // mean of the two normals at a joint.
  size_t n = m_points.size();
  m_offsets.assign(n, {});
  auto normal = [&](size_t segment) {
    Vec2 d = Normalised(m_points[segment + 1] - m_points[segment]);
    return Vec2{-d.y, d.x};
  };
  m_offsets[0] = normal(0) * halfWidth;
  m_offsets[n - 1] = normal(n - 2) * halfWidth;
  for (size_t i = 1; i + 1 < n; ++i) {
    Vec2 before = normal(i - 1), after = normal(i);
    Vec2 mean = Normalised(before + after);
    float cosine = Dot(mean, after);
    // The cosine belongs to half the bend, and dividing by it keeps both edges straight through
    // the joint: a right angle has 0.707 and reaches 1.41 half widths. Below 0.25 the limit holds
    // it at 4. A line turning straight back has no mean normal and takes that of the next segment.
    m_offsets[i] = cosine > 1e-3f ? mean * (halfWidth / std::max(cosine, 1.0f / kMiterLimit)) : after * halfWidth;
  }

  // The texture repeats every tile along the line; each repeat is its own quad because
  // texture coordinates cannot run past the picture's edge. Long stretches are cut into
  // pieces a few widths long too: software drawing pays for each triangle's bounding box.
  float longestPiecePixels = std::max(4 * halfWidth, 16.0f);
  float offset = line.textureOffset;
  float travelled = 0;
  int pieces = 0;
  for (size_t i = 0; i + 1 < n && pieces < kMaxLinePieces; ++i) {
    Vec2 a = m_points[i], b = m_points[i + 1];
    float length = Distance(a, b);
    // With a texture, u counts tiles from the start of the line, so the pattern runs on across
    // joints: 100 pixels in, with tiles of 40 and no offset, a segment starts at 2.5. Without one,
    // u just runs from 0 to 1 over each segment.
    float uStart = texture && tilePixels > 0 ? travelled / tilePixels + offset : 0;
    float uEnd = texture && tilePixels > 0 ? (travelled + length) / tilePixels + offset : 1;
    travelled += length;
    // The limit in pixels turned into units of u: on a segment of 200 pixels holding 5 tiles, 16
    // pixels are 0.4 of a tile.
    float longestPiece = (uEnd - uStart) * std::min(1.0f, longestPiecePixels / length);
    float from = uStart;
    // The cap ends both loops, so a tiny tile cannot flood the frame; what is left of the line is
    // not drawn.
    while (from < uEnd && pieces < kMaxLinePieces) {
      float repeat = std::floor(from);
      float to = std::min(uEnd, from + longestPiece);
      // Ends the piece at the next whole tile: from 2.8 a piece of 0.4 stops at 3, and the next
      // one begins there with texture coordinate 0.
      if (texture) to = std::min(to, repeat + 1);
      float t0 = (from - uStart) / (uEnd - uStart), t1 = (to - uStart) / (uEnd - uStart);
      Vec2 p0 = Lerp(a, b, t0), p1 = Lerp(a, b, t1);
      Vec2 o0 = Lerp(m_offsets[i], m_offsets[i + 1], t0), o1 = Lerp(m_offsets[i], m_offsets[i + 1], t1);
      float s0 = texture ? Clamp01(from - repeat) : 0.0f;
      float s1 = texture ? Clamp01(to - repeat) : 1.0f;
      const Vec2 corners[4] = {p0 + o0, p1 + o1, p1 - o1, p0 - o0};
      const Vec2 uvs[4] = {{s0, 0}, {s1, 0}, {s1, 1}, {s0, 1}};
      AddQuad(corners, uvs, line.color);
      ++pieces;
      from = to;
    }
  }
  // Without blending, software drawing fills the strip several times faster.
  FlushGeometry(&line, texture, line.color.a >= 1 && (!texture || IsOpaque(texture)));
}

void SceneRenderer::ListParticles(const ParticleSystem& system) {
  const ParticleConfig& config = system.config;
  const GameObject& object = system.gameObject();
  // Particle sizes follow the emitter's scale; positions are in its space only when local.
  float pixels = std::abs(object.LossyScale().x) * m_view.pixelsPerUnit;
  SDL_Texture* texture = nullptr;
  if (!config.image.empty()) {
    if (!m_context->textures) return;
    // One raster serves all particles of the system, sized for config.size.y and for its growth
    // when endSize is above 1.
    float largest = config.size.y * std::max(1.0f, config.endSize) * pixels;
    texture = m_context->textures->Get(config.image, PixelsFor(largest), PixelsFor(largest));
    if (!texture) return;
  }
  Affine2 toWorld = object.LocalToWorld();
  // Local particles turn and move with the object; those in world space keep their own rotation
  // and position.
  float turn = config.worldSpace ? 0.0f : object.Rotation();
  static constexpr Vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  // Each corner pairs with the texture coordinate of the same index: {-1, 1} is bottom left with y
  // down and takes {0, 1}, the picture's bottom left.
  static constexpr Vec2 kCorners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};  // pixel offsets, y down
  for (const Particle& p : system.Particles()) {
    // A lifetime of zero counts as fully aged, which avoids the division and gives the end colour
    // and size.
    float life = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1.0f;
    Color color = Lerp(config.color, config.endColor, life);
    float half = 0.5f * p.size * Lerp(1.0f, config.endSize, life) * pixels;
    if (color.a <= 0 || half <= 0) continue;
    Vec2 centre = m_view.ToPixels(config.worldSpace ? p.position : toWorld.Apply(p.position));
    Vec2 corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = centre + TurnPixels(kCorners[k] * half, p.rotationDeg + turn);
    AddQuad(corners, kUvs, color);
  }
  FlushGeometry(&system, texture, false);
}

void SceneRenderer::AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
  SDL_Color c = ToSdl(color);
  for (int k = 0; k < 4; ++k) m_vertices.push_back({{corners[k].x, corners[k].y}, c, {uvs[k].x, uvs[k].y}});
}

// Lines and particles share one vertex buffer, four vertices to a quad, so it must be empty again
// before the next of them is listed. Their early returns all come before the first AddQuad and
// leave nothing behind.
void SceneRenderer::FlushGeometry(const void* owner, SDL_Texture* texture, bool opaque) {
  m_frame.AddQuads(owner, texture, opaque, m_vertices.data(), static_cast<int>(m_vertices.size() / 4));
  m_vertices.clear();
}

}  // namespace eng
