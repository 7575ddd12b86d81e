#include "engine/sdl/copy_placement.h"

#include <cmath>
#include <numbers>

namespace engine::sdl {

std::optional<CopyPlacement> copyPlacement(const Affine& toPixel, const Rect& local) {
  // The picture's rightward and downward directions on screen.
  float rx = toPixel.a, ry = toPixel.b;
  float dx = -toPixel.c, dy = -toPixel.d;
  float sx = std::hypot(rx, ry), sy = std::hypot(dx, dy);
  if (sx == 0 || sy == 0) return std::nullopt;
  if (std::fabs(rx * dx + ry * dy) > 1e-4f * sx * sy) return std::nullopt;

  CopyPlacement p;
  Vec2 centre = toPixel.apply({local.minX() + local.size.width / 2, local.minY() + local.size.height / 2});
  float w = sx * local.size.width, h = sy * local.size.height;
  p.dst = SDL_FRect{centre.x - w / 2, centre.y - h / 2, w, h};
  int flip = SDL_FLIP_NONE;
  if (std::fabs(ry) <= 1e-6f * sx && std::fabs(dx) <= 1e-6f * sy) {
    // Upright: mirroring is a flip, no turn (the cheap case for software).
    if (rx < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (dy < 0) flip |= SDL_FLIP_VERTICAL;
  } else {
    double theta = std::atan2(ry, rx);
    p.angle = theta * 180.0 / std::numbers::pi;
    // After the turn the picture's down points this way; a mirrored map
    // points the other way, which a vertical flip makes good.
    double downX = -std::sin(theta), downY = std::cos(theta);
    if (dx * downX + dy * downY < 0) flip |= SDL_FLIP_VERTICAL;
  }
  p.flip = static_cast<SDL_RendererFlip>(flip);
  return p;
}

}  // namespace engine::sdl
