/*
 * Does the arithmetic for placing and hit-testing things. Points go through Affine::apply,
 * transforms chain with operator* and are undone by inverse(), and Rect answers containment and
 * overlap in whichever space its numbers belong to. Equality is exact, float by float, with no
 * tolerance.
 */
#pragma once
// Plain 2D value types: points, sizes, rectangles, colours and affine transforms.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
  float width = 0;
  float height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
};

// The min and max edges are in order only while the size is not negative; a negative size counts
// as empty.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  bool empty() const { return size.width <= 0 || size.height <= 0; }
  // A rectangle of zero width or height contains nothing.
  bool containsPoint(Vec2 p) const {
    return !empty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Touching edges count: spans 0..10 and 10..20 along x intersect if the rectangles also meet in
  // y.
  bool intersectsRect(const Rect& o) const {
    return !empty() && !o.empty() && !(maxX() < o.minX() || o.maxX() < minX() ||
                                       maxY() < o.minY() || o.maxY() < minY());
  }
  bool operator==(const Rect&) const = default;
};

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

// Starts as opaque white.
struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

// Column form: x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  // The defaults form the identity, which leaves points where they are.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this ∘ other: first other, then this.
  Affine operator*(const Affine& o) const {
    // The other offset passes through this matrix before this offset is added. Scale by 2 times
    // move by (3, 0) sends the origin to (6, 0); the reverse order sends it to (3, 0).
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Affine inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis cannot be undone; the all-zero result sends every finite point
    // to the origin instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float inv = 1.0f / det;
    // A scale of 2 with offset (6, 0) becomes a scale of 0.5 with offset (-3, 0).
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
  }
};

// The axis-aligned box around rect carried through t.
Rect transformRect(const Rect& r, const Affine& t);

}  // namespace engine
