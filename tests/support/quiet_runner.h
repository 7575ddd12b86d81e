#pragma once
// Options for a runner whose dump lines go nowhere, for tests that look at
// the game itself rather than at what fryvale-sim would print. Header only:
// the support library does not link the runner, the test programs do.
#include <string>

#include "engine/math.h"
#include "tools/sim/runner.h"

namespace test_support {

inline fryvale::sim::Options quietOptions() {
  fryvale::sim::Options options;
  options.output = [](const std::string&) {};
  return options;
}

// The same in a window of this many points.
inline fryvale::sim::Options quietOptions(engine::Size window) {
  fryvale::sim::Options options = quietOptions();
  options.size = window;
  return options;
}

}  // namespace test_support
