#pragma once
// The score a level asks for: beating it lights the first star and opens the
// next level.
#include "game/app/globals.h"

namespace fryvale {

inline int levelTarget() { return whichLevel * 10 + 100; }

}  // namespace fryvale
