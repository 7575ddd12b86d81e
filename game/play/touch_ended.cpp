// What happens when the finger lifts.
#include "engine/director.h"
#include "game/play/play_area.h"

namespace fryvale {

// Only the touch point is kept so far; putting a dropped item back comes with
// the release work.
void PlayArea::onTouchEnded(engine::Touch* touch) {
  touchPoint = convertToNodeSpace(engine::Director::instance().convertToGL(touch->locationInView()));
}

}  // namespace fryvale
