#pragma once
// Screen buttons are plain sprites: hit-tested in their layer's space and
// squeezed when pressed. The tap sound is playClickedSound().
#include "engine/action.h"
#include "engine/events.h"
#include "engine/layer.h"
#include "engine/node.h"

namespace fryvale {

// Where a touch lies in the layer's space, the space of its top-level sprites.
engine::Vec2 touchInLayer(const engine::Layer& layer, const engine::Touch& touch);

// A sprite of zero width or height (parked by scale 0) is never hit.
bool buttonHit(const engine::Node* button, engine::Vec2 pointInLayer);

// Down to 0.9 of the given scale in 0.2 s and back in 0.2 s: the action, for
// buttons whose press runs inside a longer sequence.
engine::Action* buttonPress(float scaleX, float scaleY);

// Runs the press on the button.
void pressButton(engine::Node* button, float scaleX, float scaleY);

}  // namespace fryvale
