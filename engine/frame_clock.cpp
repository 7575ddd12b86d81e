/*
 * The dt and the sleep are both reckoned from one stored start time, which only the constructor
 * and beginFrame set.
 */
#include "engine/frame_clock.h"

#include <utility>

namespace engine {

FrameClock::FrameClock(std::function<double()> now) : now_(std::move(now)), frameStart_(now_()) {}

double FrameClock::beginFrame() {
  const double now = now_();
  const double dt = frameDelta(now - frameStart_);
  frameStart_ = now;
  return dt;
}

double FrameClock::restOfFrame(double interval) const { return interval - (now_() - frameStart_); }

int FrameClock::millisecondsToSleep(double interval) const {
  const double rest = restOfFrame(interval);
  // With 10.5 ms left this answers 9, the fraction being cut off.
  return rest > 0.002 ? static_cast<int>((rest - 0.001) * 1000) : 0;
}

}  // namespace engine
