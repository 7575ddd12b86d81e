// The cook's hands at the assembly slots: buns from the trays, the finished
// burger or hot dog picked up and served to the customer whose order code it
// carries, or thrown away, and a missed drop back in its slot. A burger's
// code and the places of its layers follow what it holds.
#include "engine/contract.h"
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

constexpr int kBuiltPenalty = 7;

// Where a burger's layers sit inside its bun, and the code the bun then
// carries, by what it holds. A layer the burger lacks keeps its place.
struct BurgerLayout {
  bool patty, tomato, cabbage;
  float tomatoY, cabbageY, topY;
  int code;
};

constexpr float kUnchanged = -1;
constexpr float kLayerX = 30.48f;
constexpr float kTopX = 30.43f;
constexpr float kEmptyTopY = 33;

constexpr BurgerLayout kBurgerLayouts[] = {
    {false, false, true, kUnchanged, 26, 37, orders::kCabbage},
    {false, true, false, 23, kUnchanged, 40, orders::kTomato},
    {false, true, true, 26, 26, 43, orders::kBoth},
    {true, false, false, kUnchanged, kUnchanged, 40, orders::kPlain},
    {true, false, true, kUnchanged, 35, 47, orders::kCabbage},
    {true, true, false, 30, kUnchanged, 47, orders::kTomato},
    {true, true, true, 36, 36, 53, orders::kBoth},
};

bool present(const engine::Sprite* layer) { return layer->opacity() == states::kPartPresent; }

// Picks up the first built item of the slots in use under the finger.
bool pickUpBuilt(PlayArea& p, engine::Sprite* const (&buns)[3], engine::Sprite* const (&filling)[3],
                 const char* slotCountKey, int& dragging) {
  const int slots = layout::unitsPlaced(slotCountKey, 3);
  for (int i = 0; i < slots; ++i) {
    if (buttonHit(buns[i], p.touchPoint) && present(filling[i]) && dragging == -1 && p.pickedIndex == -1) {
      p.clickedSound();
      dragging = 1;
      p.pickedIndex = i;
      held::raise(buns[i]);
      layout::standardScale(buns[i]);
      p.dragOrigin = buns[i]->position();
      return true;
    }
  }
  return false;
}

// Back in slot k, drawn smaller the further back the slot.
void settleInSlot(engine::Sprite* bun, int k, DesignPoint home) {
  bun->setLocalZOrder(5 - k);
  layout::shrunkScale(bun, layout::unitShrink(k));
  layout::place(bun, home);
}

}  // namespace

// --- buns from the trays -----------------------------------------------------------

// A new burger is a bottom and a top bun, coded plain.
bool PlayArea::putBunInFreeBurgerSlot() {
  const int slots = layout::unitsPlaced(keys::globleBurgerLock, 3);
  for (int i = 0; i < slots; ++i) {
    if (burgerBun[i]->opacity() != states::kSlotEmpty) continue;
    sparkle->setPosition(burgerBun[i]->position());
    sparkle->resetSystem();
    clickedSound();
    for (auto* s : {burgerTop[i], burgerPlate[i]}) s->setOpacity(states::kPartPresent);
    burgerBun[i]->setOpacity(orders::kPlain);
    return true;
  }
  return false;
}

bool PlayArea::putBunInFreeHotdogSlot() {
  const int slots = layout::unitsPlaced(keys::globleHotdogLock, 3);
  for (int i = 0; i < slots; ++i) {
    if (hotdogBun[i]->opacity() != states::kSlotEmpty) continue;
    clickedSound();
    sparkle->setPosition(hotdogBun[i]->position());
    sparkle->resetSystem();
    hotdogBun[i]->setOpacity(orders::kPlain);
    hotdogPlate[i]->setOpacity(states::kPartPresent);
    return true;
  }
  return false;
}

// --- what goes into a bun -----------------------------------------------------------

int PlayArea::bunLacking(const engine::Node* dragged, engine::Sprite* const (&buns)[3],
                         engine::Sprite* const (&filling)[3], const char* slotCountKey) const {
  const int slots = layout::unitsPlaced(slotCountKey, 3);
  for (int j = 0; j < slots; ++j) {
    if (overlaps(dragged, buns[j]) && buns[j]->opacity() != states::kSlotEmpty &&
        filling[j]->opacity() == states::kPartAbsent) {
      return j;
    }
  }
  return -1;
}

