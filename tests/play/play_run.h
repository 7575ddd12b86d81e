#pragma once
// Scenario runs of the real game for the play-area tests: the scenario runner
// on the headless backend, with a real save file and the generated assets.
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"
#include "tests/support/window_scale.h"
#include "tools/sim/runner.h"

namespace engine {
// Points read as [x, y] in failure messages.
inline void PrintTo(const Vec2& p, std::ostream* os) { *os << "[" << p.x << ", " << p.y << "]"; }
}  // namespace engine

namespace fryvale::testing {

class PlayRun {
 public:
  // The window must be one of test_support::kLayoutWindows.
  explicit PlayRun(engine::Size window = {1024, 768});

  // Runs scenario lines; a line the runner cannot run fails the test.
  void run(const std::string& script);
  // Advances n frame steps of 1/60 s.
  void frames(int n);
  // The sound effects played since the last call.
  std::vector<std::string> sounds();
  // Launches (first run included), applies the store lines, opens the level.
  void openLevel(int level, const std::string& storeLines = "");
  // The running play area; fails the test when another screen runs.
  PlayArea& play();
  sim::Runner& runner() { return *runner_; }
  // Every line the game and the engine logged since the run began.
  std::vector<std::string> log() const;

  // Window point of a design point, by the hand-worked factors of the window.
  engine::Vec2 design(float x, float y) const { return test_support::scaled(scale_, x, y); }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }

 private:
  test_support::WindowScale scale_;
  std::unique_ptr<sim::Runner> runner_;
};

// A child of the play area with the design point and z-order it must have,
// and the opacity where it matters.
struct Placed {
  std::string name;
  std::function<engine::Node*(PlayArea&)> node;
  float x, y;  // design point
  int z;
  std::optional<int> opacity = std::nullopt;
};
// Each at run.design(x, y) and z, a child of the play area.
void expectPlaced(PlayRun& run, const std::vector<Placed>& units);
// Each at the parking point (its design point and z-order not read).
void expectParked(PlayRun& run, const std::vector<Placed>& units);

// Store lines that put every upgrade key at its highest value.
std::string fullyUpgradedStore();

bool isParked(const engine::Node* n);

}  // namespace fryvale::testing
