/*
 * Turns rectangles and fans into plain triangles in pixel space and collects them for a single
 * SDL_RenderGeometry call. Quads and fans both build their corners with vertex and pass them
 * through addTriangle, which may cut a triangle into smaller ones before storing it. The split
 * setting has to be chosen before shapes are added, since it acts while they are stored. The batch
 * holds no texture, so everything added between two flushes is drawn with the one given to flush.
 */
#include "engine/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::sdl {
namespace {

// Bounds the recursion: one triangle becomes at most 4096 pieces, even if its edges are still too
// long by then.
constexpr int kMaxSplitDepth = 12;

SDL_Vertex midway(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid = [](float x, float y) { return (x + y) / 2; };
  // The sum is an int, so it cannot overflow a byte, and halves round up: 10 and 13 give 12.
  auto midByte = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  SDL_Vertex m;
  m.position = SDL_FPoint{mid(a.position.x, b.position.x), mid(a.position.y, b.position.y)};
  m.tex_coord = SDL_FPoint{mid(a.tex_coord.x, b.tex_coord.x), mid(a.tex_coord.y, b.tex_coord.y)};
  m.color = SDL_Color{midByte(a.color.r, b.color.r), midByte(a.color.g, b.color.g),
                      midByte(a.color.b, b.color.b), midByte(a.color.a, b.color.a)};
  return m;
}

// Squared length, which spares a square root; callers compare it with a squared limit.
float length2(const SDL_Vertex& a, const SDL_Vertex& b) {
  float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
  return dx * dx + dy * dy;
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
  // This is a copy of one of the three values, so the equality tests below find the edge it came
  // from.
  float longest = std::max({ab, bc, ca});
  if (split_ && longest > kMaxEdge * kMaxEdge && depth < kMaxSplitDepth) {
    // Halve the longest edge.
    if (longest == ab) {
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
  // Vertices are not shared between triangles, so each one's indices are simply the next three.
  int first = static_cast<int>(vertices_.size());
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  for (int i = 0; i < 3; ++i) indices_.push_back(first + i);
}

void GeometryBatch::addQuad(const Affine& toPixel, const Rect& local, const DrawPart& tex, SDL_Color color) {
  SDL_Vertex bl = vertex(toPixel, {local.minX(), local.minY()}, tex.u0, tex.v1, color);
  SDL_Vertex br = vertex(toPixel, {local.maxX(), local.minY()}, tex.u1, tex.v1, color);
  SDL_Vertex tr = vertex(toPixel, {local.maxX(), local.maxY()}, tex.u1, tex.v0, color);
  SDL_Vertex tl = vertex(toPixel, {local.minX(), local.maxY()}, tex.u0, tex.v0, color);
  addTriangle(bl, br, tr);
  addTriangle(bl, tr, tl);
}

void GeometryBatch::addFan(const Affine& toPixel, const Vec2* points, size_t count, const Rect& local,
                           const DrawPart& tex, SDL_Color color) {
  // Fewer than three points make no triangle, and an empty rectangle would divide by zero below.
  if (count < 3 || local.empty()) return;
  auto at = [&](Vec2 p) {
    // Texture v runs down while local y runs up, hence maxY minus y. With x a quarter of the way
    // across and u from 0.5 to 1, u becomes 0.625.
    float fx = (p.x - local.minX()) / local.size.width, fy = (local.maxY() - p.y) / local.size.height;
    return vertex(toPixel, p, tex.u0 + fx * (tex.u1 - tex.u0), tex.v0 + fy * (tex.v1 - tex.v0), color);
  };
  SDL_Vertex middle = at(points[0]);
  SDL_Vertex previous = at(points[1]);
  // Nothing joins the last point to the first rim point, so a closed shape must repeat that point
  // at its end.
  for (size_t i = 2; i < count; ++i) {
    SDL_Vertex next = at(points[i]);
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

}  // namespace engine::sdl
