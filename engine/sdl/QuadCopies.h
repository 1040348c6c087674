// Which quads SDL's software renderer draws as copies instead of triangles. Given the two
// triangles of a quad, it looks for an upright rectangle in one colour and, finding one, copies
// (and scales) the texture into it. Triangles drawn cut to a part of the target give there the
// very pixels they give drawn whole; a scaled copy cut to a part is sampled anew and may not.
#pragma once

#include <SDL2/SDL.h>

namespace eng {

/// True when the software renderer draws the quad (four corners in order around it, drawn as the
/// triangles 0 1 2 and 0 2 3) as a copy of a rectangle, as SDL 2's SDL_SW_RenderGeometryRaw
/// decides it: the top left and bottom right corners it finds among the second triangle's, and
/// the other corner of each triangle, lie on one upright rectangle, all four in one colour.
bool DrawnAsCopyInSoftware(const SDL_Vertex* quad);

}  // namespace eng
