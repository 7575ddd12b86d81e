// Customers: who comes to the counter and the walk to the seats. The order
// tick (Timer) runs them once play has begun.
#include "engine/director.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"

namespace fryvale {

// The body of the order tick (seating, orders, patience, the clock) comes
// with the customers-and-orders work; until then it is scheduled and idle.
void PlayArea::Timer(float) {}

// A random permutation of the five looks; seats 0 to 3 use the first four.
void PlayArea::generateRandCust() {
  for (int i = 0; i < 5; ++i) {
    for (;;) {
      const int v = randrange(0, 4);
      bool taken = false;
      for (int j = 0; j < i; ++j) taken = taken || customerOrder[j] == v;
      if (!taken) {
        customerOrder[i] = v;
        break;
      }
    }
  }
}

// Unsigned remainder of a fresh 32-bit draw, as every random choice of the game.
int PlayArea::randrange(int a, int b) {
  const uint32_t r = engine::Director::instance().random().next();
  const uint32_t span = static_cast<uint32_t>(b - a + 1);
  return a + static_cast<int>(r % span);
}

// Customer i waits 2 + 6i s off screen, then walks 5 - i s to its seat,
// bobbing as it goes: seated at 7, 12, 17 and 22 s.
void PlayArea::sendCustomersIn() {
  for (int i = 0; i < 4; ++i) {
    const float walk = static_cast<float>(5 - i);
    customer[i]->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(2 + 6 * i)),
        engine::Spawn::create(engine::MoveTo::create(walk, seatPos[i]),
                              engine::JumpBy::create(walk, engine::Vec2(0, 0), 10, 5))));
  }
}

}  // namespace fryvale
