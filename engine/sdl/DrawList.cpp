/*
 * Records a frame's drawing as a list of calls that can be replayed, whole or in part, and
 * compared with another frame's. Sprites are kept as their plans, triangles as ranges of vertex,
 * index and piece arrays shared by the whole list. Each call also carries the outline of the
 * pixels it may touch, its texture's generation and whether it can be drawn cut. Clear comes
 * before the calls are added, because the software flag it sets decides that last point for
 * triangles as they are added.
 */
#include "engine/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Math.h"
#include "engine/sdl/QuadCopies.h"

namespace eng {

namespace {

/// Filtering and rounding reach this far past a scaled, turned or triangle draw's outline.
constexpr float kMargin = 2.0f;

// Rounds outwards after the margin, so the box is never too small: left 10.3 and right 20.5 give x
// 8 and width 15.
SDL_Rect Outline(float left, float top, float right, float bottom) {
  int x0 = static_cast<int>(std::floor(left - kMargin)), y0 = static_cast<int>(std::floor(top - kMargin));
  int x1 = static_cast<int>(std::ceil(right + kMargin)), y1 = static_cast<int>(std::ceil(bottom + kMargin));
  return {x0, y0, x1 - x0, y1 - y0};
}

/// The outline of the pixels triangles over these vertices may touch.
SDL_Rect VertexBounds(const SDL_Vertex* vertices, int count) {
  // Needs at least one vertex; AddTriangles and AddQuads return early without any.
  float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
  for (int i = 1; i < count; ++i) {
    left = std::min(left, vertices[i].position.x);
    right = std::max(right, vertices[i].position.x);
    top = std::min(top, vertices[i].position.y);
    bottom = std::max(bottom, vertices[i].position.y);
  }
  return Outline(left, top, right, bottom);
}

// Compared exactly, so even a shift of a fraction of a pixel makes a call different and has it
// drawn again.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
         a.color.a == b.color.a;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

}  // namespace

// The 0.01 degree limit must match the upright test in DrawSprite, so that a call marked exact is
// one that takes the plain, unturned copy.
bool CopiesExactlyInPart(const SpriteDraw& plan) {
  return plan.pixelForPixel && plan.flip == 0 && std::abs(plan.rotation) < 0.01f;
}

SDL_Rect SpriteBounds(const SpriteDraw& plan) {
  const SDL_FRect& d = plan.dest;
  // No margin here, and the casts drop fractions: this relies on a pixel-for-pixel plan lying on
  // whole pixels.
  if (CopiesExactlyInPart(plan))
    return {static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w), static_cast<int>(d.h)};
  // The corners turned about the centre, both ways round: the outline holds whichever way the
  // renderer turns.
  float rad = plan.rotation * kPi / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  // The plan's centre is relative to the corner of dest, as SDL_RenderCopyExF takes it.
  float cx = d.x + plan.centre.x, cy = d.y + plan.centre.y;
  float left = cx, right = cx, top = cy, bottom = cy;
  for (float way : {1.0f, -1.0f})
    for (float x : {d.x, d.x + d.w})
      for (float y : {d.y, d.y + d.h}) {
        // With the centre at (50, 50) and a turn of 90 degrees, the corner (60, 50) goes to (50,
        // 60) one way and (50, 40) the other; both widen the box.
        float tx = cx + cs * (x - cx) - way * sn * (y - cy), ty = cy + way * sn * (x - cx) + cs * (y - cy);
        left = std::min(left, tx);
        right = std::max(right, tx);
        top = std::min(top, ty);
        bottom = std::max(bottom, ty);
      }
  return Outline(left, top, right, bottom);
}

// The four arrays are emptied together, since calls refer to the others by position.
void DrawList::Clear(SDL_Color background, bool software) {
  m_background = background;
  m_software = software;
  m_calls.clear();
  m_vertices.clear();
  m_indices.clear();
  m_pieces.clear();
}

namespace {

// Needs the bounds already set. A call wholly outside its clip stays in the list with empty
// bounds, so it still pairs with its owner's call in the other frame but damages nothing.
void ClipCall(DrawCall& call, const SDL_Rect* clip) {
  if (!clip) return;
  call.clipped = true;
  call.clip = *clip;
  if (!SDL_IntersectRect(&call.bounds, clip, &call.bounds)) call.bounds = {clip->x, clip->y, 0, 0};
}

}  // namespace

