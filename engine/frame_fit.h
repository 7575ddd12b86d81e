#pragma once
// Where the game's frame lands in the window: the largest rectangle of the
// frame's shape that fits the drawable, centred, with bars on the rest. The
// layout is fixed at launch, so resizing only changes this fit.
#include "engine/math.h"

namespace engine {

struct FrameFit {
  float scale = 1;         // drawable pixels per game point
  int x = 0, y = 0;        // top-left of the frame in drawable pixels
  int width = 0, height = 0;

  // Game window point (origin bottom left, y up) -> drawable pixel (origin top left).
  Vec2 toPixel(Vec2 point, Size frame) const {
    return {static_cast<float>(x) + point.x * scale, static_cast<float>(y) + (frame.height - point.y) * scale};
  }
  // Drawable pixel -> game window point. Points in the bars fall outside 0..frame.
  Vec2 toPoint(Vec2 pixel, Size frame) const {
    return {(pixel.x - static_cast<float>(x)) / scale, frame.height - (pixel.y - static_cast<float>(y)) / scale};
  }
};

// The fit of a frame of the given size in points into a drawable of
// drawableWidth x drawableHeight pixels.
FrameFit fitFrame(Size frame, int drawableWidth, int drawableHeight);

}  // namespace engine
