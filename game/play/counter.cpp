// The front of house: scenery, the customers with their mood faces and the
// walk to their seats, and the order bubbles with their patience bars. The
// order tick (Timer) runs them once play has begun.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/kitchen_places.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {

// --- set-up ----------------------------------------------------------------------

void PlayArea::buildBackground() {
  for (int i = 0; i < 3; ++i) {
    background[i] = engine::Sprite::create(engine::format("bg_%d.png", i + 1));
    layout::standardScale(background[i]);
    addChild(background[i], 0);
  }
  layout::place(background[0], 512, 560.64f);
  // The counter and the floor are drawn over the stations behind them.
  layout::place(background[1], 512, 248.54f);
  background[1]->setLocalZOrder(3);
  layout::place(background[2], 476.01f, 134.24f);
  background[2]->setLocalZOrder(4);
}

void PlayArea::fillOrderLayout() {
  for (int k = 0; k < 3; ++k) orderY3[k] = places::kOrderRowsOfThree[k];
  for (int k = 0; k < 2; ++k) orderY2[k] = places::kOrderRowsOfTwo[k];
  orderY1 = places::kOrderRowOfOne;
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 3; ++k) orderItemPos[i][k].x = fryvale::scaleX * places::kOrderItemX[i];
  }
}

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

// Everyone waits off the right edge until sendCustomersIn walks them to their seats.
void PlayArea::buildCustomers() {
  for (int i = 0; i < 4; ++i) {
    customer[i] = engine::Sprite::create(engine::format("character_%d.png", customerOrder[i] + 1));
    layout::place(customer[i], places::kCustomerWaiting);
    layout::standardScale(customer[i]);
    addChild(customer[i], 2);

    customerEmoji[i] = engine::Sprite::create("emoji_1.png");
    customerEmoji[i]->setPosition(places::kEmojiOnCustomer);
    customerEmoji[i]->setScale(0, 0);
    customer[i]->addChild(customerEmoji[i], 0);
  }
}

// Everything of a bubble starts at scale 0; the order tick scales it up.
void PlayArea::buildOrderBubbles() {
  const int burgerSet = layout::storedInt(keys::globleBurgerUpgrade);
  const int hotdogSet = layout::storedInt(keys::globleHotdogUpgrade);
  const int hotdogKind = layout::storedInt(keys::globleHotdog);
  const int colaSet = layout::storedInt(keys::globleSoda);
  const int friesSet = layout::storedInt(keys::globleChipsUpgrade);
  const int cupcakeSet = layout::storedInt(keys::globleCupcake);

  auto icon = [this](const std::string& picture, DesignPoint where) {
    auto* s = engine::Sprite::create(picture);
    layout::place(s, where);
    s->setScale(0, 0);
    addChild(s, 3);
    return s;
  };

  for (int i = 0; i < 4; ++i) {
    engine::log("Demo_1 : %d", layout::storedInt(keys::globleBurgerUpgrade));

    orderPopup[i] = engine::Sprite::create("thinking_popup.png");
    layout::place(orderPopup[i], places::kOrderBubble[i]);
    orderPopup[i]->setAnchorPoint({1, 0.2f});
    orderPopup[i]->setScale(0, 0);
    addChild(orderPopup[i], 3);

    patienceBarBack[i] = engine::Sprite::create("pop_progressbar_back.png");
    patienceBarBack[i]->setPosition(places::kPatienceBarInBubble);
    orderPopup[i]->addChild(patienceBarBack[i], 0);

    // Fills from the bottom.
    patienceBar[i] = engine::BarIndicator::create(engine::Sprite::create("pop_progressbar_up.png"));
    patienceBar[i]->setKind(engine::BarIndicator::Kind::Bar);
    patienceBar[i]->setMidpoint({0, 0});
    patienceBar[i]->setBarChangeRate({0, 1});
    patienceBar[i]->setPercentage(100);
    patienceBar[i]->setPosition(places::kPatienceBarInBubble);
    orderPopup[i]->addChild(patienceBar[i], 3);

    // The icons belong to the play area, not to the bubble.
    burgerIcon[i] = icon(engine::format("burger_pop_%d_%d.png", burgerSet, 1), places::kBurgerIcon[i]);
    hotdogIcon[i] = icon(engine::format("hotdog_pop_%d_%d.png", hotdogSet, hotdogKind), places::kHotdogIcon[i]);
    cokeIcon[i] = icon(engine::format("coke_glass_pop_%d.png", colaSet), places::kCokeIcon[i]);
    chipsIcon[i] = icon(engine::format("chips_pop_%d.png", friesSet), places::kChipsIcon[i]);
    cupcakeIcon[i] = icon(engine::format("cup_cake_%d.png", cupcakeSet), places::kCupcakeIcon[i]);
  }
}

