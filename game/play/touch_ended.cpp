// What happens when the finger lifts: an item still held, because no drop
// took it, goes back where it came from.
#include "game/app/button.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/layout_helpers.h"
#include "game/play/hint_hand.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

// The touch point is refreshed even when nothing is held. A pickedIndex of -1 then ends the
// handling, before it could serve as an array index.
void PlayArea::onTouchEnded(engine::Touch* touch) {
  if (hintHand != nullptr) hintHand->touched();
  touchPoint = touchInLayer(*this, *touch);
  if (pickedIndex == -1) return;
  putBackHeldItem();
}

// The first row that recognises the held item puts it back. A burger or hot
// dog let go where it was picked up is recognised by none: it stays raised
// and the next touch drags it on.
void PlayArea::putBackHeldItem() {
  // The index is copied because the rows' lambdas use it while pickedIndex itself is reset.
  const int k = pickedIndex;
  // The home step runs before pickedIndex becomes -1, so a return method can still read which item
  // was held.
  auto putBack = [this](auto home) {
    tapSound();
    home();
    pickedIndex = -1;
  };

  // For items that exist once, 1 only means "held". It is also a valid slot index, so k == 1 could
  // equally be glass 1 or pan 1; the visible and raised tests decide which item it is.
  if (k == 1 && cabbageHeld->isVisible() && held::isRaised(cabbageHeld)) {
    return putBack([&] { putBackIngredient(cabbageHeld, cabbagePlate); });
  }
  if (k == 1 && tomatoHeld->isVisible() && held::isRaised(tomatoHeld)) {
    return putBack([&] { putBackIngredient(tomatoHeld, tomatoPlate); });
  }
  if (k == 1 && ketchupHeld->isVisible() && held::isRaised(ketchupHeld)) {
    return putBack([&] {
      putBackIngredient(ketchupHeld, ketchupBottle);
      // The bottle on the counter has to show again once the carried one is put back; the two
      // plates get no such step.
      ketchupBottle->setVisible(true);
    });
  }
  // The range test stands first so that && stops before an index outside the array is used.
  if (held::within(k, 3) && fullGlass[k]->isVisible() && held::isRaised(fullGlass[k])) {
    return putBack([&] { returnGlass(k); });
  }
  if (held::within(k, 3) && chipsPack[k]->isVisible() && held::isRaised(chipsPack[k])) {
    return putBack([&] { returnPortion(k); });
  }
  // Anything but kCooking passes, so cooked (254) and burnt (253) patties share this row and both
  // return to their pan.
  if (held::within(k, 4) && beefOnPan[k]->opacity() != states::kCooking && held::isRaised(beefOnPan[k]) &&
      draggingBurger == 1) {
    return putBack([&] {
      draggingBurger = -1;
      returnPattyToPan(k);
    });
  }
  // Only x is compared, and exactly: with dragOrigin.x at 300, a bun still at 300 fails the row
  // and stays held.
  if (held::within(k, 3) && burgerBun[k]->positionX() != dragOrigin.x && held::isRaised(burgerBun[k]) &&
      draggingBurger == 1) {
    return putBack([&] {
      draggingBurger = -1;
      putBackBurger(k);
    });
  }
  if (held::within(k, 4) && sausageOnPan[k]->opacity() != states::kCooking && held::isRaised(sausageOnPan[k]) &&
      draggingHotdog == 1) {
    return putBack([&] {
      draggingHotdog = -1;
      returnSausageToPan(k);
    });
  }
  if (held::within(k, 3) && hotdogBun[k]->positionX() != dragOrigin.x && held::isRaised(hotdogBun[k]) &&
      draggingHotdog == 1) {
    return putBack([&] {
      draggingHotdog = -1;
      putBackHotdog(k);
    });
  }
  if (held::within(k, 4) && beefInWarmer[k]->opacity() == states::kWarm && held::isRaised(beefInWarmer[k]) &&
      draggingWarm == 1) {
    return putBack([&] { putBackWarmFood(beefInWarmer[k], k); });
  }
  if (held::within(k, 4) && sausageInWarmer[k]->opacity() == states::kWarm && held::isRaised(sausageInWarmer[k]) &&
      draggingWarm == 1) {
    return putBack([&] { putBackWarmFood(sausageInWarmer[k], k); });
  }
  if (k == 1 && held::isRaised(machineBeef)) return putBack([&] { returnMachinePatty(); });
  if (k == 1 && held::isRaised(machineSausage)) return putBack([&] { returnMachineSausage(); });
  // A cupcake has its own index: k is just the held mark 1, while c says which of the eleven it
  // is.
  const int c = pickedCupcake;
  if (k == 1 && layout::storedFlag(keys::globleFlagCupcake) && layout::storedInt(keys::globleRemainCupcake) != 0 &&
      held::within(c, 11) && cupcake[c]->opacity() == states::kCupcakeOnStand && held::isRaised(cupcake[c])) {
    return putBack([&] { putBackCupcake(); });
  }
}

}  // namespace fryvale
