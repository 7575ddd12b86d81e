#pragma once
// What a host (the desktop window, the browser page, the scenario runner)
// hands the engine before the game starts, as one description: each host
// fills in its own backends, and setUpHost wires every one of them into the
// director in the same way.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/math.h"
#include "engine/save_store.h"

namespace engine {

class Application;
class Director;
class Renderer;
class TextMeasurer;

struct HostSetup {
  std::string title;
  Size points{1024, 768};  // the view's size, which the game lays itself out for
  std::string assetDir;
  std::unique_ptr<SaveStore> store;
  std::unique_ptr<Audio> audio;
  std::optional<uint32_t> seed;  // none: the random source is seeded from the system
  // The director draws every step with the renderer; a host that draws
  // frames itself leaves it null and gives only the text measurer.
  Renderer* renderer = nullptr;
  TextMeasurer* textMeasurer = nullptr;
  // The static methods ("()V") of hostClass the game may call, and what the
  // host does when one is called, given its name.
  std::string hostClass;
  std::vector<std::string> hostMethods;
  std::function<void(const std::string& method)> onHostMethod;
};

void setUpHost(Director& director, HostSetup setup);

// The game's launchFinished, called as game code outside a step is.
void launchApplication(Director& director, Application& app);

}  // namespace engine
