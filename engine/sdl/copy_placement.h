#pragma once
// When a node's transform has no skew (rotation, scale and mirroring only),
// SDL_RenderCopyEx draws its picture exactly, and on the software renderer
// far faster than triangles; this finds the rectangle, angle and flip that
// it needs. A skewed transform (a rotated child of a non-uniformly scaled
// parent) has none and is drawn as triangles.
#include <SDL.h>

#include <optional>

#include "engine/math.h"

namespace engine::sdl {

struct CopyPlacement {
  SDL_FRect dst{0, 0, 0, 0};  // before rotation, in pixels
  double angle = 0;           // degrees, clockwise on screen, about dst's centre
  SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// toPixel maps the node's space (y up) to pixels (y down); local is the
// rectangle drawn, whose top edge shows the picture's top row.
std::optional<CopyPlacement> copyPlacement(const Affine& toPixel, const Rect& local);

}  // namespace engine::sdl
