// The cook's hands at the grill: food taken off a pan, out of the warmer or
// off the fry machine's chute, and where it can be dropped: on a bun that
// lacks it, into a free warmer slot, or (burnt) into the bin. Cooking, the
// burn timers and putting pan and machine food back are the grill's own
// (grill_pans.cpp, grill.cpp).
#include <functional>

#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

constexpr int kBurntPenalty = 5;

// Cooked or burnt food can come off its pan; cooking food cannot.
bool offThePan(const engine::Sprite* food) {
  return food->opacity() != states::kPanEmpty && food->opacity() != states::kCooking;
}

// Pan food of one kind: the first of the pans in use under the finger that
// can come off, while no such food is held.
bool pickUpPanFood(PlayArea& p, engine::Sprite* const (&food)[4], const char* panCountKey, int& dragging,
                   void (PlayArea::*takeOff)(int)) {
  const int pans = layout::unitsPlaced(panCountKey, 4);
  for (int i = 0; i < pans; ++i) {
    if (buttonHit(food[i], p.touchPoint) && offThePan(food[i]) && dragging == -1 && p.pickedIndex == -1) {
      p.clickedSound();
      dragging = 1;
      p.pickedIndex = i;
      (p.*takeOff)(i);
      return true;
    }
  }
  return false;
}

bool pickUpWarmFood(PlayArea& p, engine::Sprite* const (&food)[4]) {
  const int slots = layout::unitsPlaced(keys::globleWarmerBurn, 4);
  for (int i = 0; i < slots; ++i) {
    if (buttonHit(food[i], p.touchPoint) && food[i]->opacity() == states::kWarm && p.draggingWarm == -1 &&
        p.pickedIndex == -1) {
      p.clickedSound();
      p.draggingWarm = 1;
      p.pickedIndex = i;
      held::raise(food[i]);
      layout::standardScale(food[i]);
      return true;
    }
  }
  return false;
}

// Warm food back in its slot k, drawn smaller the further back the slot.
void settleInWarmer(PlayArea& p, engine::Sprite* food, int k) {
  food->stopAllActions();
  food->setLocalZOrder(6);
  layout::shrunkScale(food, layout::unitShrink(k));
  food->setPosition(p.warmerSlot[k]->position());
}

// A hot dog's code follows its ketchup alone.
int hotdogCode(const engine::Sprite* ketchup) {
  return ketchup->opacity() == states::kPartPresent ? orders::kKetchup : orders::kPlain;
}

}  // namespace

// --- picking up ----------------------------------------------------------------

bool PlayArea::pickUpPattyFromPan() {
  return pickUpPanFood(*this, beefOnPan, keys::globleBurgerBurn, draggingBurger, &PlayArea::takePattyFromPan);
}

bool PlayArea::pickUpSausageFromPan() {
  return pickUpPanFood(*this, sausageOnPan, keys::globleHotdogBurn, draggingHotdog, &PlayArea::takeSausageFromPan);
}

bool PlayArea::pickUpWarmPatty() { return pickUpWarmFood(*this, beefInWarmer); }
bool PlayArea::pickUpWarmSausage() { return pickUpWarmFood(*this, sausageInWarmer); }

bool PlayArea::pickUpMachinePatty() {
  if (!buttonHit(machineBeef, touchPoint) || !machinePattyReady() || pickedIndex != -1) return false;
  clickedSound();
  pickedIndex = 1;
  takeMachinePatty();
  return true;
}

bool PlayArea::pickUpMachineSausage() {
  if (!buttonHit(machineSausage, touchPoint) || !machineSausageReady() || pickedIndex != -1) return false;
  clickedSound();
  pickedIndex = 1;
  takeMachineSausage();
  return true;
}

// --- dropping ------------------------------------------------------------------

int PlayArea::freeWarmerSlotUnder(const engine::Node* dragged) const {
  const int slots = layout::unitsPlaced(keys::globleWarmerBurn, 4);
  for (int j = 0; j < slots; ++j) {
    if (overlaps(dragged, warmerSlot[j]) && beefInWarmer[j]->opacity() == states::kWarmerEmpty &&
        sausageInWarmer[j]->opacity() == states::kWarmerEmpty) {
      return j;
    }
  }
  return -1;
}