void DrawList::AddSprite(const void* owner, const SpriteDraw& plan, const SDL_Rect* clip) {
  DrawCall call;
  call.kind = DrawCall::Kind::Sprite;
  call.owner = owner;
  call.texture = plan.texture;
  // Kept beside the pointer because a new texture can be given the address of a freed one;
  // SameCall compares both.
  call.generation = m_generations->Of(plan.texture);
  call.sprite = plan;
  call.bounds = SpriteBounds(plan);
  call.exactInPart = CopiesExactlyInPart(plan);
  ClipCall(call, clip);
  m_calls.push_back(call);
}

// Leaves the indices to the caller. The reference returned points into m_calls and holds only
// until the next call is added.
DrawCall& DrawList::AddGeometry(const void* owner, SDL_Texture* texture, bool opaque, const SDL_Rect* clip,
                                const SDL_Vertex* vertices, int vertexCount) {
  DrawCall call;
  call.kind = DrawCall::Kind::Triangles;
  call.owner = owner;
  call.texture = texture;
  call.generation = texture ? m_generations->Of(texture) : 0;
  call.firstVertex = static_cast<int>(m_vertices.size());
  call.vertexCount = vertexCount;
  call.firstIndex = static_cast<int>(m_indices.size());
  call.opaque = opaque;
  call.bounds = VertexBounds(vertices, vertexCount);
  ClipCall(call, clip);
  m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
  m_calls.push_back(call);
  return m_calls.back();
}

void DrawList::AddTriangles(const void* owner, SDL_Texture* texture, bool opaque, const SDL_Rect* clip,
                            const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  DrawCall& call = AddGeometry(owner, texture, opaque, clip, vertices, vertexCount);
  call.indexCount = indexCount;
  // Copied unshifted: indices count from the call's own first vertex, not from the start of the
  // shared array.
  m_indices.insert(m_indices.end(), indices, indices + indexCount);
  // Must follow the insertion, as the test reads the call's indices back from the shared array.
  call.exactInPart = TrianglesExactInPart(call);
}

void DrawList::AddQuads(const void* owner, SDL_Texture* texture, bool opaque, const SDL_Vertex* corners,
                        int quadCount) {
  if (quadCount <= 0) return;
  DrawCall& call = AddGeometry(owner, texture, opaque, nullptr, corners, 4 * quadCount);
  call.indexCount = 6 * quadCount;
  call.firstPiece = static_cast<int>(m_pieces.size());
  call.pieceCount = quadCount;
  for (int q = 0; q < quadCount; ++q) {
    // Corners must run round the quad, as both triangles share the diagonal from 0 to 2. The
    // second quad gets 4, 5, 6, 4, 6, 7.
    for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(4 * q + k);
    // One outline per quad lets DamagedAreas redraw near a slanted line's quads rather than its
    // whole box.
    m_pieces.push_back(VertexBounds(corners + 4 * q, 4));
  }
  call.exactInPart = TrianglesExactInPart(call);
}

bool DrawList::TrianglesExactInPart(const DrawCall& call) const {
  // In software, triangles and rectangles filled in plain colour give the same pixels cut to any
  // part; a picture the renderer copies into a rectangle is scaled anew when cut.
  return m_software && (!call.texture || !DrawsRectangles(Vertices(call), Indices(call), call.indexCount));
}

// Owners are not compared, as DamagedAreas has already paired the calls by them. Nor are positions
// in the shared arrays, so a call that only moved along them stays the same.
bool DrawList::SameCall(size_t i, const DrawList& other, size_t j) const {
  const DrawCall& a = m_calls[i];
  const DrawCall& b = other.m_calls[j];
  if (a.kind != b.kind || a.texture != b.texture || a.generation != b.generation || a.clipped != b.clipped ||
      (a.clipped && !SameRect(a.clip, b.clip)))
    return false;
  if (a.kind == DrawCall::Kind::Sprite) return a.sprite.SameAs(b.sprite);
  // Equal counts are checked first because the comparisons below read as many elements from b as a
  // has.
  if (a.opaque != b.opaque || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
  if (!std::equal(Indices(a), Indices(a) + a.indexCount, other.Indices(b))) return false;
  return std::equal(Vertices(a), Vertices(a) + a.vertexCount, other.Vertices(b), SameVertex);
}

}  // namespace eng
