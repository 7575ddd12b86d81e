// The cook's hands at the cupcake stand: refilling the empty stand for 100
// coins, taking a cupcake, serving it (which uses up the stock kept in the
// save store) and putting it back where it was taken.
#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/int_range.h"
#include "game/app/save_keys.h"
#include "game/play/held_item.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

namespace {

constexpr int kRefillPrice = 100;
constexpr int kFullStand = 11;

}  // namespace

// The button goes away on any tap, refill or not, for the rest of the level.
// Coins and stock are written together, so no crash can take the coins and
// leave the stand empty.
bool PlayArea::tapRefillButton() {
  if (!buttonHit(refillButton, touchPoint)) return false;
  clickedSound();
  layout::park(refillButton);

  auto& store = engine::Director::instance().store();
  const int coins = store.getInt(keys::globleCoin);
  if (store.getInt(keys::globleRemainCupcake) != 0 || coins < kRefillPrice) return true;
  store.setInt(keys::globleCoin, coins - kRefillPrice);
  store.setInt(keys::globleRemainCupcake, kFullStand);
  store.flush();
  cupcakeTray->setOpacity(states::kCupcakeOnStand);
  for (auto* c : cupcake) c->setOpacity(states::kCupcakeOnStand);
  sparkle->setPosition(cupcakeTray->position());
  sparkle->resetSystem();
  return true;
}

bool PlayArea::pickUpCupcake() {
  for (int k = 0; k < kFullStand; ++k) {
    if (buttonHit(cupcake[k], touchPoint) && cupcake[k]->opacity() == states::kCupcakeOnStand && pickedIndex == -1 &&
        pickedCupcake == -1) {
      clickedSound();
      pickedCupcake = k;
      pickedIndex = 1;
      held::raise(cupcake[k]);
      dragOrigin = cupcake[k]->position();
      return true;
    }
  }
  return false;
}

// The last cupcake served empties the stand and brings the refill button.
void PlayArea::dropCupcake(int c) {
  const int s = seatReadyFor(cupcake[c], cupcakeIcon);
  if (s == -1) return;
  serveAt(s, cupcakeIcon[s]);
  auto& store = engine::Director::instance().store();
  const int left = saturatingAdd(store.getInt(keys::globleRemainCupcake), -1);
  store.setInt(keys::globleRemainCupcake, left);
  store.flush();
  if (left == 0) {
    cupcakeTray->setOpacity(states::kCupcakeGone);
    layout::place(refillButton, places::kCupcakeTray);
  }
  cupcake[c]->setOpacity(states::kCupcakeGone);
  cupcake[c]->setLocalZOrder(3);
  cupcake[c]->setPosition(dragOrigin);
  endDrag();
  pickedCupcake = -1;
}

void PlayArea::putBackCupcake() {
  cupcake[pickedCupcake]->setLocalZOrder(3);
  cupcake[pickedCupcake]->setPosition(dragOrigin);
  pickedCupcake = -1;
}

}  // namespace fryvale
