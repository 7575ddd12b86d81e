#pragma once
// Reading back the drawn frame (the letterboxed game area only), for
// screenshots and for tests that look at pixels.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/frame_fit.h"

namespace engine::sdl {

// Pixels of a frame, RGBA, row by row from the top.
struct FramePixels {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  bool empty() const { return rgba.empty(); }
  SDL_Color at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return SDL_Color{0, 0, 0, 0};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return SDL_Color{p[0], p[1], p[2], p[3]};
  }
};

// The frame the renderer holds now (before it is presented).
FramePixels captureFrame(SDL_Renderer* renderer, const FrameFit& fit);
// Writes pixels as a PNG; false with *error set when that fails.
bool savePng(const FramePixels& pixels, const std::string& path, std::string* error);

}  // namespace engine::sdl
