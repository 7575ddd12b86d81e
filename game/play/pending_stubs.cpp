// Stand-ins for routines that other work brings (the shop's upgrade button,
// the coins, pause and the tap sound), so the touch code links until then.
// This file goes once they are here.
#include "game/play/play_area.h"

namespace fryvale {

bool PlayArea::tapUpgradeButton() { return false; }
void PlayArea::collectPayCoin(int, int) {}
void PlayArea::pressPauseButton() {}
void PlayArea::tapSound() {}

}  // namespace fryvale
