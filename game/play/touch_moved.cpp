// What a finger does while it moves over the kitchen: the held item follows
// it, and as soon as it overlaps a target that takes it, it is dropped there.
#include "engine/director.h"
#include "game/app/globals.h"
#include "game/play/held_item.h"
#include "game/play/hint_hand.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

// The drag point lies a little above the fingertip, so the item stays in view.
void PlayArea::onTouchMoved(engine::Touch* touch) {
  if (hintHand != nullptr) hintHand->touched();
  engine::Vec2 view = touch->locationInView();
  // View y grows downwards, so subtracting lifts the point, and it must happen before convertToGL
  // changes the coordinates. With scaleY 1.5, a finger at 400 gives 370.
  view.y -= 20 * fryvale::scaleY;
  touchPoint = convertToNodeSpace(engine::Director::instance().convertToGL(view));
  if (pickedIndex == -1) return;
  dragHeldItem();
}

// The first row that recognises the held item moves it and tries its drops.
void PlayArea::dragHeldItem() {
  const int k = pickedIndex;
  const int c = pickedCupcake;
  // The item moves first, so that the drop tests its overlap at the new place and not at that of
  // the previous move.
  auto drag = [this](engine::Node* item, auto drop) {
    follow(item);
    drop();
  };

  // Rows are told apart by state and by being raised, so the order matters only if two items
  // sharing an index were raised together.
  if (held::within(k, 3) && fullGlass[k]->isVisible() && held::isRaised(fullGlass[k])) {
    return drag(fullGlass[k], [&] { dropGlass(k); });
  }
  if (held::within(k, 3) && chipsPack[k]->isVisible() && held::isRaised(chipsPack[k])) {
    return drag(chipsPack[k], [&] { dropPortion(k); });
  }
  // Cooked and burnt food need separate rows because their drops differ: 254 leads to
  // dropCookedPatty, 253 to binBurntPatty. Food at 255 is still cooking and matches neither, so it
  // does not follow the finger.
  if (held::within(k, 4) && beefOnPan[k]->opacity() == states::kCooked && held::isRaised(beefOnPan[k]) &&
      draggingBurger == 1) {
    return drag(beefOnPan[k], [&] { dropCookedPatty(k); });
  }
  if (held::within(k, 4) && beefOnPan[k]->opacity() == states::kBurnt && held::isRaised(beefOnPan[k]) &&
      draggingBurger == 1) {
    return drag(beefOnPan[k], [&] { binBurntPatty(k); });
  }
  // The patty's opacity is tested, not the bun's, because the bun's holds the order code (251 to
  // 255). A bun without a patty therefore cannot be dragged. There is no test against dragOrigin,
  // so a burger left raised follows the next move.
  if (held::within(k, 3) && burgerBeef[k]->opacity() == states::kPartPresent && held::isRaised(burgerBun[k]) &&
      draggingBurger == 1) {
    return drag(burgerBun[k], [&] { dropBurger(k); });
  }
  if (held::within(k, 4) && sausageOnPan[k]->opacity() == states::kCooked && held::isRaised(sausageOnPan[k]) &&
      draggingHotdog == 1) {
    return drag(sausageOnPan[k], [&] { dropCookedSausage(k); });
  }
  if (held::within(k, 4) && sausageOnPan[k]->opacity() == states::kBurnt && held::isRaised(sausageOnPan[k]) &&
      draggingHotdog == 1) {
    return drag(sausageOnPan[k], [&] { binBurntSausage(k); });
  }
  // As with the burger, the filling shows that the hot dog can be dragged, while the bun is what
  // moves.
  if (held::within(k, 3) && hotdogSausage[k]->opacity() == states::kPartPresent && held::isRaised(hotdogBun[k]) &&
      draggingHotdog == 1) {
    return drag(hotdogBun[k], [&] { dropHotdog(k); });
  }
  if (k == 1 && cabbageHeld->isVisible() && held::isRaised(cabbageHeld)) {
    return drag(cabbageHeld, [&] { dropCabbage(); });
  }
  if (k == 1 && tomatoHeld->isVisible() && held::isRaised(tomatoHeld)) return drag(tomatoHeld, [&] { dropTomato(); });
  if (k == 1 && ketchupHeld->isVisible() && held::isRaised(ketchupHeld)) {
    return drag(ketchupHeld, [&] { dropKetchup(); });
  }
  if (held::within(k, 4) && beefInWarmer[k]->opacity() == states::kWarm && held::isRaised(beefInWarmer[k]) &&
      draggingWarm == 1) {
    return drag(beefInWarmer[k], [&] { dropWarmPatty(k); });
  }
  if (held::within(k, 4) && sausageInWarmer[k]->opacity() == states::kWarm && held::isRaised(sausageInWarmer[k]) &&
      draggingWarm == 1) {
    return drag(sausageInWarmer[k], [&] { dropWarmSausage(k); });
  }
  // Both indexes take part: for the third cupcake k is 1 and c is 2.
  if (k == 1 && held::within(c, 11) && cupcake[c]->opacity() == states::kCupcakeOnStand && held::isRaised(cupcake[c])) {
    return drag(cupcake[c], [&] { dropCupcake(c); });
  }
  // Machine food is tried only while no cupcake is picked. The caller has already ruled out a
  // pickedIndex of -1.
  if (c == -1 && held::isRaised(machineBeef)) return drag(machineBeef, [&] { dropMachinePatty(); });
  if (c == -1 && held::isRaised(machineSausage)) return drag(machineSausage, [&] { dropMachineSausage(); });
}

// touchPoint is in this layer's space, so the item must be a direct child of the layer; under
// another parent it would land elsewhere.
void PlayArea::follow(engine::Node* item) { item->setPosition(touchPoint); }

}  // namespace fryvale
