#pragma once
// Vertices for SDL_RenderGeometry: a draw list's quads carried through
// their full transform (exact for any affine, skew included) and its fans.
// SDL's software renderer goes wrong on very large triangles (it crashes
// filling a skewed full-screen one), so for it triangles are split until no
// edge is longer than kMaxEdge pixels; since the maps are affine, the pieces
// carry exactly the same picture. Other renderers take triangles whole:
// Mesa's llvmpipe draws the busy kitchen's frame in about two thirds of the
// time without the pieces.
#include <SDL.h>

#include <vector>

#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine::sdl {

class GeometryBatch {
 public:
  static constexpr float kMaxEdge = 128;

  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  bool empty() const { return indices_.empty(); }
  // Whether long edges are split (on for the software renderer).
  void splitLongEdges(bool split) { split_ = split; }

  // The rectangle local (in the node's own space, y up) through toPixel, with
  // the picture's part tex on it: local's bottom-left corner gets (u0, v1).
  void addQuad(const Affine& toPixel, const Rect& local, const DrawPart& tex, SDL_Color color);

  // The fan of count points (centre first) through toPixel; the picture's
  // part tex lies over local, so texture coordinates follow the position.
  void addFan(const Affine& toPixel, const Vec2* points, size_t count, const Rect& local, const DrawPart& tex,
              SDL_Color color);

  // Draws everything added so far in one call and clears the batch.
  void flush(SDL_Renderer* renderer, SDL_Texture* texture);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }

 private:
  SDL_Vertex vertex(const Affine& toPixel, Vec2 local, float u, float v, SDL_Color color) const;
  void addTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth = 0);
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool split_ = true;
};

}  // namespace engine::sdl
