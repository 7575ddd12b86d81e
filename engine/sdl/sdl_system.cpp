/*
 * Starts SDL, then SDL_ttf, then SDL_image, stopping at the first failure with its reason in
 * error_; the destructor closes in reverse order whatever was started.
 */
#include "engine/sdl/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace engine::sdl {

SdlSystem::SdlSystem() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = SDL_GetError();
    return;
  }
  if (TTF_Init() != 0) {
    error_ = std::string("SDL_ttf: ") + TTF_GetError();
    return;
  }
  ttf_ = true;
  // IMG_Init returns the formats it has ready as bits, so the PNG bit itself is tested.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = std::string("SDL_image: ") + IMG_GetError();
    return;
  }
  image_ = true;
  ok_ = true;
}

SdlSystem::~SdlSystem() {
  if (image_) IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_Quit();
}

void useOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

}  // namespace engine::sdl
