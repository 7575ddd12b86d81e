// The advice on kitchens laid out by hand: what a competent player does first.
#include "game/play/advisor.h"

#include <gtest/gtest.h>

namespace fryvale::advisor {
namespace {

using engine::Vec2;

// A level-1 kitchen with touches on, one burger slot, one pan, one glass,
// nobody at the counter and nothing prepared.
KitchenView emptyKitchen() {
  KitchenView k;
  k.valid = true;
  k.touchOn = true;
  k.bunTray = {393, 141};
  k.beefTray = {783, 126};
  k.bin = {45, 151};
  k.tomatoPlate = {635, 250};
  k.cabbagePlate = {623, 327};
  k.refillButton = {476, 59};
  for (int s = 0; s < 4; ++s) {
    Seat& seat = k.seats[s];
    seat.index = s;
    seat.patience = 100;
    // Icons are 250 apart and coins 240, so seat 2 has its burger icon at x = 563 and its coins at
    // x = 735. Tests recognise the chosen seat by these points. Both coins of a seat share one
    // point, so a gesture tells the seat but not which coin.
    float x = 63 + 250.0f * s;
    seat.burgerIcon = {x, 650};
    seat.colaIcon = {x, 595};
    seat.cupcakeIcon = {x + 77, 680};
    seat.coin[0] = seat.coin[1] = {255 + 240.0f * s, 490};
  }
  k.burgerSlots.push_back({0, false, false, false, false, 0, {370, 266}});
  k.pattyPans.push_back({0, PanFood::Empty, {756, 226}});
  k.glasses.push_back({0, false, {103, 285}});
  return k;
}

// Leaves the seat's other wishes alone, so a wantCola() on the same seat adds to the order, and
// the later call sets the patience.
void wantBurger(KitchenView& k, int s, int code, float patience) {
  k.seats[s].ordering = k.seats[s].wantsBurger = true;
  k.seats[s].burgerCode = code;
  k.seats[s].patience = patience;
}

void wantCola(KitchenView& k, int s, float patience) {
  k.seats[s].ordering = k.seats[s].wantsCola = k.seats[s].colaReady = true;
  k.seats[s].patience = patience;
}

// Fills slot 0, which must exist. The topping flags are derived from the code so that the two
// agree: kBoth sets tomato and cabbage, kPlain neither.
void finishedBurger(KitchenView& k, int code) {
  BurgerSlot& b = k.burgerSlots[0];
  b.bun = b.beef = true;
  b.code = code;
  b.tomato = code == codes::kTomato || code == codes::kBoth;
  b.cabbage = code == codes::kCabbage || code == codes::kBoth;
}

// Where a drag leaves the held item: 20 above the fingertip.
Vec2 itemAtEnd(const Gesture& g) { return {g.path.back().x, g.path.back().y + 20}; }

// The burger matches seat 0's order and that seat is down to 20 patience, so serving is both
// possible and urgent; the tap proves that the coin still goes first.
TEST(PlannerTest, CollectsACoinBeforeServingAnyone) {
  KitchenView k = emptyKitchen();
  finishedBurger(k, codes::kPlain);
  wantBurger(k, 0, codes::kPlain, 20);
  k.seats[2].coinLying[1] = true;
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->kind, Gesture::Kind::Tap);
  EXPECT_EQ(g->from, k.seats[2].coin[1]);
}

// Seat 3 has 30 patience against seat 1's 60 but a higher index, so a planner that took the first
// seat it found would fail. With a single glass, only one of them can be served.
TEST(PlannerTest, ServesTheLeastPatientFirst) {
  KitchenView k = emptyKitchen();
  k.glasses[0].ready = true;
  wantCola(k, 1, 60);
  wantCola(k, 3, 30);
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->kind, Gesture::Kind::Drag);
  EXPECT_EQ(g->from, k.glasses[0].pos);
  EXPECT_EQ(itemAtEnd(*g), k.seats[3].colaIcon);
}

