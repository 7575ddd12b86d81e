// The coins of completed orders: where they lie, what a tap on one pays, the
// score and the coin bar with its stars, and the count at the end of the level.
#include <algorithm>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/level_target.h"
#include "game/play/play_area.h"
#include "game/play/run_helpers.h"
#include "game/play/station_states.h"

namespace fryvale {

void PlayArea::buildSeatCoins() {
  for (int i = 0; i < 4; ++i) {
    seatCoinPos[i] = layout::windowPoint(places::kSeatCoin[i]);
    for (int j = 0; j < 2; ++j) {
      seatCoin[i][j] = engine::Sprite::create(engine::format("coin_%d.png", j + 1));
      seatCoin[i][j]->setPosition(seatCoinPos[i]);
      layout::standardScale(seatCoin[i][j]);
      seatCoin[i][j]->setOpacity(states::kCoinGone);
      addChild(seatCoin[i][j], 3);
    }
  }
}

void PlayArea::collectPayCoin(int seat, int coin) {
  runs::playSound("coin_add.mp3");
  payByRewardTable(orderSize[seat], finishPatience[seat]);
  updateScore();
  testStars();
  closeOrder(seat);
  flyCoinHome(seat, coin);
  sparkle->setPosition(seatCoin[seat][coin]->position());
  sparkle->resetSystem();
}

// The score is always the two sums, so a penalty taken off it alone lasts
// only until the next payout.
void PlayArea::updateScore() {
  levelScore = levelCoins + tipCoins;
  scoreLabel->setString(engine::format("%d", levelScore));
  scorePercent = static_cast<float>(levelScore) * 100 / static_cast<float>(whichLevel * 10 + 80);
  coinBar->setPercentage(std::clamp(scorePercent * 0.5f, 0.0f, 100.0f));
}

// Only after a payout by a coin. The first star pops at every payout above
// the target.
void PlayArea::testStars() {
  const float bar = coinBar->percentage();
  if (bar > 90 && starLit[2]->scaleX() == 0) layout::popAfter(starLit[2], 0.3f, fryvale::scaleX, fryvale::scaleY);
  if (bar > 70 && starLit[1]->scaleX() == 0) layout::popAfter(starLit[1], 0.3f, fryvale::scaleX, fryvale::scaleY);
  if (levelCoins + tipCoins > levelTarget()) {
    layout::popAfter(starLit[0], 0.3f, fryvale::scaleX, fryvale::scaleY);
  }
}

// The paid customer (z-order 0) leaves at the next tick.
void PlayArea::closeOrder(int s) {
  finishPatience[s] = 0;
  customer[s]->setLocalZOrder(0);
  orderSize[s] = 0;
  orderFilled[s] = 0;
  patienceBar[s]->setPercentage(0);
}

void PlayArea::flyCoinHome(int s, int c) {
  seatCoin[s][c]->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.3f), engine::MoveTo::create(0.5f, coinBarIcon->position()),
      engine::FadeOut::create(0.1f), engine::MoveTo::create(0, seatCoinPos[s])));
}

// At the end of the level: every coin still lying is paid as if tapped, and
// an order left part-served pays 3 per item served.
void PlayArea::funCoinCount() {
  for (int s = 0; s < 4; ++s) {
    for (int c = 0; c < 2; ++c) {
      // An order finished in this very tick has its coin fading in but not
      // yet opaque; it is paid as the coin it is about to be.
      const bool finishedUnpaid = finishPatience[s] != 0 && orderSize[s] != 0 && orderFilled[s] == orderSize[s];
      const bool fadingIn = finishedUnpaid && c == (finishPatience[s] > 60 ? 0 : 1);
      if (seatCoin[s][c]->opacity() != states::kCoinOnCounter && !fadingIn) continue;
      countServed();
      payByRewardTable(orderSize[s], finishPatience[s]);
      updateScore();
      testStars();
      closeOrder(s);
      flyCoinHome(s, c);
    }
    if (orderFilled[s] != 0) {
      countDeparture(s);
      levelCoins += 3 * orderFilled[s];
      updateScore();
      orderFilled[s] = 0;
    }
  }
}

}  // namespace fryvale
