#include "engine/sdl/QuadCopies.h"

#include <initializer_list>

namespace eng {

namespace {

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

bool DrawnAsCopyInSoftware(const SDL_Vertex* quad) {
  // The renderer's own steps, on the second triangle (k0 k1 k2) after the first (p0 p1 p2).
  const int p[3] = {0, 1, 2}, k[3] = {0, 2, 3};
  auto x = [&](int i) { return quad[i].position.x; };
  auto y = [&](int i) { return quad[i].position.y; };
  int topLeft = 0, bottomRight = 0;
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
  const SDL_Color& colour = quad[topLeft].color;
  return SameColour(colour, quad[bottomRight].color) && SameColour(colour, quad[c].color) &&
         SameColour(colour, quad[c2].color);
}

}  // namespace eng
