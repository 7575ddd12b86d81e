// What a finger does while it moves over the kitchen: the drag.
#include "engine/director.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"

namespace fryvale {

// Only the drag point is kept so far (a little above the fingertip, so the
// item stays visible); moving the held item and the drop rules come with the
// serving work.
void PlayArea::onTouchMoved(engine::Touch* touch) {
  engine::Vec2 view = touch->locationInView();
  view.y -= 20 * fryvale::scaleY;
  touchPoint = convertToNodeSpace(engine::Director::instance().convertToGL(view));
}

}  // namespace fryvale
