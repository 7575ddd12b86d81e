/*
 * Copies the game's area out of the renderer into memory and writes such a copy to disk; an empty
 * FramePixels carries a failed capture from the first step to the second.
 */
#include "engine/sdl/frame_capture.h"

#include <SDL_image.h>

namespace engine::sdl {

FramePixels captureFrame(SDL_Renderer* renderer, const FrameFit& fit) {
  FramePixels out;
  if (fit.width <= 0 || fit.height <= 0) return out;
  // Without the reset, the current viewport would limit what can be read.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_Rect area{fit.x, fit.y, fit.width, fit.height};
  out.width = fit.width;
  out.height = fit.height;
  out.rgba.resize(static_cast<size_t>(fit.width) * fit.height * 4);
  if (SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), fit.width * 4) != 0) {
    out = FramePixels();
  }
  // Set whether or not the read worked: drawing after a capture is confined to the frame's area.
  SDL_RenderSetViewport(renderer, &area);
  return out;
}

bool savePng(const FramePixels& pixels, const std::string& path, std::string* error) {
  if (pixels.empty()) {
    if (error != nullptr) *error = "there is no frame to save";
    return false;
  }
  // The surface borrows the pixels without copying them, so freeing it leaves the vector's memory
  // alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(pixels.rgba.data()), pixels.width, pixels.height, 32, pixels.width * 4,
      SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok && error != nullptr) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine::sdl
