#pragma once
// The kitchen marks the item under the finger by z-order 100 alone. Once no
// finger is down and the drag state says nothing is held (`pickedIndex` -1),
// no item that can be picked up may be left at that z-order.
#include <string>

#include "tools/sim/screen_nodes.h"

namespace fryvale::sim {

// "" when nothing is left raised (or the screen has no drag state), else
// which item is, in words. Call it only when no finger is down.
std::string checkNothingLeftHeld(const ScreenNodes& screen);

}  // namespace fryvale::sim
