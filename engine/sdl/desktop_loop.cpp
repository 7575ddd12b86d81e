#include "engine/sdl/desktop_loop.h"

#include <SDL.h>

#include "engine/sdl/desktop_input.h"
#include "engine/sdl/desktop_window.h"

namespace engine::sdl {
namespace {
double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

void runDesktopLoop(Director& director, DesktopWindow& window, DesktopInput& input) {
  FrameClock clock(secondsNow);
  while (!director.hasEnded()) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) input.handle(event);
    if (input.closeRequested()) {
      director.end();
      break;
    }
    director.step(clock.beginFrame());
    if (director.hasEnded()) break;
    window.present();

    // Presenting with vsync usually waits for the display already; where it
    // does not (no vsync, a driver that only claims it, a minimised window,
    // a display faster than the game) sleep out the rest of the interval.
    const int sleep = clock.millisecondsToSleep(director.animationInterval());
    if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep));
  }
}

}  // namespace engine::sdl
