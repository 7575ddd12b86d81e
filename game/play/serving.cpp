// What every drop shares: the overlap test, serving at a seat, a correct
// drop onto a bun or a warmer slot, and throwing food away.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"

namespace fryvale {

bool PlayArea::overlaps(const engine::Node* dragged, const engine::Node* target) const {
  return dragged->boundingBox().intersectsRect(target->boundingBox());
}

// Cola, fries and cupcakes have no variants: any customer whose icon has
// finished popping in (its scale exactly the standard one) takes them.
int PlayArea::seatReadyFor(const engine::Node* item, engine::Sprite* const (&icons)[4]) const {
  for (int s = 0; s < 4; ++s) {
    if (overlaps(item, icons[s]) && icons[s]->scaleX() == fryvale::scaleX) return s;
  }
  return -1;
}

// The icon may still be popping in; its scale actions are stopped first, or
// it would grow back and could be served a second time.
void PlayArea::serveAt(int seat, engine::Node* icon) {
  if (patienceBar[seat]->percentage() < 85) patienceBar[seat]->setPercentage(patienceBar[seat]->percentage() + 10);
  runs::playSound("served.mp3");
  sparkle->setPosition(icon->position());
  sparkle->resetSystem();
  orderFilled[seat] += 1;
  icon->stopAllActions();
  icon->setScale(0, 0);
}

void PlayArea::correctDrop(const engine::Node* target) {
  runs::playSound("Correct_tap.wav");
  sparkle->setPosition(target->position());
  sparkle->resetSystem();
}

// Only the score shown drops: the coins earned stay, so the next payout,
// which adds the score up again from them, takes the penalty back.
void PlayArea::throwAway(int penalty) {
  runs::playSound("garbage.mp3");
  sparkle->setPosition(binTarget->position());
  sparkle->resetSystem();
  levelScore -= penalty;
  if (levelScore <= 0) levelScore = 0;
  scoreLabel->setString(engine::format("%d", levelScore));
}

}  // namespace fryvale
