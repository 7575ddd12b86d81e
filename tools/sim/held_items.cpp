/*
 * Looks for an item still raised after a touch: the screen's nodes are gone through in order, and
 * the first one that is both in kHoldable and at the held z-order is reported.
 */
#include "tools/sim/held_items.h"

#include <string_view>

#include "engine/node.h"

namespace fryvale::sim {
namespace {

constexpr int kHeldZOrder = 100;

// Every item a touch can pick up in the kitchen.
constexpr std::string_view kHoldable[] = {
    "fullGlass",   "chipsPack",   "beefOnPan",   "burgerBun",    "sausageOnPan",    "hotdogBun",    "cabbageHeld",
    "tomatoHeld",  "ketchupHeld", "beefInWarmer", "sausageInWarmer", "cupcake",     "machineBeef",  "machineSausage",
};

bool isHoldable(std::string_view field) {
  for (std::string_view h : kHoldable) {
    if (h == field) return true;
  }
  return false;
}

}  // namespace

std::string checkNothingLeftHeld(const ScreenNodes& screen) {
  constexpr int kNoDragState = -2;
  int picked = screen.integer("pickedIndex", kNoDragState);
  // Only -1 means an empty hand. The fallback -2 and the index of a held item both end the check
  // here.
  if (picked != -1) return "";
  for (const ScreenNode& n : screen.nodes()) {
    if (!isHoldable(n.field) || n.node->localZOrder() != kHeldZOrder) continue;
    // A negative index means a plain field; index 2 of cupcake reads cupcake[2].
    std::string name = n.index < 0 ? n.field : n.field + "[" + std::to_string(n.index) + "]";
    return "held item " + name + " is still at z-order 100 though no finger is down and pickedIndex is -1";
  }
  return "";
}

}  // namespace fryvale::sim