void PlayArea::layOutBurger(int j) {
  if (!engine::contractHolds(held::within(j, 3), "burger slot %d out of range; ignored", j)) return;
  const bool patty = present(burgerBeef[j]);
  const bool tomato = present(burgerTomato[j]);
  const bool cabbage = present(burgerCabbage[j]);
  for (const BurgerLayout& l : kBurgerLayouts) {
    if (l.patty != patty || l.tomato != tomato || l.cabbage != cabbage) continue;
    if (l.tomatoY != kUnchanged) burgerTomato[j]->setPosition(kLayerX, l.tomatoY);
    if (l.cabbageY != kUnchanged) burgerCabbage[j]->setPosition(kLayerX, l.cabbageY);
    burgerTop[j]->setPosition(kTopX, l.topY);
    burgerBun[j]->setOpacity(l.code);
    return;
  }
}

// --- the built burger or hot dog ------------------------------------------------------

// Both codes are read as opacity.
int PlayArea::seatWantingCode(const engine::Sprite* built, engine::Sprite* const (&icons)[4]) const {
  for (int s = 0; s < 4; ++s) {
    if (overlaps(built, icons[s]) && icons[s]->scaleX() != 0 && built->opacity() == icons[s]->opacity()) return s;
  }
  return -1;
}

bool PlayArea::pickUpBurger() {
  return pickUpBuilt(*this, burgerBun, burgerBeef, keys::globleBurgerLock, draggingBurger);
}

bool PlayArea::pickUpHotdog() {
  return pickUpBuilt(*this, hotdogBun, hotdogSausage, keys::globleHotdogLock, draggingHotdog);
}

// Served to the customer whose order code it carries, else thrown away when
// over the bin; false when neither took it, and it keeps following the finger.
bool PlayArea::serveOrBinBuilt(engine::Sprite* built, engine::Sprite* const (&icons)[4]) {
  if (const int s = seatWantingCode(built, icons); s != -1) {
    serveAt(s, icons[s]);
    return true;
  }
  if (overlaps(built, binTarget) && built->opacity() != states::kSlotEmpty) {
    throwAway(kBuiltPenalty);
    return true;
  }
  return false;
}

void PlayArea::dropBurger(int k) {
  if (!serveOrBinBuilt(burgerBun[k], burgerIcon)) return;
  draggingBurger = -1;
  clearBurgerSlot(k);
  dragOrigin = kParkingPoint;
  endDrag();
}

void PlayArea::dropHotdog(int k) {
  if (!serveOrBinBuilt(hotdogBun[k], hotdogIcon)) return;
  draggingHotdog = -1;
  clearHotdogSlot(k);
  dragOrigin = kParkingPoint;
  endDrag();
}

// An empty slot: no bun, no plate, every layer gone, the top back low.
void PlayArea::clearBurgerSlot(int k) {
  burgerPlate[k]->setOpacity(states::kPartAbsent);
  burgerBun[k]->setOpacity(states::kSlotEmpty);
  settleInSlot(burgerBun[k], k, places::kBurgerBun[k]);
  burgerTop[k]->setPosition(kTopX, kEmptyTopY);
  for (auto* s : {burgerTop[k], burgerBeef[k], burgerTomato[k], burgerCabbage[k]}) s->setOpacity(states::kPartAbsent);
}

void PlayArea::clearHotdogSlot(int k) {
  hotdogPlate[k]->setOpacity(states::kPartAbsent);
  hotdogBun[k]->setOpacity(states::kSlotEmpty);
  settleInSlot(hotdogBun[k], k, places::kHotdogBun[k]);
  hotdogSausage[k]->setOpacity(states::kPartAbsent);
  hotdogKetchup[k]->setOpacity(states::kPartAbsent);
}

void PlayArea::putBackBurger(int k) {
  settleInSlot(burgerBun[k], k, places::kBurgerBun[k]);
  dragOrigin = kParkingPoint;
}

void PlayArea::putBackHotdog(int k) {
  settleInSlot(hotdogBun[k], k, places::kHotdogBun[k]);
  dragOrigin = kParkingPoint;
}

}  // namespace fryvale
