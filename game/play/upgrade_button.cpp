// The play area's upgrade button: to the shop, which comes back to a new
// play area of this level.
#include "engine/director.h"
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace fryvale {

bool PlayArea::tapUpgradeButton() {
  if (!buttonHit(upgradeButton, touchPoint)) return false;
  setTouchSwitch(false);
  clickedSound();
  pressButton(upgradeButton, fryvale::scaleX, fryvale::scaleY);
  globleKitchen = 0;
  engine::Director::instance().replaceScene(KitchenUpgrade::scene(), 1.0f);
  return true;
}

}  // namespace fryvale
