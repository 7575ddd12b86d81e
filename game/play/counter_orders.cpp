// What a newly seated customer orders: the burger and hot-dog variants with
// their order codes, and the items by level and by what the kitchen owns.
//
// The order code rides on the icon's opacity (orders:: in station_states.h);
// the serving code compares the same values.
#include <cstdint>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/log.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/play/layout_helpers.h"
#include "game/play/play_area.h"
#include "game/play/station_states.h"

namespace fryvale {
namespace {

enum class Item { Burger, Hotdog, Cola, Fries };

// One row of an order table: it applies when the kitchen has what it needs
// and a fresh draw r has r mod modulus = 0; a modulus of 1 always applies.
struct OrderRow {
  bool needsHotdogs;
  bool needsFries;
  uint32_t modulus;
  int count;
  Item items[3];
};

constexpr Item B = Item::Burger, H = Item::Hotdog, C = Item::Cola, F = Item::Fries;

constexpr OrderRow kLevels0To4[] = {
    {false, false, 2, 2, {B, C}},
    {false, false, 2, 1, {B}},
    {false, false, 1, 1, {C}},
};

constexpr OrderRow kLevels5To9[] = {
    {true, false, 3, 2, {H, C}}, {true, false, 3, 2, {B, H}}, {false, false, 2, 2, {B, C}},
    {true, false, 2, 1, {H}},    {false, false, 2, 1, {B}},   {false, false, 1, 1, {C}},
};

constexpr OrderRow kLevels10To14[] = {
    {true, false, 4, 3, {B, H, C}}, {true, false, 3, 2, {H, C}}, {true, false, 3, 2, {B, H}},
    {false, false, 3, 2, {B, C}},   {false, false, 2, 1, {B}},   {false, false, 1, 1, {C}},
};

constexpr OrderRow kLevels15AndUp[] = {
    {false, true, 5, 3, {B, F, C}}, {true, true, 5, 3, {H, F, C}}, {true, true, 5, 3, {H, B, F}},
    {true, false, 4, 3, {B, H, C}}, {false, true, 4, 2, {B, F}},   {true, true, 4, 2, {H, F}},
    {false, true, 3, 2, {F, C}},    {true, false, 3, 2, {H, C}},   {true, false, 3, 2, {B, H}},
    {false, false, 3, 2, {B, C}},   {false, true, 3, 1, {F}},      {false, false, 2, 1, {B}},
    {true, false, 2, 1, {H}},       {false, false, 1, 1, {C}},
};

template <size_t N>
const OrderRow& chooseRow(const OrderRow (&rows)[N], bool hotdogs, bool fries) {
  auto& random = engine::Director::instance().random();
  for (const OrderRow& row : rows) {
    if (row.needsHotdogs && !hotdogs) continue;
    if (row.needsFries && !fries) continue;
    if (row.modulus == 1 || random.next() % row.modulus == 0) return row;
  }
  return rows[N - 1];
}

const OrderRow& chooseItems(int level, bool hotdogs, bool fries) {
  if (level <= 4) return chooseRow(kLevels0To4, hotdogs, fries);
  if (level <= 9) return chooseRow(kLevels5To9, hotdogs, fries);
  if (level <= 14) return chooseRow(kLevels10To14, hotdogs, fries);
  return chooseRow(kLevels15AndUp, hotdogs, fries);
}

// Burger variant 1..4 with its code; the first row whose tests pass and
// whose own draw matches wins.
struct BurgerVariant {
  int variant;
  int code;
};

BurgerVariant chooseBurger(int level) {
  auto& random = engine::Director::instance().random();
  const bool tomato = layout::storedFlag(keys::globleFlagTomatoo);
  const bool cabbage = layout::storedFlag(keys::globleFlagCabage);
  if (tomato && cabbage && level >= 16 && random.next() % 3 == 0) return {4, orders::kBoth};
  if (cabbage && level >= 8 && random.next() % 3 == 1) return {3, orders::kCabbage};
  if (tomato && level >= 11 && random.next() % 3 == 2) return {2, orders::kTomato};
  return {1, orders::kPlain};
}

}  // namespace

void PlayArea::placeNewOrder(int s) {
  auto& random = engine::Director::instance().random();
  orderSize[s] = 0;
  orderFilled[s] = 0;
  orderPopup[s]->runAction(engine::ScaleTo::create(0.5f, fryvale::scaleX, fryvale::scaleY));
  customerEmoji[s]->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.6f), engine::ScaleTo::create(0.1f, 1, 1)));

  // Both icons get a picture and a code with every order, ordered or not.
  const bool ketchup = layout::storedFlag(keys::globleFlagSos) && whichLevel >= 11 && random.next() % 2 == 0;
  hotdogIcon[s]->setPicture(engine::format("hotdog_pop_%d_%d.png", layout::storedInt(keys::globleHotdogUpgrade),
                                           ketchup ? 2 : 1));
  hotdogIcon[s]->setOpacity(ketchup ? orders::kKetchup : orders::kPlain);

  const BurgerVariant burger = chooseBurger(whichLevel);
  burgerIcon[s]->setPicture(
      engine::format("burger_pop_%d_%d.png", layout::storedInt(keys::globleBurgerUpgrade), burger.variant));
  burgerIcon[s]->setOpacity(burger.code);

  const bool hotdogs = layout::storedInt(keys::globleHotdogLock) > 0;
  const bool fries = layout::storedFlag(keys::globleFlagChips);
  const OrderRow& row = chooseItems(whichLevel, hotdogs, fries);
  const int* rowsY = row.count == 1 ? &orderY1 : row.count == 2 ? orderY2 : orderY3;
  for (int k = 0; k < row.count; ++k) {
    engine::Sprite* icon = nullptr;
    switch (row.items[k]) {
      case Item::Burger: icon = burgerIcon[s]; break;
      case Item::Hotdog: icon = hotdogIcon[s]; break;
      case Item::Cola: icon = cokeIcon[s]; break;
      case Item::Fries: icon = chipsIcon[s]; break;
    }
    icon->setPosition(orderItemPos[s][k].x, static_cast<float>(rowsY[k]) * fryvale::scaleY);
    popIn(icon);
  }
  orderSize[s] = row.count;

  // The cupcake keeps its own place at the top right of the bubble.
  if (layout::storedFlag(keys::globleFlagCupcake) && random.next() % 3 == 0) {
    ++orderSize[s];
    popIn(cupcakeIcon[s]);
  }
}

// Ends exactly at the standard scale, which the serving tests compare with.
void PlayArea::popIn(engine::Node* icon) {
  icon->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.6f), engine::ScaleTo::create(0.15f, 1.2f * fryvale::scaleX, 1.2f * fryvale::scaleY),
      engine::ScaleTo::create(0.1f, fryvale::scaleX, fryvale::scaleY)));
}

}  // namespace fryvale
