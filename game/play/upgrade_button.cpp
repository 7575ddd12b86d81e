// The play area's upgrade button: to the shop, which comes back to a new
// play area of this level.
#include "engine/director.h"
#include "game/app/button_press.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace fryvale {

bool PlayArea::tapUpgradeButton() {
  if (!upgradeButton->boundingBox().containsPoint(touchPoint)) return false;
  setTouchSwitch(false);
  clickedSound();
  upgradeButton->runAction(buttonPress(fryvale::scaleX, fryvale::scaleY));
  globleKitchen = 0;
  engine::Director::instance().replaceScene(KitchenUpgrade::scene(), 1.0f);
  return true;
}

}  // namespace fryvale
