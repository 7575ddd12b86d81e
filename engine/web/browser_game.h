#pragma once
// The browser build's host: sets the engine up on the page's backends once
// the page has its save folder, fonts and save lock and is in landscape,
// with a window of the page's own size in CSS pixels; launches the game and
// runs it as the desktop does: each animation frame the whole 1/60 s steps
// that the measured time has made due, then one drawing, fitted into the
// page with bars once the page's shape has changed. Touches, the back key
// (Escape) and the page being hidden or turned come in from the page
// through the exports of browser_game.cpp and reach the game at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/host_setup.h"
#include "engine/input_target.h"
#include "engine/save_store.h"

namespace engine::web {

struct BrowserGameSetup {
  // The page adds its own size, assets, save, sound, seed and text measurer.
  HostSetup host;
  SaveIdentity saveIdentity{0, ""};
  // Makes the game's application object (after the engine is set up).
  std::function<std::unique_ptr<Application>()> makeApplication;
  // Right before launch, with the game's own input and the seed of the
  // session's random source: where the page's input goes instead (a
  // recorder that hands it on), or null for the game itself.
  std::function<InputTarget*(InputTarget& game, uint32_t seed)> inputThrough;
  // Whether the game wants the screen kept awake now (a level being played).
  std::function<bool()> wantsAwake;
};

// Starts the page's side (returns at once; the game begins when it is ready).
void startBrowserGame(BrowserGameSetup setup);

}  // namespace engine::web
