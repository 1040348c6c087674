// What one frame draws, call by call, in order: copies of sprites and lists of triangles (lines,
// particles, interface pictures and texts, debug controls), each with the pixels it may touch.
// Kept from one frame to the next, it tells which parts of the picture changed (DrawDamage.h).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sdl/SpriteDraw.h"
#include "engine/sdl/TextureGenerations.h"

namespace eng {

/// One draw call. Every call sets all the state it draws with, so that calls can be left out
/// (outside the part drawn again) without changing how the others look.
struct DrawCall {
  enum class Kind : uint8_t { Sprite, Triangles };
  Kind kind = Kind::Sprite;
  const void* owner = nullptr;  ///< what draws it (a component, an interface element): pairs it with the last frame's
  SDL_Texture* texture = nullptr;  ///< null: triangles in plain colour
  uint64_t generation = 0;         ///< of the texture's address (TextureGenerations.h)
  SpriteDraw sprite;               ///< Kind::Sprite
  int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  ///< Kind::Triangles
  int firstPiece = 0, pieceCount = 0;  ///< quads: the pixels each may touch (none: only bounds is known)
  bool opaque = false;                 ///< triangles replace what is below instead of blending with it
  bool clipped = false;                ///< drawn only inside clip
  SDL_Rect clip{};
  SDL_Rect bounds{};  ///< every pixel it may touch (inside clip)
  /// Drawn clipped to any rectangle it gives there the very pixels it gives drawn whole. Plain
  /// copies pixel for pixel do, and in software triangles and fills; a scaled or turned copy may
  /// sample differently when cut.
  bool exactInPart = false;
};

class DrawList {
 public:
  /// Reads the generations of the textures it lists in the book of their renderer, which outlives it.
  explicit DrawList(const TextureGenerations& generations) : m_generations(&generations) {}
  /// Starts a frame over the background colour, drawn on the CPU or not (what may be cut to a part differs).
  void Clear(SDL_Color background, bool software);
  /// A sprite's copy; clip may be null.
  void AddSprite(const void* owner, const SpriteDraw& plan, const SDL_Rect* clip = nullptr);
  /// A call of triangles over `vertices`, the indices counting from its first vertex; clip may be null.
  void AddTriangles(const void* owner, SDL_Texture* texture, bool opaque, const SDL_Rect* clip,
                    const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  /// A call of quads (the pieces of a line, particles): four corners each, in order around it, drawn
  /// as two triangles. Each quad's pixels are known apart.
  void AddQuads(const void* owner, SDL_Texture* texture, bool opaque, const SDL_Vertex* corners, int quadCount);

  SDL_Color Background() const { return m_background; }
  const std::vector<DrawCall>& Calls() const { return m_calls; }
  const SDL_Vertex* Vertices(const DrawCall& call) const { return m_vertices.data() + call.firstVertex; }
  const int* Indices(const DrawCall& call) const { return m_indices.data() + call.firstIndex; }
  const SDL_Rect* Pieces(const DrawCall& call) const { return m_pieces.data() + call.firstPiece; }
  /// True when this list's call i draws exactly the pixels of other's call j.
  bool SameCall(size_t i, const DrawList& other, size_t j) const;

 private:
  const TextureGenerations* m_generations;  ///< a pointer, so that lists can be swapped
  SDL_Color m_background{};
  bool m_software = false;
  std::vector<DrawCall> m_calls;
  std::vector<SDL_Vertex> m_vertices;
  /// In software a call of triangles can be cut to any part unless the renderer copies a picture
  /// into a rectangle of them (QuadCopies.h).
  bool TrianglesExactInPart(const DrawCall& call) const;
  /// Lists a call of triangles over the vertices, with no indices yet.
  DrawCall& AddGeometry(const void* owner, SDL_Texture* texture, bool opaque, const SDL_Rect* clip,
                        const SDL_Vertex* vertices, int vertexCount);

  std::vector<int> m_indices;
  std::vector<SDL_Rect> m_pieces;
};

/// True when every pixel of inner lies in outer.
inline bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

/// The pixels a sprite's copy may touch.
SDL_Rect SpriteBounds(const SpriteDraw& plan);
/// True for a sprite copied upright and unscaled: cut to any rectangle, it gives the same pixels there.
bool CopiesExactlyInPart(const SpriteDraw& plan);

}  // namespace eng
