#pragma once
// Vertices for SDL_RenderGeometry: quads carried through a node's full
// transform (exact for any affine, skew included), the pie of a radial bar,
// particle squares. SDL's software renderer goes wrong on very large
// triangles (it crashes filling a skewed full-screen one), so triangles are
// split until no edge is longer than kMaxEdge pixels; since the maps are
// affine, the pieces carry exactly the same picture.
#include <SDL.h>

#include <vector>

#include "engine/math.h"

namespace engine::sdl {

// Texture coordinates of a quad: u across, v down the picture.
struct TexRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class GeometryBatch {
 public:
  static constexpr float kMaxEdge = 128;

  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  bool empty() const { return indices_.empty(); }

  // The rectangle local (in the node's own space, y up) through toPixel, with
  // the picture's part tex on it: local's bottom-left corner gets (u0, v1).
  void addQuad(const Affine& toPixel, const Rect& local, const TexRect& tex, SDL_Color color);

  // The part of the rectangle (0,0)-(size) swept clockwise from twelve
  // o'clock around centre (fractions of size) by percent of a full turn;
  // counter-clockwise when reverse. Texture coordinates follow the position.
  void addPie(const Affine& toPixel, Size size, Vec2 centre, float percent, bool reverse, SDL_Color color);

  // Draws everything added so far in one call and clears the batch.
  void flush(SDL_Renderer* renderer, SDL_Texture* texture);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

 private:
  SDL_Vertex vertex(const Affine& toPixel, Vec2 local, float u, float v, SDL_Color color) const;
  void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth = 0);
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

// True when every one of the corners lies outside the same edge of a
// width x height pixel area (nothing of it can show).
bool outsideArea(const SDL_FPoint* corners, int count, float width, float height);

}  // namespace engine::sdl
