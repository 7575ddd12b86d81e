// The cook's hands at the condiments: a portion of cabbage or tomato taken
// from its plate onto a burger, the ketchup bottle over a hot dog, and back
// to the plate or the bottle's place when the drop missed.
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

// Only one piece of a condiment is out at a time, and only when bought.
bool takeIngredient(PlayArea& p, const engine::Sprite* from, engine::Sprite* held, const char* flagKey) {
  if (!buttonHit(from, p.touchPoint) || !layout::storedFlag(flagKey) || held->isVisible() || p.pickedIndex != -1) {
    return false;
  }
  p.clickedSound();
  held::raise(held);
  held->setPosition(from->position());
  held->setVisible(true);
  p.pickedIndex = 1;
  return true;
}

// The carried piece waits parked and hidden until the next one is taken.
void putAway(engine::Sprite* held) {
  layout::park(held);
  held->setVisible(false);
  held->setLocalZOrder(3);
}

}  // namespace

bool PlayArea::takeCabbage() { return takeIngredient(*this, cabbagePlate, cabbageHeld, keys::globleFlagCabage); }
bool PlayArea::takeTomato() { return takeIngredient(*this, tomatoPlate, tomatoHeld, keys::globleFlagTomatoo); }

// The bottle leaves its place while it is carried.
bool PlayArea::takeKetchup() {
  if (!takeIngredient(*this, ketchupBottle, ketchupHeld, keys::globleFlagSos)) return false;
  ketchupBottle->setVisible(false);
  return true;
}

// Cabbage and tomato go onto a burger that lacks them, which is then laid
// out and coded anew.
void PlayArea::dropBurgerTopping(engine::Sprite* held, engine::Sprite* const (&layer)[3]) {
  const int j = bunLacking(held, burgerBun, layer, keys::globleBurgerLock);
  if (j == -1) return;
  correctDrop(burgerBun[j]);
  putAway(held);
  layer[j]->setOpacity(states::kPartPresent);
  layOutBurger(j);
  endDrag();
}

void PlayArea::dropCabbage() { dropBurgerTopping(cabbageHeld, burgerCabbage); }
void PlayArea::dropTomato() { dropBurgerTopping(tomatoHeld, burgerTomato); }

// Ketchup codes the hot dog, with or without its sausage yet.
void PlayArea::dropKetchup() {
  const int j = bunLacking(ketchupHeld, hotdogBun, hotdogKetchup, keys::globleHotdogLock);
  if (j == -1) return;
  correctDrop(hotdogBun[j]);
  ketchupBottle->setVisible(true);
  putAway(ketchupHeld);
  hotdogKetchup[j]->setOpacity(states::kPartPresent);
  hotdogBun[j]->setOpacity(orders::kKetchup);
  endDrag();
}

void PlayArea::putBackIngredient(engine::Sprite* held, const engine::Node* home) {
  held->setPosition(home->position());
  held->setVisible(false);
  held->setLocalZOrder(3);
}

}  // namespace fryvale
