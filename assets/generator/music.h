#pragma once
#include "assets/generator/synth.h"

namespace fryvale::sound {
// The two looping tunes. Each is a whole number of bars and every note that
// rings past the end is folded back onto the start, so the loop has no seam.
Buffer homeTune();
Buffer kitchenTune();
}  // namespace fryvale::sound
