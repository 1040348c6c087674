/*
 * Walks a triangle list once, holding back one triangle until the next shows whether the two form
 * a rectangle. SoftwareGeometrySteps does the walk and asks MakeARectangle about each neighbouring
 * pair that shares two indices; DrawsRectangles only looks for a rectangle among the resulting
 * steps. The order of the indices matters, since the corners are sought in the later triangle of a
 * pair.
 */
#include "engine/sdl/QuadCopies.h"

#include <algorithm>
#include <initializer_list>

namespace eng {

namespace {

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

/// The renderer's own steps on triangle k after triangle p (indices, sharing two of them); sized
/// when the rectangle has a width and a height.
bool MakeARectangle(const SDL_Vertex* v, const int (&p)[3], const int (&k)[3], bool& sized) {
  auto x = [&](int i) { return v[i].position.x; };
  auto y = [&](int i) { return v[i].position.y; };
  int topLeft = 0, bottomRight = 0;
  // With corners 0 (0,0), 1 (10,0), 2 (10,10), 3 (0,10) and triangles {0,1,2}, {0,2,3}, this finds
  // 0 as top left and 2 as bottom right; the third corners are then 3 and 1.
  if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1]))
    topLeft = x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2];
  else
    topLeft = x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2];
  if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1]))
    bottomRight = x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2];
  else
    bottomRight = x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2];
  auto third = [&](const int(&triangle)[3]) {
    for (int i : {triangle[0], triangle[1]})
      if (i != topLeft && i != bottomRight) return i;
    return triangle[2];
  };
  auto onRectangle = [&](int corner) {
    return (x(topLeft) == x(corner) && y(bottomRight) == y(corner)) ||
           (y(topLeft) == y(corner) && x(bottomRight) == x(corner));
  };
  const int c = third(k), c2 = third(p);
  if (!onRectangle(c) || !onRectangle(c2)) return false;
  // Set before the colours are compared, so it means something only when the result is true.
  sized = x(bottomRight) != x(topLeft) && y(bottomRight) != y(topLeft);
  const SDL_Color& colour = v[topLeft].color;
  return SameColour(colour, v[bottomRight].color) && SameColour(colour, v[c].color) && SameColour(colour, v[c2].color);
}

}  // namespace

std::vector<GeometryStep> SoftwareGeometrySteps(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  std::vector<GeometryStep> steps;
  bool havePrevious = false;
  int previous[3] = {}, previousFirst = 0;
  // One or two indices left over at the end are ignored.
  for (int t = 0; t + 2 < indexCount; t += 3) {
    const int current[3] = {indices[t], indices[t + 1], indices[t + 2]};
    if (havePrevious) {
      int shared = 0;
      // Compares indices, not positions: equal points stored as separate vertices do not count as
      // shared.
      for (int p : previous) shared += p == current[0] || p == current[1] || p == current[2];
      bool sized = false;
      if (shared == 2 && MakeARectangle(vertices, previous, current, sized)) {
        steps.push_back({previousFirst, true, sized});
        // Both triangles are used up, so the next one starts afresh and cannot pair with either.
        havePrevious = false;
        continue;
      }
      steps.push_back({previousFirst, false});
    }
    std::copy(current, current + 3, previous);
    previousFirst = t;
    havePrevious = true;
  }
  if (havePrevious) steps.push_back({previousFirst, false});
  return steps;
}

bool DrawsRectangles(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  const std::vector<GeometryStep> steps = SoftwareGeometrySteps(vertices, indices, indexCount);
  return std::any_of(steps.begin(), steps.end(), [](const GeometryStep& step) { return step.rectangle; });
}

}  // namespace eng