TEST(PlannerTest, ServesABurgerOnlyToTheOrderOfItsCode) {
  KitchenView k = emptyKitchen();
  finishedBurger(k, codes::kPlain);
  // With tomato at hand the plain burger could be topped for seat 0, so the test also shows that a
  // serve that is possible now beats preparing for a more urgent seat.
  k.hasTomato = true;
  wantBurger(k, 0, codes::kTomato, 20);  // the most urgent wants tomato
  wantBurger(k, 1, codes::kPlain, 80);
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  // The plain burger is the match of seat 1's order; seat 0's waits.
  EXPECT_EQ(g->from, k.burgerSlots[0].pos);
  EXPECT_EQ(itemAtEnd(*g), k.seats[1].burgerIcon);
}

TEST(PlannerTest, AddsTheToppingsAnOrderAsksFor) {
  struct Case {
    int code;
    // A pointer to member lets each case name its plate before its kitchen exists; k.*c.plate then
    // reads the position from that case's own view.
    Vec2 KitchenView::*plate;
  };
  // An order for both toppings takes two drags from a plain burger. A single plan is checked here,
  // and it must start with the tomato.
  for (Case c : {Case{codes::kTomato, &KitchenView::tomatoPlate}, Case{codes::kCabbage, &KitchenView::cabbagePlate},
                 Case{codes::kBoth, &KitchenView::tomatoPlate}}) {
    KitchenView k = emptyKitchen();
    k.hasTomato = k.hasCabbage = true;
    finishedBurger(k, codes::kPlain);
    wantBurger(k, 0, c.code, 50);
    std::optional<Gesture> g = plan(k);
    ASSERT_TRUE(g) << c.code;
    EXPECT_EQ(g->from, k.*c.plate) << c.code;
    EXPECT_EQ(itemAtEnd(*g), k.burgerSlots[0].pos) << c.code;
  }
}

// Nobody is ordering, so the move has to follow from the cooked patty and the waiting bun alone.
TEST(PlannerTest, PutsACookedPattyIntoTheBunBeforeItBurns) {
  KitchenView k = emptyKitchen();
  k.burgerSlots[0].bun = true;
  k.burgerSlots[0].code = codes::kPlain;
  k.pattyPans[0].food = PanFood::Done;
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->from, k.pattyPans[0].pos);
  EXPECT_EQ(itemAtEnd(*g), k.burgerSlots[0].pos);
}

TEST(PlannerTest, ThrowsBurntFoodAway) {
  KitchenView k = emptyKitchen();
  finishedBurger(k, codes::kPlain);  // nothing else to do
  k.pattyPans[0].food = PanFood::Burnt;
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->from, k.pattyPans[0].pos);
  EXPECT_EQ(itemAtEnd(*g), k.bin);
}

TEST(PlannerTest, StocksABunThenCooksAheadOfTheOrders) {
  KitchenView k = emptyKitchen();
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->from, k.bunTray);
  // plan() only proposes a gesture, so the test enters the effect of each one by hand before
  // asking again: first the bun in its slot, then the patty in the pan.
  k.burgerSlots[0].bun = true;
  k.burgerSlots[0].code = codes::kPlain;
  g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->from, k.beefTray);
  k.pattyPans[0].food = PanFood::Cooking;
  EXPECT_FALSE(plan(k)) << "one patty on its way is enough for one bun";
  // A player who only reacts waits for an order.
  KitchenView idle = emptyKitchen();
  // The same kitchen gave a bun drag at the start of this test; the option is the only difference.
  EXPECT_FALSE(plan(idle, {.ahead = false}));
}

TEST(PlannerTest, RefillsAnEmptyCupcakeStandOnlyWhenTheCoinsAllow) {
  KitchenView k = emptyKitchen();
  // A finished burger in the only slot leaves nothing to prepare. Without it, the plan at 99 coins
  // could be a bun drag and not an empty one.
  finishedBurger(k, codes::kPlain);
  k.cupcakesOwned = k.refillShown = true;
  k.remainingCupcakes = 0;
  k.coins = 100;
  std::optional<Gesture> g = plan(k);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->from, k.refillButton);
  // The limit is inclusive: 100 coins are enough for the refill, 99 are not.
  k.coins = 99;
  EXPECT_FALSE(plan(k));
}

TEST(PlannerTest, DoesNothingWhileTouchesAreOff) {
  KitchenView k = emptyKitchen();
  // A lying coin would otherwise be tapped before anything else, so an empty plan here can only
  // come from touchOn.
  k.seats[0].coinLying[0] = true;
  k.touchOn = false;
  EXPECT_FALSE(plan(k));
}

}  // namespace
}  // namespace fryvale::advisor
