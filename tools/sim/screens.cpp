/*
 * Maps screen names to scene-making functions in one shared table. Registering and looking up both
 * go through registry(), which fills in the built-in entries on first use, so a later registration
 * under the same name replaces them.
 */
#include "tools/sim/screens.h"

#include <map>

#include "game/menus/level_scene.h"
#include "game/menus/main_screen.h"
#include "game/play/play_area.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace fryvale::sim {
namespace {

std::map<std::string, SceneFactory, std::less<>>& registry() {
  static std::map<std::string, SceneFactory, std::less<>> screens = [] {
    std::map<std::string, SceneFactory, std::less<>> m;
    m["MainScreen"] = [] { return MainScreen::scene(); };
    m["LevelScene"] = [] { return LevelScene::scene(); };
    m["PlayArea"] = [] { return PlayArea::scene(); };
    m["KitchenUpgrade"] = [] { return KitchenUpgrade::scene(); };
    return m;
  }();
  return screens;
}

}  // namespace

void registerScreen(const std::string& name, SceneFactory factory) { registry()[name] = std::move(factory); }

const SceneFactory* findScreen(std::string_view name) {
  auto& r = registry();
  auto it = r.find(name);
  // Points into the map, so it survives later insertions, but re-registering this name changes the
  // function it points to.
  return it == r.end() ? nullptr : &it->second;
}

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : registry()) names.push_back(name);
  return names;
}

}  // namespace fryvale::sim
