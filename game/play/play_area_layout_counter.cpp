// The front of house: scenery, the customers with their mood faces, their
// order bubbles and the coins that appear at the seats.
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"

namespace fryvale {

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

// Everyone waits off the right edge until sendCustomersIn walks them to their seats.
void PlayArea::buildCustomers() {
  for (int i = 0; i < 4; ++i) {
    customer[i] = engine::Sprite::create(engine::format("character_%d.png", customerOrder[i] + 1));
    layout::place(customer[i], 1124, 500);
    layout::standardScale(customer[i]);
    addChild(customer[i], 2);

    customerEmoji[i] = engine::Sprite::create("emoji_1.png");
    customerEmoji[i]->setPosition(65, 295);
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

  auto icon = [this](const std::string& picture, float x, float y) {
    auto* s = engine::Sprite::create(picture);
    layout::place(s, x, y);
    s->setScale(0, 0);
    addChild(s, 3);
    return s;
  };

  for (int i = 0; i < 4; ++i) {
    engine::log("Demo_1 : %d", layout::storedInt(keys::globleBurgerUpgrade));
    const float dx = 250.0f * i;

    orderPopup[i] = engine::Sprite::create("thinking_popup.png");
    layout::place(orderPopup[i], 145 + dx, 544);
    orderPopup[i]->setAnchorPoint({1, 0.2f});
    orderPopup[i]->setScale(0, 0);
    addChild(orderPopup[i], 3);

    patienceBarBack[i] = engine::Sprite::create("pop_progressbar_back.png");
    patienceBarBack[i]->setPosition(97, 90);
    orderPopup[i]->addChild(patienceBarBack[i], 0);

    // Fills from the bottom.
    patienceBar[i] = engine::BarIndicator::create(engine::Sprite::create("pop_progressbar_up.png"));
    patienceBar[i]->setKind(engine::BarIndicator::Kind::Bar);
    patienceBar[i]->setMidpoint({0, 0});
    patienceBar[i]->setBarChangeRate({0, 1});
    patienceBar[i]->setPercentage(100);
    patienceBar[i]->setPosition(97, 90);
    orderPopup[i]->addChild(patienceBar[i], 3);

    // The icons belong to the play area, not to the bubble.
    burgerIcon[i] = icon(engine::format("burger_pop_%d_%d.png", burgerSet, 1), 55 + dx, 665);
    hotdogIcon[i] = icon(engine::format("hotdog_pop_%d_%d.png", hotdogSet, hotdogKind), 58 + dx, 605);
    cokeIcon[i] = icon(engine::format("coke_glass_pop_%d.png", colaSet), 55 + dx, 545);
    chipsIcon[i] = icon(engine::format("chips_pop_%d.png", friesSet), 55 + dx, 485);
    cupcakeIcon[i] = icon(engine::format("cup_cake_%d.png", cupcakeSet), 140 + dx, 680);
  }
}

void PlayArea::buildSeatCoins() {
  for (int i = 0; i < 4; ++i) {
    seatCoinPos[i] = designPoint(255.0f + 240.0f * i, 490);
    for (int j = 0; j < 2; ++j) {
      seatCoin[i][j] = engine::Sprite::create(engine::format("coin_%d.png", j + 1));
      seatCoin[i][j]->setPosition(seatCoinPos[i]);
      layout::standardScale(seatCoin[i][j]);
      seatCoin[i][j]->setOpacity(0);
      addChild(seatCoin[i][j], 3);
    }
  }
}

}  // namespace fryvale
