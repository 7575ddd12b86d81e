#pragma once
// Where the game's pictures, sounds, fonts and particle file are when
// --assets names no folder.
#include <string>

namespace fryvale::desktop {

// An installed game reads the data folder its package put beside its own
// (/usr/games/fryvale reads /usr/share/games/fryvale); a game run from its
// build reads the folder the build drew them into.
std::string defaultAssetDir();

}  // namespace fryvale::desktop
