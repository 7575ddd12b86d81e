#pragma once
// The application icon that desktop menus show: the title art on a square
// tile, at the sizes icon themes ask for.
#include <string>

namespace fryvale::art {

// Writes dir/hicolor/NxN/apps/fryvale.png for every size (the icon theme's
// own layout, so the folder installs as it stands). False after a message
// when a file cannot be written.
bool writeAppIcons(const std::string& dir);

// The browser build's home-screen icons into dir: "icon-192.png" and
// "icon-512.png" (the tile as above), "icon-maskable-192.png" and
// "icon-maskable-512.png" (the sky to every edge, the art within the middle
// circle that launchers keep whatever shape they cut).
bool writeWebIcons(const std::string& dir);

}  // namespace fryvale::art
