// What a finger does when it touches the kitchen: one fixed list of targets,
// tried in order; the first that applies acts and ends the handling. The
// tries themselves live beside their stations (the *_hands.cpp files).
#include "game/app/button.h"
#include "game/play/hint_hand.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

// Every touch is claimed, so that its moves and its end reach this layer too.
bool PlayArea::onTouchBegan(engine::Touch* touch) {
  if (hintHand != nullptr) hintHand->touched();
  touchPoint = touchInLayer(*this, *touch);
  tapTouchedTarget();
  return true;
}

void PlayArea::tapTouchedTarget() {
  if (tapUpgradeButton()) return;
  if (tapPauseButton()) return;
  if (tapRefillButton()) return;
  // A running fryer lets the touch through to the trays below it.
  if (tapFryerBasket()) return;

  // A tray that was hit but has no free place skips the condiments.
  const TrayTap tray = tapTrays();
  if (tray == TrayTap::Used) return;
  if (tray == TrayTap::Missed) {
    if (takeCabbage()) return;
    if (takeTomato()) return;
    if (takeKetchup()) return;
  }

  if (pickUpGlass()) return;
  if (pickUpPortion()) return;
  if (pickUpPattyFromPan()) return;
  if (pickUpBurger()) return;
  if (pickUpSausageFromPan()) return;
  if (pickUpHotdog()) return;
  if (pickUpWarmPatty()) return;
  if (pickUpWarmSausage()) return;
  if (pickUpCupcake()) return;
  // Coins do not look at what is held.
  if (collectTappedCoin()) return;
  if (pickUpMachinePatty()) return;
  pickUpMachineSausage();
}

// Only the first tray hit counts.
PlayArea::TrayTap PlayArea::tapTrays() {
  auto used = [](bool placed) { return placed ? TrayTap::Used : TrayTap::NothingFree; };
  if (buttonHit(bunTray, touchPoint)) return used(putBunInFreeBurgerSlot());
  if (buttonHit(beefTray, touchPoint)) return used(putPattyOnFreePan());
  if (buttonHit(hotdogBunTray, touchPoint)) return used(putBunInFreeHotdogSlot());
  if (buttonHit(sausageTray, touchPoint)) return used(putSausageOnFreePan());
  return TrayTap::Missed;
}

bool PlayArea::tapPauseButton() {
  if (!buttonHit(pauseButton, touchPoint)) return false;
  pressPauseButton();
  return true;
}

bool PlayArea::collectTappedCoin() {
  for (int s = 0; s < 4; ++s) {
    for (int c = 0; c < 2; ++c) {
      if (buttonHit(seatCoin[s][c], touchPoint) && seatCoin[s][c]->opacity() == states::kCoinOnCounter) {
        collectPayCoin(s, c);
        return true;
      }
    }
  }
  return false;
}

}  // namespace fryvale
