#pragma once
// Screens put together from the built pictures at the game's own design
// positions (1024 x 768, y up), to check by eye that everything lines up.
#include <string>

namespace fryvale::sheet {
// Writes scene_*.png files into outDir; false when a picture is missing.
bool writeScenes(const std::string& assetDir, const std::string& outDir);
}  // namespace fryvale::sheet
