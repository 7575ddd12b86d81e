#pragma once
// The game's window and its SDL renderer. Its size is given in points; on a
// high-density display the drawable has more pixels, and the renderer draws
// at the drawable's size. The window may be resized and made fullscreen at
// any time; the frame is letterboxed into it (SdlRenderer).
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math.h"

namespace engine::sdl {

struct WindowOptions {
  std::string title;  // the program's name for its window
  Size points{1024, 768};
  // A window nobody sees (screenshots, tests): software renderer, no vsync.
  bool offscreen = false;
};

class DesktopWindow {
 public:
  // Null with *error set when no window or renderer could be made.
  static std::unique_ptr<DesktopWindow> open(const WindowOptions& options, std::string* error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // True when presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }

  void toggleFullscreen();
  bool isFullscreen() const;
  // Window coordinates (points, as SDL's mouse events give them) to drawable pixels.
  Vec2 toDrawable(float x, float y) const;
  void present() { SDL_RenderPresent(renderer_); }

 private:
  DesktopWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
};

}  // namespace engine::sdl
