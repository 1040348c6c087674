// Lists of triangles written by our own code straight into the pixels a software renderer draws
// on instead of by SDL's triangle drawing: the same bytes (TriangleRaster.h), several times
// faster. Pairs of triangles SDL draws as one rectangle are still drawn by SDL, and whatever
// else it does not know how to do is left to SDL whole.
#pragma once

#include <SDL2/SDL.h>

namespace eng {

/// Draws what SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount)
/// would, with the texture's blend mode (or the renderer's draw blend mode when texture is null),
/// when it can: the renderer draws in software on a surface it can reach (SoftwareTarget.h) in
/// 32-bit RGB with or without alpha, unscaled; the texture is a streaming one in ARGB8888;
/// blended or not; each triangle in one colour. True when it is done; false when nothing was
/// drawn and SDL must draw it.
bool DrawOwnTriangles(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount);

}  // namespace eng
