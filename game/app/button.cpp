/*
 * Converts touches into layer coordinates, tests them against a button's box and builds the
 * squeeze that pressButton() starts.
 */
#include "game/app/button.h"

#include "engine/action.h"
#include "engine/director.h"

namespace fryvale {

engine::Vec2 touchInLayer(const engine::Layer& layer, const engine::Touch& touch) {
  return layer.convertToNodeSpace(engine::Director::instance().convertToGL(touch.locationInView()));
}

bool buttonHit(const engine::Node* button, engine::Vec2 pointInLayer) {
  return button != nullptr && button->boundingBox().containsPoint(pointInLayer);
}

engine::Action* buttonPress(float scaleX, float scaleY) {
  // Ends on exactly the scale passed in, so pass the button's resting scale: with 1.2 it shrinks
  // to 1.08, then settles at 1.2.
  return engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f * scaleX, 0.9f * scaleY),
                                  engine::ScaleTo::create(0.2f, scaleX, scaleY));
}

void pressButton(engine::Node* button, float scaleX, float scaleY) { button->runAction(buttonPress(scaleX, scaleY)); }

}  // namespace fryvale
