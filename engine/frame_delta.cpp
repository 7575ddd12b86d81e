/*
 * Limits the measured gap: 0.5 s becomes 1/60 s, exactly 0.2 s passes unchanged, and negatives
 * give 0.
 */
#include "engine/frame_delta.h"

namespace engine {
namespace {
constexpr double kLongestFrame = 0.2;
constexpr double kStandInFrame = 1.0 / 60;
}  // namespace

double frameDelta(double measuredSeconds) {
  if (measuredSeconds > kLongestFrame) return kStandInFrame;
  return measuredSeconds > 0 ? measuredSeconds : 0;
}

}  // namespace engine
