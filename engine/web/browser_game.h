#pragma once
// The browser build's host: sets the engine up on the page's backends once
// the page has its save folder, fonts and save lock, launches the game, and
// steps it once per animation frame with the measured time. Touches, the
// back key (Escape) and the page being hidden or shown come in from the
// page through the exports of browser_game.cpp.
#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/host_setup.h"
#include "engine/save_store.h"

namespace engine::web {

struct BrowserGameSetup {
  // The page adds its own backends: assets, save, sound, drawing.
  HostSetup host;
  SaveIdentity saveIdentity{0, ""};
  // Makes the game's application object (after the engine is set up).
  std::function<std::unique_ptr<Application>()> makeApplication;
};

// Starts the page's side (returns at once; the game begins when it is ready).
void startBrowserGame(BrowserGameSetup setup);

}  // namespace engine::web
