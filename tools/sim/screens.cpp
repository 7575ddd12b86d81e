/*
 * Keeps one table from screen name to factory, which registering, finding and listing share.
 */
#include "tools/sim/screens.h"

#include <map>

#include "game/app/screen_door.h"

namespace fryvale::sim {
namespace {

// Filled from the game's door on first use, so a registration always comes after the door's
// screens and replaces one of the same name.
std::map<std::string, SceneFactory, std::less<>>& registry() {
  static std::map<std::string, SceneFactory, std::less<>> screens = [] {
    std::map<std::string, SceneFactory, std::less<>> m;
    for (const std::string& name : fryvale::screenNames()) {
      m[name] = [name] { return fryvale::makeScreenScene(name); };
    }
    return m;
  }();
  return screens;
}

}  // namespace

void registerScreen(const std::string& name, SceneFactory factory) { registry()[name] = std::move(factory); }

// The pointer survives later registrations, but registering the same name again changes the
// factory behind it.
const SceneFactory* findScreen(std::string_view name) {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : &it->second;
}

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : registry()) names.push_back(name);
  return names;
}

}  // namespace fryvale::sim
