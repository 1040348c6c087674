#include "engine/sdl/SoftwareTriangles.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/sdl/PixelBlend.h"
#include "engine/sdl/QuadCopies.h"
#include "engine/sdl/SoftwareTarget.h"
#include "engine/sdl/TriangleRaster.h"

namespace eng {

namespace {

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// One triangle as the renderer queues it: corners in half pixels after the viewport, texels
/// pulled in, its colour.
struct Queued {
  SDL_Point corners[3];
  SDL_Point texels[3];
  SDL_Color colour;
};

/// The triangle at first, as the renderer would draw it; false where ours would not match it
/// (colours differing at its corners, a texel past the picture, numbers out of range).
bool QueueTriangle(const SDL_Vertex* vertices, const int* indices, int first, SDL_Texture* texture, int textureW,
                   int textureH, const SDL_Rect& viewport, Queued& out) {
  const SDL_Vertex* v[3] = {&vertices[indices[first]], &vertices[indices[first + 1]], &vertices[indices[first + 2]]};
  out.colour = v[0]->color;
  if (!SameColour(v[0]->color, v[1]->color) || !SameColour(v[0]->color, v[2]->color)) return false;
  for (int k = 0; k < 3; ++k) {
    const SDL_FPoint& p = v[k]->position;
    if (!(std::fabs(p.x) <= kLargestTriangleCoordinate && std::fabs(p.y) <= kLargestTriangleCoordinate)) return false;
    out.corners[k] = {(static_cast<int>(p.x) + viewport.x) * 2, (static_cast<int>(p.y) + viewport.y) * 2};
    if (texture)
      out.texels[k] = {static_cast<int>(v[k]->tex_coord.x * static_cast<float>(textureW)),
                       static_cast<int>(v[k]->tex_coord.y * static_cast<float>(textureH))};
  }
  if (!texture) return InRendererRange(out.corners, nullptr);
  PullInLastTexels(out.texels);
  for (const SDL_Point& t : out.texels)
    if (t.x < 0 || t.y < 0 || t.x >= textureW || t.y >= textureH) return false;
  return InRendererRange(out.corners, out.texels);
}

/// The blend mode the renderer draws the triangles with, when it is one of ours.
bool OurBlendMode(SDL_Renderer* renderer, SDL_Texture* texture, int& w, int& h, bool& blend) {
  SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
  if (texture) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(texture, &mode) != 0)
      return false;
  } else if (SDL_GetRenderDrawBlendMode(renderer, &mode) != 0) {
    return false;
  }
  blend = mode == SDL_BLENDMODE_BLEND;
  return mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_BLEND;
}

/// True when SDL would take the list as it is given: indices in range, texture coordinates in [0, 1].
bool WellFormed(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (!vertices || !indices || vertexCount < 3 || indexCount <= 0 || indexCount % 3 != 0) return false;
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] < 0 || indices[i] >= vertexCount) return false;
  if (texture)
    for (int i = 0; i < vertexCount; ++i) {
      const SDL_FPoint& uv = vertices[i].tex_coord;
      if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) return false;
    }
  return true;
}

}  // namespace

bool DrawOwnTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) {
  if constexpr (!kOwnPixelCopies) return false;
  int textureW = 0, textureH = 0;
  bool blend = false;
  if (!WellFormed(texture, vertices, vertexCount, indices, indexCount) ||
      !OurBlendMode(renderer, texture, textureW, textureH, blend))
    return false;
  SDL_Surface* target = UnscaledRgbTarget(renderer);
  if (!target || target->w > kLargestTriangleCoordinate || target->h > kLargestTriangleCoordinate) return false;
  const Uint32 targetFormat = target->format->format;
  SDL_Rect viewport, area;
  if (!DrawableArea(renderer, *target, viewport, area)) area = {};
  if (std::abs(viewport.x) > kLargestTriangleCoordinate || std::abs(viewport.y) > kLargestTriangleCoordinate)
    return false;

  // Every triangle is checked before any is drawn, so that a list is either ours or SDL's whole.
  const std::vector<GeometryStep> steps = SoftwareGeometrySteps(vertices, indices, indexCount);
  std::vector<Queued> triangles;
  triangles.reserve(steps.size());
  for (const GeometryStep& step : steps) {
    if (step.rectangle) continue;
    triangles.emplace_back();
    if (!QueueTriangle(vertices, indices, step.firstIndex, texture, textureW, textureH, viewport, triangles.back()))
      return false;
  }

  if constexpr (kOwnPixelCopies) {
    const TriangleTarget pixels{static_cast<uint8_t*>(target->pixels), target->pitch, area,
                                targetFormat == SDL_PIXELFORMAT_ARGB8888};
    const PixelRows rows = FastestPixelRows();
    std::vector<uint32_t> scratch;
    TrianglePicture picture;
    // What SDL has queued is drawn first, and the texture is not in use once it is locked.
    SDL_RenderFlush(renderer);
    auto lock = [&] {
      void* texturePixels = nullptr;
      if (texture && SDL_LockTexture(texture, nullptr, &texturePixels, &picture.pitch) != 0) return false;
      picture.pixels = static_cast<const uint8_t*>(texturePixels);
      return true;
    };
    if (!lock()) return false;
    size_t next = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
      const GeometryStep& step = steps[i];
      if (!step.rectangle) {
        const Queued& t = triangles[next++];
        if (texture)
          BlitTriangle(pixels, picture, t.corners, t.texels, t.colour, blend, scratch, rows);
        else
          FillTriangle(pixels, t.corners, t.colour, blend, scratch, rows);
        continue;
      }
      // SDL copies the picture into the rectangle (or fills it): let it, with the texture free.
      if (texture) SDL_UnlockTexture(texture);
      SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices + step.firstIndex, 6);
      SDL_RenderFlush(renderer);
      if (!texture && step.sized) blend = true;
      if (i + 1 < steps.size() && !lock()) {
        // SDL starts pairing afresh after a rectangle, as from here: the rest is SDL's.
        const int rest = steps[i + 1].firstIndex;
        SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices + rest, indexCount - rest);
        return true;
      }
    }
    if (texture && (steps.empty() || !steps.back().rectangle)) SDL_UnlockTexture(texture);
  }
  return true;
}

}  // namespace eng
