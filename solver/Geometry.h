// Plane geometry in scene units for the solver: the distances the game measures between charges,
// pieces and the paths the charges travel. Cell (1,1) sits at the origin; a cell is 2 units, rows
// grow downwards. The small board's half-cell shift moves everything alike, so it is left out.
#pragma once

#include <algorithm>
#include <cmath>

#include "board/Rules.h"

namespace lk::solver {

/// Plain data (no initialisers), so that arrays of moves cost nothing to set up.
struct Point {
  float x, y;
  constexpr bool operator==(const Point&) const = default;
};

constexpr Point CellCentre(int row, int col) { return {CELL_SPACING * (col - 1), -CELL_SPACING * (row - 1)}; }

inline float DistanceSq(Point a, Point b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
inline float Distance(Point a, Point b) { return std::sqrt(DistanceSq(a, b)); }

/// The point of segment ab nearest to p, as the fraction along it (0 at a, 1 at b).
inline float NearestFraction(Point a, Point b, Point p) {
  float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  if (len2 == 0) return 0;
  return std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f);
}

inline Point Along(Point a, Point b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

inline float SegmentPointDistance(Point a, Point b, Point p) {
  return Distance(Along(a, b, NearestFraction(a, b, p)), p);
}

inline float Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

inline bool SegmentsCross(Point a, Point b, Point c, Point d) {
  float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

inline float SegmentSegmentDistance(Point a, Point b, Point c, Point d) {
  if (SegmentsCross(a, b, c, d)) return 0;
  return std::min({SegmentPointDistance(a, b, c), SegmentPointDistance(a, b, d), SegmentPointDistance(c, d, a),
                   SegmentPointDistance(c, d, b)});
}

/// Strictly inside or on a proper triangle; a flat one (three points on a line) has no inside.
inline bool InsideTriangle(Point p, Point a, Point b, Point c) {
  if (Cross(a, b, c) == 0) return false;
  float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

/// Distance from segment pq to the filled triangle abc (0 when they touch).
inline float SegmentTriangleDistance(Point p, Point q, Point a, Point b, Point c) {
  if (InsideTriangle(p, a, b, c) || InsideTriangle(q, a, b, c)) return 0;
  return std::min(
      {SegmentSegmentDistance(p, q, a, b), SegmentSegmentDistance(p, q, b, c), SegmentSegmentDistance(p, q, c, a)});
}

}  // namespace lk::solver
