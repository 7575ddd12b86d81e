// Stand-ins for routines that other work brings (the coins, pause and the
// tap sound), so the touch code links until then.
// This file goes once they are here.
#include "game/play/play_area.h"

namespace fryvale {

void PlayArea::collectPayCoin(int, int) {}
void PlayArea::pressPauseButton() {}
void PlayArea::tapSound() {}

}  // namespace fryvale
