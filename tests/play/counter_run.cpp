/*
 * Brings a level to seat 0's first order and completes orders by writing the counts directly.
 */
#include "tests/play/counter_run.h"

namespace fryvale::testing {

void orderAtSeatZero(PlayRun& run, const std::string& draws) {
  // Stops at frame 414 so that earlier random draws cannot use up the queued ones.
  run.run("frames " + std::to_string(kSeatZeroArrivalFrame - 6) + "\n");
  if (!draws.empty()) run.run("rand " + draws + "\n");
  run.run("frames 6\n");
}

void serveWholeOrder(PlayArea& p, int s) { p.orderFilled[s] = p.orderSize[s]; }

}  // namespace fryvale::testing
