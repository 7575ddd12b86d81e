#pragma once
// The one way from a screen to another. The screens call these instead of
// including each other; the bodies live in game/start/, the only place that
// knows every screen.
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}

namespace fryvale {

// A fade of zero seconds swaps the screen at once.
inline constexpr float kCut = 0.0f;

void showMainScreen(float fade);
void showLevelSelect(float fade);
void showPlayArea(float fade);
void showKitchenUpgrade(float fade);

// A new scene holding a new screen of that class name ("MainScreen",
// "LevelScene", "PlayArea", "KitchenUpgrade"); null for any other name.
engine::Scene* makeScreenScene(std::string_view name);
// The class names makeScreenScene knows, in the order above.
std::vector<std::string> screenNames();

}  // namespace fryvale
