#pragma once
// The layout scale every screen multiplies its design coordinates by.
#include "engine/math.h"

namespace fryvale {

// Sets Winsize, scaleX, scaleY and scaleXY for a window of the given size:
// landscape against the 1024 x 768 design, portrait and square against 768 x 1024.
void applyWindowSize(engine::Size window);

}  // namespace fryvale
