/*
 * Turns quads and pies into triangles in drawable pixels, cuts the large ones up by recursion and
 * collects them until flush() draws them all with one texture. Callers therefore have to flush
 * before changing to another texture. Corners pass through the transform before any cutting, so
 * edge lengths are measured in pixels, whatever the node's scale.
 */
#include "engine/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace engine::sdl {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
// Bounds the recursion: twelve halvings make at most 4096 pieces of one triangle, and pieces at
// that depth are kept even if an edge is still too long.
constexpr int kMaxSplitDepth = 12;

SDL_Vertex midway(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](float x, float y) { return (x + y) / 2; };
  // The added 1 rounds up, so 254 and 255 give 255, while equal values stay as they are. The sum
  // is an int and cannot overflow a byte.
  auto midByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  SDL_Vertex m;
  m.position = SDL_FPoint{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)};
  m.tex_coord = SDL_FPoint{mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)};
  m.color = SDL_Color{midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g),
                      midByte(a.color.b, b.color.b), midByte(a.color.a, b.color.a)};
  return m;
}

float length2(const SDL_Vertex& a, const SDL_Vertex& b) {
  float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
  return dx * dx + dy * dy;
}

// Where the ray from c in direction (sin a, cos a) leaves the rectangle.
Vec2 rayToEdge(Vec2 c, Size s, float angle) {
  float dx = std::sin(angle), dy = std::cos(angle);
  float t = std::numeric_limits<float>::max();
  // The nearest edge ahead of the ray wins. From (50, 50) in a 100x100 rectangle, angle 0 gives dy
  // = 1 and t = 50, so the ray leaves at (50, 100). A direction component near zero is skipped, as
  // that pair of edges is never reached.
  if (dx > 1e-6f) t = std::min(t, (s.width - c.x) / dx);
  if (dx < -1e-6f) t = std::min(t, -c.x / dx);
  if (dy > 1e-6f) t = std::min(t, (s.height - c.y) / dy);
  if (dy < -1e-6f) t = std::min(t, -c.y / dy);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {c.x + dx * t, c.y + dy * t};
}

// Clockwise angle from twelve o'clock of p seen from c, in [0, turn).
float clockAngle(Vec2 c, Vec2 p) {
  // Passing x before y makes atan2 count clockwise from the upward axis: a point straight to the
  // right gives a quarter turn, and one to the left gives minus a quarter, which becomes three
  // quarters.
  float a = std::atan2(p.x - c.x, p.y - c.y);
  return a < 0 ? a + kTurn : a;
}

}  // namespace

SDL_Vertex GeometryBatch::vertex(const Affine& toPixel, Vec2 local, float u, float v, SDL_Color color) const {
  Vec2 p = toPixel.apply(local);
  SDL_Vertex out;
  out.position = SDL_FPoint{p.x, p.y};
  out.color = color;
  out.tex_coord = SDL_FPoint{u, v};
  return out;
}

void GeometryBatch::addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
  float ab = length2(a, b), bc = length2(b, c), ca = length2(c, a);
  float longest = std::max({ab, bc, ca});
  // Lengths are compared squared, which spares the square roots. An edge of 300 pixels is halved
  // twice, to 150 and then 75.
  if (longest > kMaxEdge * kMaxEdge && depth < kMaxSplitDepth) {
    // Halve the longest edge.
    if (longest == ab) {
      // Both halves use the same midpoint, so they meet without a gap, and the order of the
      // corners keeps the triangle's winding.
      SDL_Vertex m = midway(a, b);
      addTriangle(a, m, c, depth + 1);
      addTriangle(m, b, c, depth + 1);
    } else if (longest == bc) {
      SDL_Vertex m = midway(b, c);
      addTriangle(a, b, m, depth + 1);
      addTriangle(a, m, c, depth + 1);
    } else {
      SDL_Vertex m = midway(c, a);
      addTriangle(a, b, m, depth + 1);
      addTriangle(m, b, c, depth + 1);
    }
    return;
  }
  // Indices count from the start of the whole batch, so each triangle has to begin at the current
  // vertex count.
  int first = static_cast<int>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  for (int i = 0; i < 3; ++i) indices_.push_back(first + i);
}

void GeometryBatch::addQuad(const Affine& toPixel, const Rect& local, const TexRect& tex, SDL_Color color) {
  // Local y grows upwards but v grows downwards, so the lower corners take v1.
  SDL_Vertex bl = vertex(toPixel, {local.minX(), local.minY()}, tex.u0, tex.v1, color);
  SDL_Vertex br = vertex(toPixel, {local.maxX(), local.minY()}, tex.u1, tex.v1, color);
  SDL_Vertex tr = vertex(toPixel, {local.maxX(), local.maxY()}, tex.u1, tex.v0, color);
  SDL_Vertex tl = vertex(toPixel, {local.minX(), local.maxY()}, tex.u0, tex.v0, color);
  addTriangle(bl, br, tr);
  addTriangle(bl, tr, tl);
}

void GeometryBatch::addPie(const Affine& toPixel, Size size, Vec2 centre, float percent, bool reverse,
                           SDL_Color color) {
  if (percent <= 0 || size.width <= 0 || size.height <= 0) return;
  float sweep = std::min(percent, 100.0f) / 100.0f * kTurn;
  Vec2 c{centre.x * size.width, centre.y * size.height};
  // The pie's outline runs along the rectangle's edges: it bends only at the
  // corners, so the corners inside the sweep and its two ends are enough.
  std::vector<float> angles{0};
  const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (Vec2 corner : corners) {
    float a = clockAngle(c, corner);
    // For a reverse pie the angles are mirrored, so the sweep still runs upwards from 0 and one
    // test and one sort serve both directions. A corner straight above the centre stays at 0
    // instead of becoming a full turn.
    if (reverse) a = a == 0 ? 0 : kTurn - a;
    // A centred quarter pie in a square has only the top right corner inside its sweep, giving the
    // angles 0, an eighth and a quarter turn, and so two triangles. Corners exactly at either end
    // would only add an empty triangle.
    if (a > 0 && a < sweep) angles.push_back(a);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());

  auto at = [&](Vec2 p) { return vertex(toPixel, p, p.x / size.width, 1 - p.y / size.height, color); };
  SDL_Vertex middle = at(c);
  SDL_Vertex previous = at(rayToEdge(c, size, 0));
  for (size_t i = 1; i < angles.size(); ++i) {
    // Undoes the mirroring, since rayToEdge() measures clockwise.
    SDL_Vertex next = at(rayToEdge(c, size, reverse ? kTurn - angles[i] : angles[i]));
    addTriangle(middle, previous, next);
    previous = next;
  }
}

void GeometryBatch::flush(SDL_Renderer* renderer, SDL_Texture* texture) {
  if (!indices_.empty()) {
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  clear();
}

bool outsideArea(const SDL_FPoint* corners, int count, float width, float height) {
  // Each flag survives only while every corner is beyond that one edge. A shape with one corner
  // off the left and another off the right is kept, because it may cross the area between them. A
  // corner exactly on an edge counts as inside.
  bool left = true, right = true, above = true, below = true;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint& p = corners[i];
    left = left && p.x < 0;
    right = right && p.x > width;
    above = above && p.y < 0;
    below = below && p.y > height;
  }
  return left || right || above || below;
}

}  // namespace engine::sdl