// --- play --------------------------------------------------------------------------

namespace {

// Seconds of the walk out and of the walk back in, by seat: the further
// right the seat, the longer the way out and the shorter the way in.
constexpr float kWalkOutSeconds[4] = {2, 4, 6, 8};
constexpr float kWalkInSeconds[4] = {6, 4, 2, 0};

// A walk to a point with the customers' bob: ten points high, five hops.
engine::Action* walkTo(float seconds, engine::Vec2 to) {
  return engine::Spawn::create(engine::MoveTo::create(seconds, to),
                               engine::JumpBy::create(seconds, engine::Vec2(0, 0), 10, 5));
}

}  // namespace

// Customer i waits 2 + 6i s off screen, then walks 5 - i s to its seat,
// bobbing as it goes: seated at 7, 12, 17 and 22 s.
void PlayArea::sendCustomersIn() {
  for (int i = 0; i < 4; ++i) {
    customer[i]->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(2 + 6 * i)),
                                                    walkTo(static_cast<float>(5 - i), seatPos[i])));
  }
}

// Once a second from 5 s on. Only a customer standing exactly on its seat
// (the walk in ends there bit for bit) orders, loses patience or leaves.
void PlayArea::Timer(float) {
  for (int s = 0; s < 4; ++s) {
    if (customer[s]->positionX() != seatPos[s].x) continue;
    engine::Director::instance().textureCache().removeUnusedTextures();
    if (patienceBar[s]->percentage() == 100) placeNewOrder(s);
    showMood(s);
    patienceBar[s]->setPercentage(patienceBar[s]->percentage() - 4);
    if (patienceBar[s]->percentage() <= 0 && seatCoin[s][0]->opacity() != states::kCoinOnCounter &&
        seatCoin[s][1]->opacity() != states::kCoinOnCounter) {
      sendCustomerAway(s);
    }
    noticeCompletedOrder(s);
  }
  tickClock();
}

// The face goes by the patience before this tick's loss.
void PlayArea::showMood(int s) {
  const float p = patienceBar[s]->percentage();
  int face = 5;
  if (p >= 80) {
    face = 1;
  } else if (p >= 60) {
    face = 2;
  } else if (p >= 40) {
    face = 3;
  } else if (p >= 20) {
    face = 4;
  }
  customerEmoji[s]->setPicture(engine::format("emoji_%d.png", face));
}

// Patience ran out with no coin on the counter: a paid customer (z-order 0)
// counts as served, anyone else as lost. The next one sits down after the
// walk out, a wait of 5 to 10 s and the walk in.
void PlayArea::sendCustomerAway(int s) {
  customerLeaving[s] = 1;
  hideOrder(s);
  countDeparture(s);

  static constexpr void (PlayArea::*kOffScreen[4])() = {&PlayArea::charZOrder01, &PlayArea::charZOrder11,
                                                        &PlayArea::charZOrder21, &PlayArea::charZOrder31};
  static constexpr void (PlayArea::*kBackAtSeat[4])() = {&PlayArea::charZOrder02, &PlayArea::charZOrder12,
                                                         &PlayArea::charZOrder22, &PlayArea::charZOrder32};
  const auto offScreen = kOffScreen[s];
  const auto backAtSeat = kBackAtSeat[s];
  customer[s]->runAction(engine::Sequence::create(
      walkTo(kWalkOutSeconds[s], layout::windowPoint(places::kCustomerGone)),
      engine::CallFunc::create([this, offScreen] { (this->*offScreen)(); }),
      engine::DelayTime::create(static_cast<float>(randrange(5, 10))),
      engine::MoveTo::create(0, layout::windowPoint(places::kCustomerWaiting)), walkTo(kWalkInSeconds[s], seatPos[s]),
      engine::CallFunc::create([this, backAtSeat] { (this->*backAtSeat)(); })));

  // An order left part-served pays for every item ordered, at the patience
  // of an unfinished order: no tips.
  if (orderFilled[s] != 0) {
    payByRewardTable(orderSize[s], finishPatience[s]);
    updateScore();
    finishPatience[s] = 0;
    orderFilled[s] = 0;
  }
  // The walk has only been started: the next customer orders on arrival.
  if (customer[s]->positionX() == seatPos[s].x) patienceBar[s]->setPercentage(100);
}

