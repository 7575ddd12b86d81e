/*
 * Switches the game between its screens by building a scene and handing it to the director. The
 * show functions each name their screen's factory directly, while a table pairs the same factories
 * with text names for lookup. A new screen therefore needs an entry in both places.
 */
#include "game/app/screen_door.h"

#include "engine/director.h"
#include "game/menus/level_scene.h"
#include "game/menus/main_screen.h"
#include "game/play/play_area.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace fryvale {
namespace {

struct ScreenEntry {
  const char* name;
  engine::Scene* (*make)();
};

constexpr ScreenEntry kScreens[] = {
    {"MainScreen", &MainScreen::scene},
    {"LevelScene", &LevelScene::scene},
    {"PlayArea", &PlayArea::scene},
    {"KitchenUpgrade", &KitchenUpgrade::scene},
};

void show(engine::Scene* scene, float fade) {
  auto& director = engine::Director::instance();
  // A fade of kCut or less replaces the scene at once, without a transition.
  if (fade > kCut) {
    director.replaceScene(scene, fade);
  } else {
    director.replaceScene(scene);
  }
}

}  // namespace

void showMainScreen(float fade) { show(MainScreen::scene(), fade); }
void showLevelSelect(float fade) { show(LevelScene::scene(), fade); }
void showPlayArea(float fade) { show(PlayArea::scene(), fade); }
void showKitchenUpgrade(float fade) { show(KitchenUpgrade::scene(), fade); }

engine::Scene* makeScreenScene(std::string_view name) {
  for (const ScreenEntry& screen : kScreens) {
    if (name == screen.name) return screen.make();
  }
  // Names must match exactly, including case; an unknown one gives null, which the caller has to
  // check.
  return nullptr;
}

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const ScreenEntry& screen : kScreens) names.emplace_back(screen.name);
  return names;
}

}  // namespace fryvale
