// Triangles drawn by our own code into 32-bit pixels as SDL 2's software renderer draws them:
// corners in half pixels, pixel centres tested against the edges with its top-left rule, the
// picture sampled at the texel its integer interpolation picks, coloured and blended as its
// blitters do (PixelBlend.h). The pixels inside are found once per row as a span, and texels are
// stepped along it (FloorSteps.h) instead of divided out at each pixel.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

#include "engine/sdl/PixelBlend.h"

namespace eng {

/// Largest distance from the origin, in pixels, of a corner (after the viewport) and of the
/// target's edges within which the arithmetic here is the renderer's (its own overflows nowhere).
constexpr int kLargestTriangleCoordinate = 4096;

/// The pixels drawn on: rows of pitch bytes, drawn only inside area; with alpha (ARGB) or without (XRGB).
struct TriangleTarget {
  uint8_t* pixels = nullptr;
  int pitch = 0;
  SDL_Rect area{};
  bool hasAlpha = true;
};

/// The picture's ARGB pixels, rows of pitch bytes.
struct TrianglePicture {
  const uint8_t* pixels = nullptr;
  int pitch = 0;
};

/// The texels of the corners as the renderer reads them: where the largest x (or y) of the three
/// is larger than the smallest, corners at it take the texel before it.
void PullInLastTexels(SDL_Point (&texels)[3]);

/// True when the corners (in half pixels) and the texels (null: a plain triangle) are in the range
/// where the renderer's 32-bit arithmetic does not overflow, so that drawing here matches it.
bool InRendererRange(const SDL_Point (&corners)[3], const SDL_Point* texels);

/// A triangle in one colour, corners in half pixels; blended (SDL's per-pixel alpha blend of a
/// picture of it) or replacing the target.
void FillTriangle(const TriangleTarget& target, const SDL_Point (&corners)[3], SDL_Color colour, bool blend,
                  std::vector<uint32_t>& scratch, PixelRows rows = FastestPixelRows());

/// A triangle of the picture, corners in half pixels, texels pulled in (PullInLastTexels), the
/// picture multiplied by colour; blended (SDL's tinted blend) or replacing the target.
void BlitTriangle(const TriangleTarget& target, const TrianglePicture& picture, const SDL_Point (&corners)[3],
                  const SDL_Point (&texels)[3], SDL_Color colour, bool blend, std::vector<uint32_t>& scratch,
                  PixelRows rows = FastestPixelRows());

}  // namespace eng
