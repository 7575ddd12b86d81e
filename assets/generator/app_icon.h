#pragma once
// The application icon that desktop menus show: the title art on a square
// tile, at the sizes icon themes ask for.
#include <string>

namespace fryvale::art {

// Writes dir/hicolor/NxN/apps/fryvale.png for every size (the icon theme's
// own layout, so the folder installs as it stands). False after a message
// when a file cannot be written.
bool writeAppIcons(const std::string& dir);

}  // namespace fryvale::art