// The last item was served since the previous tick: keep the patience it was
// served at and put the fast (above 60) or the slow coin on the counter.
void PlayArea::noticeCompletedOrder(int s) {
  if (orderFilled[s] != orderSize[s] || orderSize[s] == 0 || finishPatience[s] != 0) return;
  finishPatience[s] = patienceBar[s]->percentage();
  if (customer[s]->localZOrder() != 0 && seatCoin[s][0]->opacity() == states::kCoinGone &&
      seatCoin[s][1]->opacity() == states::kCoinGone) {
    engine::Sprite* coin = seatCoin[s][finishPatience[s] > 60 ? 0 : 1];
    coin->setPosition(seatCoinPos[s]);
    coin->runAction(engine::FadeIn::create(0.1f));
  }
  hideOrder(s);
}

// Whoever has paid (z-order 0) was served; anyone else is lost and turns to
// z-order 0 for the walk out.
void PlayArea::countDeparture(int s) {
  if (customer[s]->localZOrder() == 0) {
    countServed();
  } else {
    ++lostCustomers;
    customer[s]->setLocalZOrder(0);
  }
}

void PlayArea::countServed() {
  ++servedCustomers;
  servedLabel->setString(engine::format("%d", servedCustomers));
}

void PlayArea::hideOrder(int s) {
  for (engine::Node* n : {static_cast<engine::Node*>(orderPopup[s]), static_cast<engine::Node*>(burgerIcon[s]),
                          static_cast<engine::Node*>(hotdogIcon[s]), static_cast<engine::Node*>(cokeIcon[s]),
                          static_cast<engine::Node*>(chipsIcon[s]), static_cast<engine::Node*>(cupcakeIcon[s]),
                          static_cast<engine::Node*>(customerEmoji[s])}) {
    n->setScale(0, 0);
  }
}

// The level clock, after the seats. At 0 the level closes: what lies on the
// counter is paid, touches stop and the result follows 2 s later.
void PlayArea::tickClock() {
  timeLeft -= 1;
  timePercent -= timeStep;
  timeBar->setPercentage(timePercent);
  timeArrow->setPositionX(
      static_cast<float>(static_cast<double>(timeArrow->positionX()) -
                         static_cast<double>(fryvale::scaleX) * (static_cast<double>(timeStep) * 1.3)));
  secondsLeft = static_cast<int>(timeLeft);
  timeLabel->setString(engine::format("%02d", secondsLeft));
  if (timeLeft > 0) return;

  timeBar->setPercentage(0);
  timeArrow->setPositionX(336 * fryvale::scaleX);
  unschedule(&PlayArea::Timer);
  funCoinCount();
  setTouchSwitch(false);
  scheduleOnce(&PlayArea::LevelCompleted, 2.0f);
}

void PlayArea::raiseCustomer(int s, int from, int to) {
  if (customerLeaving[s] == 1 && customer[s]->localZOrder() == from) customer[s]->setLocalZOrder(to);
}

void PlayArea::charZOrder01() { raiseCustomer(0, 0, 1); }
void PlayArea::charZOrder02() { raiseCustomer(0, 1, 2); }
void PlayArea::charZOrder11() { raiseCustomer(1, 0, 1); }
void PlayArea::charZOrder12() { raiseCustomer(1, 1, 2); }
void PlayArea::charZOrder21() { raiseCustomer(2, 0, 1); }
void PlayArea::charZOrder22() { raiseCustomer(2, 1, 2); }
void PlayArea::charZOrder31() { raiseCustomer(3, 0, 1); }
void PlayArea::charZOrder32() { raiseCustomer(3, 1, 2); }

// Coins and tips per ordered item by the patience the order was finished at.
void PlayArea::payByRewardTable(int items, float patience) {
  int coins = 3;
  int tip = 0;
  if (patience > 70) {
    coins = 10;
    tip = 3;
  } else if (patience > 50) {
    coins = 7;
    tip = 2;
  } else if (patience > 30) {
    coins = 5;
  }
  levelCoins += items * coins;
  tipCoins += items * tip;
}

}  // namespace fryvale
