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

    // Presenting with vsync usually waits for the display already; where it
    // does not (no vsync, a driver that only claims it, a minimised window,
    // a display faster than the game) sleep out the rest of the interval.
    double rest = director.animationInterval() - (secondsNow() - now);
    if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000));
  }
}

}  // namespace engine::sdl
