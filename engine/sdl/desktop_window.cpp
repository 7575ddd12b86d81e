/*
 * Opens a window first and then a renderer on it, going from the most wanted kind of renderer to
 * the least, and keeps both in one owning object. Size and fullscreen state are asked of SDL at
 * each call and not stored, so the answers stay right after a resize.
 */
#include "engine/sdl/desktop_window.h"

#include <cmath>

namespace engine::sdl {

std::unique_ptr<DesktopWindow> DesktopWindow::open(const WindowOptions& options, std::string* error) {
  // Owned from the start, so that each early return below lets the destructor free whatever has
  // been made so far.
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  int width = static_cast<int>(std::lround(options.points.width));
  int height = static_cast<int>(std::lround(options.points.height));
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, flags);
  if (w->window_ == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return nullptr;
  }
  // Scaled pictures are smoothed where the driver can.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (!options.offscreen) {
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w->renderer_ == nullptr) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  }
  // Tried at once for an offscreen window, and otherwise only after both accelerated attempts have
  // failed.
  if (w->renderer_ == nullptr) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (w->renderer_ == nullptr) {
    if (error != nullptr) *error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info;
  // Read from the renderer that was really made, as a fallback may not wait for the display. If
  // the query fails, vsync_ stays false.
  if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  return w;
}

DesktopWindow::~DesktopWindow() {
  // The renderer draws into the window, so it has to go first.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool DesktopWindow::isFullscreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 DesktopWindow::toDrawable(float x, float y) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  // A window 1024 points wide with 2048 pixels gives rx = 2, so x = 100 becomes 200. A zero size
  // maps one to one.
  float rx = ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1;
  float ry = wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1;
  return {x * rx, y * ry};
}

}  // namespace engine::sdl
