// Small value types of the engine: 2- and 3-vectors, colours and a 2D affine transform.
#pragma once

#include <algorithm>
#include <cmath>

namespace eng {

// Plain value arithmetic for positions, colours and 2D placement: each operation returns a new
// value and leaves its operands alone. An Affine2 is built from position, rotation and scale,
// chained by its product and undone by Inverse, and it takes and returns Vec2 points. Angles are
// degrees at the interface and radians inside, converted through kPi.
inline constexpr float kPi = 3.14159265358979323846f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can stand wherever a Vec3 is expected, at z 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Grey(float v, float a = 1) { return {v, v, v, a}; }
};

template <class T>
constexpr T Lerp(T a, T b, float t) {
  // t is not clamped: from 10 to 20, t = 1.5 gives 25.
  return a + (b - a) * t;
}
inline Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

/// A 2D affine transform: p' = M p + t, with M = [a c; b d].
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 FromTRS(Vec2 pos, float rotationDeg, Vec2 scale) {
    float rad = rotationDeg * kPi / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // The columns are the turned and scaled axes: 90 degrees with scale (2, 3) sends (1, 0) to
    // about (0, 2) before pos is added.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, for directions and offsets.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), up to rounding.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    float det = a * d - b * c;
    // A scale of 0 on an axis has no inverse; identity comes back instead of a division by zero.
    if (det == 0) return {};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The old translation goes through the inverted matrix and is negated: scale 2 with tx 6 gives
    // 0.5 and -3, so 1 maps to 8 and back to 1.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  float RotationDeg() const { return std::atan2(b, a) * 180.0f / kPi; }
  // Column lengths, so never negative: a scale of -2 reads back as 2.
  Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace eng
