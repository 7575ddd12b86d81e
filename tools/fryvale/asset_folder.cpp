#include "tools/fryvale/asset_folder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#ifndef FRYVALE_ASSET_DIR
#define FRYVALE_ASSET_DIR "assets"
#endif
#ifndef FRYVALE_INSTALLED_ASSET_DIR
#define FRYVALE_INSTALLED_ASSET_DIR "../share/games/fryvale"
#endif

namespace fryvale::desktop {

std::string defaultAssetDir() {
  // Found from the program's own place, not from a fixed prefix, so a game
  // installed under /usr/local or unpacked elsewhere finds its files too.
  char* base = SDL_GetBasePath();
  if (base != nullptr) {
    std::filesystem::path installed = std::filesystem::path(base) / FRYVALE_INSTALLED_ASSET_DIR;
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(installed, ec)) return installed.lexically_normal().string();
  }
  return FRYVALE_ASSET_DIR;
}

}  // namespace fryvale::desktop
