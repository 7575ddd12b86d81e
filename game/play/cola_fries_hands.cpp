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

bool PlayArea::pickUpGlass() {
  const int outlets = layout::unitsPlaced(keys::globleSodaMachine, 3);
  for (int j = 0; j < outlets; ++j) {
    if (buttonHit(glassFront[j], touchPoint) && glassReady(j) && pickedIndex == -1) {
      clickedSound();
      pickedIndex = j;
      takeGlass(j);
      return true;
    }
  }
  return false;
}

bool PlayArea::pickUpPortion() {
  const int portions = layout::unitsPlaced(keys::globleChips, 3);
  for (int j = 0; j < portions; ++j) {
    if (buttonHit(chipsSlot[j], touchPoint) && portionReady(j) && pickedIndex == -1) {
      clickedSound();
      pickedIndex = j;
      takePortion(j);
      return true;
    }
  }
  return false;
}

// Cola and fries have no variants: any customer whose icon has finished
// popping in takes them.
void PlayArea::dropGlass(int k) {
  for (int s = 0; s < 4; ++s) {
    if (overlaps(fullGlass[k], cokeIcon[s]) && cokeIcon[s]->scaleX() == fryvale::scaleX) {
      serveAt(s, cokeIcon[s]);
      serveGlass(k);
      endDrag();
      return;
    }
  }
}

void PlayArea::dropPortion(int k) {
  for (int s = 0; s < 4; ++s) {
    if (overlaps(chipsPack[k], chipsIcon[s]) && chipsIcon[s]->scaleX() == fryvale::scaleX) {
      serveAt(s, chipsIcon[s]);
      servePortion(k);
      endDrag();
      return;
    }
  }
}

}  // namespace fryvale
