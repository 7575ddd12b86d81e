#include "engine/sdl/desktop_loop.h"

#include <SDL.h>

#include "engine/sdl/desktop_input.h"
#include "engine/sdl/desktop_window.h"

namespace engine::sdl {
namespace {
constexpr double kLongestFrame = 0.2;
constexpr double kStandInFrame = 1.0 / 60;

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

double frameDelta(double measuredSeconds) {
  if (measuredSeconds > kLongestFrame) return kStandInFrame;
  return measuredSeconds > 0 ? measuredSeconds : 0;
}

void runDesktopLoop(Director& director, DesktopWindow& window, DesktopInput& input) {
  double last = secondsNow();
  while (!director.hasEnded()) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) input.handle(event);
    if (input.closeRequested()) {
      director.end();
      break;
    }
    double now = secondsNow();
    director.step(frameDelta(now - last));
    last = now;
    if (director.hasEnded()) break;
    window.present();

    // Vsync paces the frame when the display refreshes at the game's rate or
    // slower; otherwise (no vsync, a faster display, a minimised window that
    // presents at once) sleep until the frame interval has passed.
    double interval = director.animationInterval();
    double refresh = window.refreshInterval();
    bool vsyncPaces = window.vsync() && refresh >= interval * 0.95 && !input.inBackground();
    if (!vsyncPaces) {
      double rest = interval - (secondsNow() - now);
      if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
    }
  }
}

}  // namespace engine::sdl
