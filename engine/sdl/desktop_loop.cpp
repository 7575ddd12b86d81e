#include "engine/sdl/desktop_loop.h"

#include <SDL.h>

#include <utility>

#include "engine/contract.h"
#include "engine/sdl/desktop_input.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/sdl_renderer.h"

namespace engine::sdl {

double systemSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

DesktopLoop::DesktopLoop(Director& director, DesktopWindow& window, DesktopInput& input, SdlRenderer& renderer,
                         std::function<double()> now)
    : director_(director), window_(window), input_(input), renderer_(renderer), clock_(std::move(now)) {
  if (!contractHolds(director.renderer() == nullptr,
                     "DesktopLoop: the director has a renderer of its own; it would draw at every step")) {
    director.setRenderer(nullptr);
  }
}

bool DesktopLoop::runFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) input_.handle(event);
  if (input_.closeRequested() || director_.hasEnded()) return false;
  for (int due = steps_.add(clock_.beginFrame()); due > 0 && !director_.hasEnded(); --due) {
    director_.step(FixedSteps::kStep);
  }
  if (director_.hasEnded()) return false;
  // The steps draw nothing (no renderer on the director): one picture per
  // displayed frame, however many steps it took.
  renderer_.drawFrame(director_);
  window_.present();
  return true;
}

void DesktopLoop::sleepOutFrame() {
  // Presenting with vsync usually waits for the display already; where it
  // does not (no vsync, a driver that only claims it, a minimised window,
  // a display faster than the game) sleep out the rest of the interval.
  const int sleep = clock_.millisecondsToSleep(director_.animationInterval());
  if (sleep > 0) SDL_Delay(static_cast<Uint32>(sleep));
}

}  // namespace engine::sdl
