#pragma once
// A real SDL renderer on the offscreen driver (no display needed) for tests
// that look at the pixels the game draws.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/frame_capture.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_system.h"
#include "tests/support/temp_dir.h"

namespace fryvale::testing {

class OffscreenFrame {
 public:
  // A window of size points with the renderer installed on the Director.
  // Make it after anything that resets the Director (a scenario Runner).
  explicit OffscreenFrame(engine::Size size = {1024, 768});
  // The same drawn by the SDL render driver named ("opengl"); not ok(), with
  // error() saying why, where that driver cannot run.
  OffscreenFrame(engine::Size size, const std::string& driver);
  ~OffscreenFrame();

  bool ok() const { return renderer_ != nullptr; }
  const std::string& error() const { return error_; }
  engine::sdl::SdlRenderer& renderer() { return *renderer_; }
  // The software renderer's window (not made for another driver).
  engine::sdl::DesktopWindow& window() { return *window_; }

  // Draws the Director's frame now and reads it back.
  engine::sdl::FramePixels draw();
  // Draws one tree as the whole frame and reads it back.
  engine::sdl::FramePixels drawTree(const engine::Node& root, engine::Size frame);

 private:
  std::unique_ptr<engine::sdl::SdlSystem> system_;
  void install();

  std::unique_ptr<engine::sdl::DesktopWindow> window_;
  // Another driver's window and renderer, when asked for.
  SDL_Window* driverWindow_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
  std::string error_;
};

// Colours within tolerance per channel (alpha ignored).
bool near(SDL_Color a, SDL_Color b, int tolerance = 24);
// Average of r, g, b over every pixel, 0..255.
double meanBrightness(const engine::sdl::FramePixels& p);
// The pixel under a game point (y up) of a frame drawn at one pixel per point.
SDL_Color pixelAtPoint(const engine::sdl::FramePixels& p, engine::Vec2 point);

// A fresh folder for pictures made by a test, removed with the object.
using TempFolder = test_support::TempDir;

}  // namespace fryvale::testing
