/*
 * Copies the game's title, host class and host methods into a new engine set-up, returned by
 * value.
 */
#include "game/start/game_host.h"

#include <iterator>

#include "game/app/demo_class.h"

namespace fryvale {

engine::HostSetup gameHostSetup() {
  engine::HostSetup setup;
  setup.title = kGameTitle;
  setup.hostClass = kHostClass;
  setup.hostMethods.assign(std::begin(kHostMethods), std::end(kHostMethods));
  return setup;
}

}  // namespace fryvale
