/*
 * Measures how much an affine map enlarges: by its longer axis for pictures, by the square root of
 * its area scale for text.
 */
#include "engine/pixel_density.h"

#include <algorithm>
#include <cmath>

namespace engine {

float pictureDensity(const Affine& toPixel) {
  return std::max(std::hypot(toPixel.a, toPixel.b), std::hypot(toPixel.c, toPixel.d));
}

float textDensity(const Affine& toPixel) {
  float d = std::sqrt(std::fabs(toPixel.a * toPixel.d - toPixel.b * toPixel.c));
  if (!(d > 0.01f)) return 0.01f;
  // A density of 1.2 is 0.53 half-octaves, rounded up to 1, giving 1.41. The small subtraction
  // keeps rounding noise at an exact step from reaching the next one.
  float steps = std::ceil(std::log2(d) * 2 - 1e-4f);
  return std::exp2(steps / 2);
}

}  // namespace engine
