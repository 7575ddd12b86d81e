#pragma once
// A particle, and moving every particle of an effect on by one step: the
// loop each live effect runs every frame.
#include <vector>

#include "engine/math.h"

namespace engine {

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float size = 0, sizeDelta = 0;
  float color[4] = {1, 1, 1, 1};
  float colorDelta[4] = {0, 0, 0, 0};
  float rotation = 0, rotationDelta = 0;
  float life = 0;
};

// Each particle's life runs down by dt; its velocity takes the step's fall
// (gravity times dt) and then moves it; size (never below 0), colour (each
// channel kept in 0..1) and spin change at their rates. Particles whose life
// has run out are dropped, the others keeping their order.
void moveParticlesOn(std::vector<Particle>& particles, Vec2 fall, float dt);

}  // namespace engine
