#pragma once
// SDL, SDL_image and SDL_ttf for the life of the desktop game (or a test).
// Sound is set up by SdlAudio on its own, since a missing device must not
// stop the rest.
#include <string>

namespace engine::sdl {

class SdlSystem {
 public:
  SdlSystem();
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // False when the video subsystem could not start (no display).
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

 private:
  bool ok_ = false;
  bool ttf_ = false;
  bool image_ = false;
  std::string error_;
};

// Makes SDL draw without a display: the offscreen video driver and a plain
// framebuffer (unless the caller's environment already chose otherwise).
// Call before SdlSystem.
void useOffscreenVideo();

}  // namespace engine::sdl
