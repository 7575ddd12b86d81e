// The play area's upgrade button: to the shop, which comes back to a new
// play area of this level.
#include "game/app/button.h"
#include "game/app/globals.h"
#include "game/app/screen_door.h"
#include "game/play/play_area.h"

namespace fryvale {

bool PlayArea::tapUpgradeButton() {
  if (!buttonHit(upgradeButton, touchPoint)) return false;
  setTouchSwitch(false);
  clickedSound();
  pressButton(upgradeButton, fryvale::scaleX, fryvale::scaleY);
  globleKitchen = 0;
  showKitchenUpgrade(1.0f);
  return true;
}

}  // namespace fryvale
