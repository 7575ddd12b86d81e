#pragma once
// The benchmarks' level: a runner with every upgrade in the save and the
// play area of the level open, its dumps discarded. Null if it did not open.
#include <memory>
#include <string>

#include "game/play/level_target.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"

// Seconds from opening the level to the frame that shows its result popup:
// the clock's length, 4 s more as its first tick comes at 5 s, then 2 s to
// the popup.
inline int secondsToResult(int level) { return fryvale::levelSeconds(level) + 4 + 2; }

inline std::unique_ptr<fryvale::sim::Runner> openUpgradedLevel(int level) {
  fryvale::sim::Options options;
  options.assetDir = FRYVALE_ASSET_DIR;
  options.output = [](const std::string&) {};
  auto runner = std::make_unique<fryvale::sim::Runner>(std::move(options));
  const std::string script =
      "launch\n" + fryvale::sim::fullyUpgradedStoreLines() + "open PlayArea " + std::to_string(level) + "\n";
  if (!runner->runScript(script).empty()) return nullptr;
  return runner;
}
