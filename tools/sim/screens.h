#pragma once
// The screens a scenario can `open`, by class name: every screen the game's
// door makes (game/app/screen_door.h). Tests may register more (or replace one).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace fryvale::sim {

// Makes a new scene holding a new layer of the screen (its scene function).
using SceneFactory = std::function<engine::Scene*()>;

void registerScreen(const std::string& name, SceneFactory factory);
// Null when no screen of that name is in this build.
const SceneFactory* findScreen(std::string_view name);
// Names of the registered screens, sorted.
std::vector<std::string> screenNames();

}  // namespace fryvale::sim
