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

// The body of the order tick (seating, orders, patience, the clock) comes
// with the customers-and-orders work; until then it is scheduled and idle.
void PlayArea::Timer(float) {}

}  // namespace fryvale
