#pragma once
// The desktop frame loop. Each displayed frame: the events, delivered at once;
// the whole 1/60 s steps that the measured time has made due (none on a fast
// display, several on a slow one); one drawing; present; then a wait for the
// rest of the frame interval unless presenting already waited for the display.
#include <functional>

#include "engine/director.h"
#include "engine/fixed_steps.h"
#include "engine/frame_clock.h"

namespace engine::sdl {

class DesktopInput;
class DesktopWindow;
class SdlRenderer;

// Seconds on the system's steady high-resolution clock.
double systemSeconds();

class DesktopLoop {
 public:
  // now: seconds on a steady clock (tests give a fake one); the first frame is
  // measured from here.
  DesktopLoop(Director& director, DesktopWindow& window, DesktopInput& input, SdlRenderer& renderer,
              std::function<double()> now = systemSeconds);

  // One displayed frame. False once the game has ended or the window asks
  // to close (the caller then ends the game).
  bool runFrame();
  // Sleeps out what is left of the frame interval.
  void sleepOutFrame();

 private:
  Director& director_;
  DesktopWindow& window_;
  DesktopInput& input_;
  SdlRenderer& renderer_;
  FrameClock clock_;
  FixedSteps steps_;
};

}  // namespace engine::sdl
