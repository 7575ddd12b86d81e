#pragma once
// Moments of a level the counter tests meet again and again, on top of PlayRun.
#include <string>

#include "tests/play/play_run.h"

namespace fryvale::testing {

// Seat 0's customer sits down 7 s after the level opens, in the frame of the
// order tick that finds it there.
inline constexpr int kSeatZeroArrivalFrame = 7 * 60;

// Runs to just before seat 0's first tick, queues the draws, and runs that tick.
void orderAtSeatZero(PlayRun& run, const std::string& draws);

// What the serving code does once every item of seat s's order has been
// handed over: the count catches up with the order.
void serveWholeOrder(PlayArea& p, int s);

}  // namespace fryvale::testing
