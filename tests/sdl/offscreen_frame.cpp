/*
 * Brings up SDL on its offscreen video driver, opens a window with a renderer and hooks that
 * renderer into the shared Director, so that drawn frames can be read back as pixels. Both
 * constructors stop at the first failure with error_ set and renderer_ still null; only a full
 * setup reaches install(). Drawing therefore needs ok() first, while the destructor copes with a
 * half-built object. The free functions at the end compare and sample the captured pixels.
 */
#include "offscreen_frame.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/director.h"

namespace fryvale::testing {

OffscreenFrame::OffscreenFrame(engine::Size size) {
  engine::sdl::useOffscreenVideo();
  system_ = std::make_unique<engine::sdl::SdlSystem>();
  if (!system_->ok()) {
    error_ = system_->error();
    return;
  }
  window_ = engine::sdl::DesktopWindow::open({"Fryvale test", size, true}, &error_);
  if (!window_) return;
  sdl_ = window_->renderer();
  install();
}

OffscreenFrame::OffscreenFrame(engine::Size size, const std::string& driver) {
  engine::sdl::useOffscreenVideo();
  system_ = std::make_unique<engine::sdl::SdlSystem>();
  if (!system_->ok()) {
    error_ = system_->error();
    return;
  }
  int index = -1;
  for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) index = i;
  }
  if (index < 0) {
    error_ = "SDL has no \"" + driver + "\" render driver";
    return;
  }
  // SDL reads this hint when a texture is created, so it is set before the renderer can make one;
  // "1" asks for linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  driverWindow_ = SDL_CreateWindow("Fryvale test", 0, 0, static_cast<int>(std::lround(size.width)),
                                   static_cast<int>(std::lround(size.height)), SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
  if (driverWindow_ != nullptr) sdl_ = SDL_CreateRenderer(driverWindow_, index, SDL_RENDERER_ACCELERATED);
  // Catches both failures, since sdl_ also stays null when the window could not be made.
  if (sdl_ == nullptr) {
    error_ = "no \"" + driver + "\" renderer on an offscreen window: " + SDL_GetError();
    return;
  }
  install();
}

void OffscreenFrame::install() {
  auto& d = engine::Director::instance();
  renderer_ = std::make_unique<engine::sdl::SdlRenderer>(sdl_, d.textureCache());
  d.setRenderer(renderer_.get());
  d.setTextMeasurer(&renderer_->textMeasurer());
}

OffscreenFrame::~OffscreenFrame() {
  auto& d = engine::Director::instance();
  // The Director outlives this object, so its pointers are cleared, but only if they are still
  // ours.
  if (d.renderer() == renderer_.get()) d.setRenderer(nullptr);
  if (renderer_ && d.textMeasurer() == &renderer_->textMeasurer()) d.setTextMeasurer(nullptr);
  // Teardown runs from user to owner: renderer_ draws through sdl_, which belongs to a window,
  // which needs SDL running.
  renderer_.reset();
  window_.reset();
  if (driverWindow_ != nullptr) {
    if (sdl_ != nullptr) SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(driverWindow_);
  }
  system_.reset();
}

engine::sdl::FramePixels OffscreenFrame::draw() {
  renderer_->drawFrame(engine::Director::instance());
  return engine::sdl::captureFrame(sdl_, renderer_->fit());
}

engine::sdl::FramePixels OffscreenFrame::drawTree(const engine::Node& root, engine::Size frame) {
  renderer_->drawTree(root, frame);
  return engine::sdl::captureFrame(sdl_, renderer_->fit());
}

bool near(SDL_Color a, SDL_Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

double meanBrightness(const engine::sdl::FramePixels& p) {
  if (p.empty()) return -1;
  double sum = 0;
  for (size_t i = 0; i < p.rgba.size(); i += 4) sum += p.rgba[i] + p.rgba[i + 1] + p.rgba[i + 2];
  return sum / (3.0 * static_cast<double>(p.width) * p.height);
}

// Rows count down from the top: in a frame 300 high, y 100 reads row 200. y must be above 0, as 0
// gives row 300, past the last.
SDL_Color pixelAtPoint(const engine::sdl::FramePixels& p, engine::Vec2 point) {
  return p.at(static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(static_cast<float>(p.height) - point.y)));
}

}  // namespace fryvale::testing