// Onto a bun of its kind that lacks it first, only then into a free warmer
// slot; `used` then empties the pan or the chute it came from. A sausage
// leaves the hot dog's code as it is.
void PlayArea::dropGrillFood(engine::Sprite* food, GrillFood kind, const std::function<void()>& used) {
  const bool patty = kind == GrillFood::Patty;
  const int j = patty ? bunLacking(food, burgerBun, burgerBeef, keys::globleBurgerLock)
                      : bunLacking(food, hotdogBun, hotdogSausage, keys::globleHotdogLock);
  if (j != -1) {
    correctDrop(patty ? burgerBun[j] : hotdogBun[j]);
    used();
    if (patty) {
      burgerBeef[j]->setOpacity(states::kPartPresent);
      layOutBurger(j);
    } else {
      hotdogSausage[j]->setOpacity(states::kPartPresent);
    }
    endDrag();
  } else if (const int w = freeWarmerSlotUnder(food); w != -1) {
    correctDrop(warmerSlot[w]);
    (patty ? beefInWarmer : sausageInWarmer)[w]->setOpacity(states::kWarm);
    used();
    endDrag();
  }
}

void PlayArea::dropCookedPatty(int k) {
  dropGrillFood(beefOnPan[k], GrillFood::Patty, [this, k] {
    draggingBurger = -1;
    emptyPattyPan(k);
  });
}

void PlayArea::dropCookedSausage(int k) {
  dropGrillFood(sausageOnPan[k], GrillFood::Sausage, [this, k] {
    draggingHotdog = -1;
    emptySausagePan(k);
  });
}

// A used machine item starts the machine's next one.
void PlayArea::dropMachinePatty() {
  dropGrillFood(machineBeef, GrillFood::Patty, [this] { useMachinePatty(); });
}

void PlayArea::dropMachineSausage() {
  dropGrillFood(machineSausage, GrillFood::Sausage, [this] { useMachineSausage(); });
}

// Burnt food goes only into the bin, and leaves no smoke on its pan.
void PlayArea::binBurntFood(engine::Sprite* food, engine::Sprite* burnSmoke, const std::function<void()>& used) {
  if (!overlaps(food, binTarget)) return;
  throwAway(kBurntPenalty);
  burnSmoke->setOpacity(0);
  used();
  endDrag();
}

void PlayArea::binBurntPatty(int k) {
  binBurntFood(beefOnPan[k], beefBurnSmoke[k], [this, k] {
    draggingBurger = -1;
    emptyPattyPan(k);
  });
}

void PlayArea::binBurntSausage(int k) {
  binBurntFood(sausageOnPan[k], sausageBurnSmoke[k], [this, k] {
    draggingHotdog = -1;
    emptySausagePan(k);
  });
}

// Warm food goes only onto a bun; its warmer slot is free again.
void PlayArea::dropWarmPatty(int k) {
  const int j = bunLacking(beefInWarmer[k], burgerBun, burgerBeef, keys::globleBurgerLock);
  if (j == -1) return;
  correctDrop(burgerBun[j]);
  draggingWarm = -1;
  beefInWarmer[k]->setOpacity(states::kWarmerEmpty);
  settleInWarmer(*this, beefInWarmer[k], k);
  burgerBeef[j]->setOpacity(states::kPartPresent);
  layOutBurger(j);
  endDrag();
}

void PlayArea::dropWarmSausage(int k) {
  const int j = bunLacking(sausageInWarmer[k], hotdogBun, hotdogSausage, keys::globleHotdogLock);
  if (j == -1) return;
  correctDrop(hotdogBun[j]);
  draggingWarm = -1;
  sausageInWarmer[k]->setOpacity(states::kWarmerEmpty);
  settleInWarmer(*this, sausageInWarmer[k], k);
  hotdogSausage[j]->setOpacity(states::kPartPresent);
  hotdogBun[j]->setOpacity(hotdogCode(hotdogKetchup[j]));
  endDrag();
}

// --- putting back --------------------------------------------------------------

void PlayArea::putBackWarmFood(engine::Sprite* food, int k) {
  draggingWarm = -1;
  settleInWarmer(*this, food, k);
}

}  // namespace fryvale
