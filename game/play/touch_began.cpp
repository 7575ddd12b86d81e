// What a finger does when it touches the kitchen.
#include "engine/director.h"
#include "game/app/button.h"
#include "game/play/play_area.h"

namespace fryvale {

// Only the touch point is kept so far; the hit tests (buttons, trays, taking
// food) come with the pick-up work. Every touch is claimed, so the moves and
// the end of it reach this layer as well.
bool PlayArea::onTouchBegan(engine::Touch* touch) {
  touchPoint = touchInLayer(*this, *touch);
  if (tapUpgradeButton()) return true;
  return true;
}

}  // namespace fryvale
