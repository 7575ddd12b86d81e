// The cook's hands at the cola dispenser and the deep fryer: running the
// fryer, taking a full glass or portion, and serving it to a customer who
// ordered one. A missed drop puts it back (returnGlass, returnPortion).
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

bool PlayArea::tapFryerBasket() { return buttonHit(chipsBasket, touchPoint) && startFryer(); }

namespace {

// The first ready glass or portion of those in the kitchen under the finger,
// while nothing is held.
bool pickUpFirstReady(PlayArea& p, const char* countKey, engine::Sprite* const (&targets)[3],
                      bool (PlayArea::*ready)(int) const, void (PlayArea::*take)(int)) {
  const int units = layout::unitsPlaced(countKey, 3);
  for (int j = 0; j < units; ++j) {
    if (buttonHit(targets[j], p.touchPoint) && (p.*ready)(j) && p.pickedIndex == -1) {
      p.clickedSound();
      p.pickedIndex = j;
      (p.*take)(j);
      return true;
    }
  }
  return false;
}

}  // namespace

bool PlayArea::pickUpGlass() {
  return pickUpFirstReady(*this, keys::globleSodaMachine, glassFront, &PlayArea::glassReady, &PlayArea::takeGlass);
}

bool PlayArea::pickUpPortion() {
  return pickUpFirstReady(*this, keys::globleChips, chipsSlot, &PlayArea::portionReady, &PlayArea::takePortion);
}

void PlayArea::dropGlass(int k) {
  const int s = seatReadyFor(fullGlass[k], cokeIcon);
  if (s == -1) return;
  serveAt(s, cokeIcon[s]);
  serveGlass(k);
  endDrag();
}

void PlayArea::dropPortion(int k) {
  const int s = seatReadyFor(chipsPack[k], chipsIcon);
  if (s == -1) return;
  serveAt(s, chipsIcon[s]);
  servePortion(k);
  endDrag();
}

}  // namespace fryvale
