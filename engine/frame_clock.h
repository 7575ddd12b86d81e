#pragma once
// The frame loops' time base, on the desktop and in the browser. Each
// frame's dt runs from the start of the frame before to the start of this
// one, read once, so the time spent stepping, drawing and sleeping is never
// lost and the game clock does not drift behind the wall clock.
#include <functional>

#include "engine/frame_delta.h"

namespace engine {

class FrameClock {
 public:
  // now: seconds on a steady clock; the first frame is measured from here.
  explicit FrameClock(std::function<double()> now);

  // Starts a frame; answers the dt to step it by.
  double beginFrame();
  // What is left of the frame interval since this frame began (negative once over).
  double restOfFrame(double interval) const;
  // Whole milliseconds to sleep out the rest of the interval, a millisecond
  // short so as not to oversleep; none when less than 2 ms are left.
  int millisecondsToSleep(double interval) const;

 private:
  std::function<double()> now_;
  double frameStart_;
};

}  // namespace engine
