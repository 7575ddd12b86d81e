#pragma once
// The desktop frame loop: events, one frame step of the measured time (which
// draws through the installed renderer), present, then wait out the rest of
// the frame interval unless presenting already waited for the display.
#include "engine/director.h"

namespace engine::sdl {

class DesktopInput;
class DesktopWindow;

// A frame's dt from the time measured since the last one: a gap longer than
// 0.2 s (a stall, a debugger) counts as one 1/60 s frame.
double frameDelta(double measuredSeconds);

// Runs until the game ends or the window is closed.
void runDesktopLoop(Director& director, DesktopWindow& window, DesktopInput& input);

}  // namespace engine::sdl
