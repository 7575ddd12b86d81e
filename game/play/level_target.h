#pragma once
// What a level asks for: the score that lights the first star and opens the
// next level, within the seconds its clock starts with.
#include "game/app/globals.h"

namespace fryvale {

inline int levelTarget() { return whichLevel * 10 + 100; }

inline int levelSeconds(int level) { return 80 + 5 * level; }
inline int levelSeconds() { return levelSeconds(whichLevel); }

}  // namespace fryvale
