// The cost of the player's hands in a fully bought kitchen: a touch that
// meets no target and so runs the whole pick-up list, and a move of a held
// burger over nothing, which tries every seat's icon and the bin on every
// event, recomputing every bounding box.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/director.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"

namespace {

// The fully bought kitchen without its fry machine, touches on.
std::unique_ptr<fryvale::sim::Runner> openKitchen() {
  fryvale::sim::Options options;
  options.assetDir = FRYVALE_ASSET_DIR;
  options.output = [](const std::string&) {};
  auto runner = std::make_unique<fryvale::sim::Runner>(std::move(options));
  const std::string script = "launch\n" + fryvale::sim::fullyUpgradedStoreLines() +
                             "store bool globleFlagTogal false\nopen PlayArea 0\nwait 5.1\n";
  if (!runner->runScript(script).empty()) return nullptr;
  return runner;
}

fryvale::PlayArea* playArea(fryvale::sim::Runner& runner) {
  return dynamic_cast<fryvale::PlayArea*>(runner.screen());
}

void BM_TouchMeetingNothing(benchmark::State& state) {
  auto runner = openKitchen();
  if (runner == nullptr) {
    state.SkipWithError("the level did not open");
    return;
  }
  auto& d = engine::Director::instance();
  const engine::Vec2 nowhere = fryvale::designPoint(980, 600);
  for (auto _ : state) {
    d.touchBegan(0, nowhere);
    d.touchEnded(0, nowhere);
  }
}
BENCHMARK(BM_TouchMeetingNothing)->Unit(benchmark::kMicrosecond);

void BM_MoveHeldBurgerOverNothing(benchmark::State& state) {
  auto runner = openKitchen();
  if (runner == nullptr || !runner->runScript("tap 393.65 141.7\ntap 783.08 126.78\nwait 6.6\n"
                                              "drag 756.49 226.17 370.62 246.54 1\ndown 370.62 266.54\n")
                                  .empty()) {
    state.SkipWithError("no burger to hold");
    return;
  }
  fryvale::PlayArea* p = playArea(*runner);
  // Every icon shows, none asks for this burger's code.
  for (int s = 0; s < 4; ++s) {
    p->burgerIcon[s]->setScale(fryvale::scaleX, fryvale::scaleY);
    p->burgerIcon[s]->setOpacity(251);
  }
  auto& d = engine::Director::instance();
  float x = 600;
  for (auto _ : state) {
    x = x == 600 ? 601 : 600;
    d.touchMoved(0, fryvale::designPoint(x, 600));
  }
  if (p->pickedIndex != 0) state.SkipWithError("the burger was dropped");
}
BENCHMARK(BM_MoveHeldBurgerOverNothing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
