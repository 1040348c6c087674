// Which triangles SDL's software renderer draws as copies. Given a list of triangles, it looks at
// each one after the one before: two that share an edge and make an upright rectangle in one
// colour it fills, or copies (and scales) the texture into. Triangles drawn cut to a part of the
// target give there the very pixels they give drawn whole, and so does a fill; a scaled copy cut
// to a part is sampled anew and may not.
#pragma once

#include <SDL2/SDL.h>

#include <vector>

namespace eng {

/// One step of the software renderer through a list of triangles: the triangle whose indices
/// start at firstIndex drawn alone, or drawn together with the next one as a rectangle.
struct GeometryStep {
  int firstIndex = 0;
  bool rectangle = false;
  /// A rectangle of some width and height. Filling one, SDL sets its draw blend mode to blending
  /// and puts it back only after the whole list: plain triangles after it are blended.
  bool sized = false;
};

/// The steps the software renderer takes through the triangles (three indices each into
/// vertices), in its order, pairing them as SDL 2's SDL_SW_RenderGeometryRaw does.
std::vector<GeometryStep> SoftwareGeometrySteps(const SDL_Vertex* vertices, const int* indices, int indexCount);

/// True when the software renderer draws some pair of the triangles (three indices each into
/// vertices) as one rectangle, as SDL 2's SDL_SW_RenderGeometryRaw decides it: the second of two
/// triangles sharing two corners has a top left and a bottom right corner on one upright rectangle
/// with the third corner of each, all four in one colour.
bool DrawsRectangles(const SDL_Vertex* vertices, const int* indices, int indexCount);

}  // namespace eng
