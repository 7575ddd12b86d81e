/*
 * Scales by the tighter of the two axes, then centres the result in whole pixels.
 */
#include "engine/frame_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

FrameFit fitFrame(Size frame, int drawableWidth, int drawableHeight) {
  FrameFit fit;
  // toPoint divides by scale, so an empty frame or drawable leaves it at 1.
  if (frame.width <= 0 || frame.height <= 0 || drawableWidth <= 0 || drawableHeight <= 0) {
    fit.width = std::max(drawableWidth, 0);
    fit.height = std::max(drawableHeight, 0);
    return fit;
  }
  float sx = static_cast<float>(drawableWidth) / frame.width;
  float sy = static_cast<float>(drawableHeight) / frame.height;
  // A 480 x 320 frame in 1000 x 600 pixels has ratios 2.083 and 1.875; the smaller gives 900 x
  // 600, with bars of 50 at the sides.
  fit.scale = std::min(sx, sy);
  // Whole pixels so that the frame's edges are crisp; the long side fills
  // the drawable exactly.
  fit.width = sx <= sy ? drawableWidth : static_cast<int>(std::lround(frame.width * fit.scale));
  fit.height = sx <= sy ? static_cast<int>(std::lround(frame.height * fit.scale)) : drawableHeight;
  fit.width = std::min(fit.width, drawableWidth);
  fit.height = std::min(fit.height, drawableHeight);
  fit.x = (drawableWidth - fit.width) / 2;
  fit.y = (drawableHeight - fit.height) / 2;
  return fit;
}

}  // namespace engine
