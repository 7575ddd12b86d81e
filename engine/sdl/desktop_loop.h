#pragma once
// The desktop frame loop: events, one frame step of the measured time (which
// draws through the installed renderer), present, then wait out the rest of
// the frame interval unless presenting already waited for the display.
#include "engine/director.h"
#include "engine/sdl/frame_clock.h"

namespace engine::sdl {

class DesktopInput;
class DesktopWindow;

// Runs until the game ends or the window is closed.
void runDesktopLoop(Director& director, DesktopWindow& window, DesktopInput& input);

}  // namespace engine::sdl
