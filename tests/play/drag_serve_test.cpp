// Food dragged by a finger: burgers and hot dogs built in their slots and
// served by their order code, cola, fries and cupcakes served, food parked
// in the warmer and taken from it, the dustbin and its penalty, the fry
// machine's food, and four pans with three slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/save_store.h"
#include "tests/play/hands.h"

namespace fryvale::testing {
namespace {

using Sounds = std::vector<std::string>;

class Drag : public Hands {
 public:
  void SetUp() override { open(); }
};

// --- burgers ---------------------------------------------------------------------

struct Layer {
  float tomatoY, cabbageY, topY;
  int code;
};

void expectBurger(PlayArea& p, int slot, const Layer& l) {
  EXPECT_EQ(p.burgerBun[slot]->opacity(), l.code);
  EXPECT_EQ(p.burgerTop[slot]->position(), engine::Vec2(30.43f, l.topY));
  if (l.tomatoY > 0) {
    EXPECT_EQ(p.burgerTomato[slot]->position(), engine::Vec2(30.48f, l.tomatoY));
  }
  if (l.cabbageY > 0) {
    EXPECT_EQ(p.burgerCabbage[slot]->position(), engine::Vec2(30.48f, l.cabbageY));
  }
  EXPECT_EQ(p.burgerBeef[slot]->position(), engine::Vec2(30.48f, 26.91f));
}

// Every combination of patty, tomato and cabbage, reached in three orders;
// the code reads 255 plain, 253 tomato, 252 cabbage, 251 both.
TEST_F(Drag, BurgerLayersAndCodeFollowWhatItHolds) {
  tap(p().bunTray);
  tap(p().bunTray);
  tap(p().bunTray);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 255);
  EXPECT_EQ(p().burgerTop[0]->position(), engine::Vec2(30.43f, 33));

  // Slot 0: cabbage, tomato, patty.
  dragOnto(p().cabbagePlate, p().burgerBun[0]);
  expectBurger(p(), 0, {-1, 26, 37, 252});
  dragOnto(p().tomatoPlate, p().burgerBun[0]);
  expectBurger(p(), 0, {26, 26, 43, 251});
  cookPatty();
  dragOnto(p().beefOnPan[0], p().burgerBun[0]);
  expectBurger(p(), 0, {36, 36, 53, 251});

  // Slot 1: tomato, patty.
  dragOnto(p().tomatoPlate, p().burgerBun[1]);
  expectBurger(p(), 1, {23, -1, 40, 253});
  cookPatty();
  dragOnto(p().beefOnPan[0], p().burgerBun[1]);
  expectBurger(p(), 1, {30, -1, 47, 253});

  // Slot 2: patty, cabbage, tomato.
  cookPatty();
  dragOnto(p().beefOnPan[0], p().burgerBun[2]);
  expectBurger(p(), 2, {-1, -1, 40, 255});
  dragOnto(p().cabbagePlate, p().burgerBun[2]);
  expectBurger(p(), 2, {-1, 35, 47, 252});
  dragOnto(p().tomatoPlate, p().burgerBun[2]);
  expectBurger(p(), 2, {36, 36, 53, 251});
}

// The patty leaves its pan empty and its burn timer cancelled.
TEST_F(Drag, PattyOntoABunEmptiesThePan) {
  tap(p().bunTray);
  cookPatty();
  sounds();
  dragOnto(p().beefOnPan[0], p().burgerBun[0]);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "Correct_tap.wav"}));
  EXPECT_EQ(p().burgerBeef[0]->opacity(), 255);
  EXPECT_EQ(p().sparkle->position(), p().burgerBun[0]->position());
  engine::Sprite* pan = p().beefOnPan[0];
  EXPECT_EQ(pan->opacity(), 0);
  EXPECT_EQ(pan->localZOrder(), 6);
  EXPECT_EQ(pan->position(), run.design(756.49f, 226.17f));
  EXPECT_FALSE(p().isScheduled(&PlayArea::funBurnBeef1));
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_EQ(p().draggingBurger, -1);
}

TEST_F(Drag, NoSecondPattyOrToppingInABun) {
  buildBurger(0);
  dragOnto(p().tomatoPlate, p().burgerBun[0]);
  cookPatty();
  dragOnto(p().beefOnPan[0], p().burgerBun[0]);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);  // back on its pan
  dragOnto(p().tomatoPlate, p().burgerBun[0]);
  EXPECT_FALSE(p().tomatoHeld->isVisible());
  EXPECT_EQ(p().tomatoHeld->position(), p().tomatoPlate->position());  // put back, not used
  EXPECT_EQ(p().burgerBun[0]->opacity(), 253);
}

// A slot that is placed but has no bun takes nothing: the patty dragged over
// it stays in the hand and goes back to its pan when the finger lifts.
TEST_F(Drag, PattyOverAnEmptySlotGoesBackToItsPan) {
  cookPatty();
  ASSERT_EQ(p().burgerBun[0]->opacity(), 0);
  down(p().beefOnPan[0]);
  moveOnto(p().burgerBun[0]);
  EXPECT_EQ(p().burgerBeef[0]->opacity(), 0);
  EXPECT_EQ(p().draggingBurger, 1) << "still held";
  up();
  EXPECT_EQ(p().burgerBeef[0]->opacity(), 0);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 0);
  engine::Sprite* pan = p().beefOnPan[0];
  EXPECT_EQ(pan->opacity(), 254);
  EXPECT_EQ(pan->position(), run.design(756.49f, 226.17f));
  EXPECT_EQ(pan->localZOrder(), 6);
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_EQ(p().draggingBurger, -1);
}

struct ServeCase {
  int patience;
  int patienceAfter;
};

class ServeBurger : public Drag, public ::testing::WithParamInterface<ServeCase> {};

// Raised by 10 only below 85, so a serve never lifts patience to 95.
TEST_P(ServeBurger, MatchingCodeIsServedAndFreesTheSlot) {
  const ServeCase c = GetParam();
  buildBurger(1);
  dragOnto(p().cabbagePlate, p().burgerBun[1]);
  ASSERT_EQ(p().burgerBun[1]->opacity(), 252);
  showIcon(p().burgerIcon[2], 252);
  p().patienceBar[2]->setPercentage(static_cast<float>(c.patience));
  sounds();
  down(p().burgerBun[1]);
  moveOnto(p().burgerIcon[2]);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "served.mp3"}));
  EXPECT_EQ(p().orderFilled[2], 1);
  EXPECT_EQ(p().burgerIcon[2]->scaleX(), 0);
  EXPECT_EQ(p().burgerIcon[2]->scaleY(), 0);
  EXPECT_EQ(p().patienceBar[2]->percentage(), c.patienceAfter);
  EXPECT_EQ(p().sparkle->position(), p().burgerIcon[2]->position());
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_EQ(p().draggingBurger, -1);
  EXPECT_EQ(p().dragOrigin, kParkingPoint);

  // The slot is empty again, its bun home at its size.
  engine::Sprite* bun = p().burgerBun[1];
  EXPECT_EQ(bun->opacity(), 0);
  EXPECT_EQ(bun->position(), run.design(384.57f, 331.55f));
  EXPECT_EQ(bun->localZOrder(), 4);
  EXPECT_FLOAT_EQ(bun->scaleX(), 0.9f * run.scaleX());
  for (auto* layer : {p().burgerBeef[1], p().burgerCabbage[1], p().burgerTop[1], p().burgerPlate[1]}) {
    EXPECT_EQ(layer->opacity(), 0);
  }
  EXPECT_EQ(p().burgerTop[1]->position(), engine::Vec2(30.43f, 33));
  up();
  EXPECT_TRUE(sounds().empty());  // nothing left to put back
  // Slot 0 still holds the bun it got first; the freed slot takes the next.
  tap(p().bunTray);
  EXPECT_EQ(p().burgerBun[1]->opacity(), 255);
  EXPECT_EQ(p().burgerBun[2]->opacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(Patience, ServeBurger,
                         ::testing::Values(ServeCase{50, 60}, ServeCase{84, 94}, ServeCase{85, 85}),
                         [](const ::testing::TestParamInfo<ServeCase>& info) {
                           return "At" + std::to_string(info.param.patience);
                         });

// A plain burger over an icon that asks for tomato keeps following the
// finger; the right icon takes it.
TEST_F(Drag, WrongCodeIsNotServed) {
  buildBurger(0);
  showIcon(p().burgerIcon[0], 253);
  showIcon(p().burgerIcon[3], 255);
  down(p().burgerBun[0]);
  moveOnto(p().burgerIcon[0]);
  EXPECT_EQ(p().orderFilled[0], 0);
  EXPECT_EQ(p().burgerIcon[0]->scaleX(), run.scaleX());
  EXPECT_EQ(p().burgerBun[0]->position(), p().burgerIcon[0]->position());
  EXPECT_EQ(p().pickedIndex, 0);
  moveOnto(p().burgerIcon[3]);
  EXPECT_EQ(p().orderFilled[3], 1);
}

// An icon still popping in takes a burger; the serve stops its pop-in, so it
// does not grow back to be served a second time.
TEST_F(Drag, IconServedWhilePoppingInStaysHidden) {
  buildBurger(0);
  engine::Sprite* icon = p().burgerIcon[1];
  icon->setOpacity(255);
  icon->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                           engine::ScaleTo::create(0.15f, 1.2f * run.scaleX(), 1.2f * run.scaleY()),
                                           engine::ScaleTo::create(0.1f, run.scaleX(), run.scaleY())));
  wait(0.7f);
  ASSERT_GT(icon->scaleX(), 0);
  ASSERT_NE(icon->scaleX(), run.scaleX());
  dragOnto(p().burgerBun[0], icon);
  EXPECT_EQ(p().orderFilled[1], 1);
  wait(1);
  EXPECT_EQ(icon->scaleX(), 0);
  EXPECT_EQ(icon->numberOfRunningActions(), 0);
}

// --- hot dogs --------------------------------------------------------------------

TEST_F(Drag, PlainHotdogServed) {
  buildHotdog(0);
  EXPECT_EQ(p().hotdogBun[0]->opacity(), 255);
  showIcon(p().hotdogIcon[1], 254);
  showIcon(p().hotdogIcon[2], 255);
  down(p().hotdogBun[0]);
  moveOnto(p().hotdogIcon[1]);
  EXPECT_EQ(p().orderFilled[1], 0);
  moveOnto(p().hotdogIcon[2]);
  EXPECT_EQ(p().orderFilled[2], 1);
  EXPECT_EQ(p().hotdogBun[0]->opacity(), 0);
  EXPECT_EQ(p().hotdogSausage[0]->opacity(), 0);
  EXPECT_EQ(p().hotdogBun[0]->position(), run.design(498.38f, 268.16f));
  EXPECT_EQ(p().draggingHotdog, -1);
}

// Ketchup codes the hot dog 254, whether it comes before or after the sausage.
TEST_F(Drag, HotdogWithKetchupServed) {
  tap(p().hotdogBunTray);
  sounds();
  dragOnto(p().ketchupBottle, p().hotdogBun[0]);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "Correct_tap.wav"}));
  EXPECT_EQ(p().hotdogKetchup[0]->opacity(), 255);
  EXPECT_EQ(p().hotdogBun[0]->opacity(), 254);
  EXPECT_TRUE(p().ketchupBottle->isVisible());
  EXPECT_FALSE(p().ketchupHeld->isVisible());
  EXPECT_TRUE(isParked(p().ketchupHeld));
  cookSausage();
  dragOnto(p().sausageOnPan[0], p().hotdogBun[0]);
  EXPECT_EQ(p().hotdogBun[0]->opacity(), 254);

  buildHotdog(1);
  dragOnto(p().ketchupBottle, p().hotdogBun[1]);
  EXPECT_EQ(p().hotdogBun[1]->opacity(), 254);

  showIcon(p().hotdogIcon[0], 255);
  showIcon(p().hotdogIcon[3], 254);
  down(p().hotdogBun[1]);
  moveOnto(p().hotdogIcon[0]);
  EXPECT_EQ(p().orderFilled[0], 0);
  moveOnto(p().hotdogIcon[3]);
  EXPECT_EQ(p().orderFilled[3], 1);
  up();
}

// --- cola, fries, cupcakes ----------------------------------------------------------

// Only an icon whose pop-in has ended takes a glass; the glass stands empty
// under its outlet and fills again half a second later.
TEST_F(Drag, ColaServedAndRefilled) {
  wait(2);
  engine::Sprite* icon = p().cokeIcon[1];
  icon->setScale(0.99f * run.scaleX(), run.scaleY());
  down(p().glassFront[2]);
  moveOnto(icon);
  EXPECT_EQ(p().orderFilled[1], 0);
  icon->setScale(run.scaleX(), run.scaleY());
  sounds();
  moveOnto(icon);
  EXPECT_EQ(sounds(), Sounds{"served.mp3"});
  EXPECT_EQ(p().orderFilled[1], 1);
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_FALSE(p().fullGlass[2]->isVisible());
  EXPECT_EQ(p().fullGlass[2]->localZOrder(), 3);
  EXPECT_EQ(p().fullGlass[2]->position(), p().glassFront[2]->position());
  EXPECT_TRUE(p().glassFront[2]->isVisible());
  EXPECT_EQ(p().glassLiquid[2]->opacity(), 0);
  up();
  wait(0.5f);
  EXPECT_GT(p().glassLiquid[2]->opacity(), 0);
}

TEST_F(Drag, FriesServed) {
  runFryer();
  showIcon(p().chipsIcon[0]);
  down(p().chipsSlot[1]);
  moveOnto(p().chipsIcon[0]);
  EXPECT_EQ(p().orderFilled[0], 1);
  EXPECT_EQ(p().chipsIcon[0]->scaleX(), 0);
  EXPECT_EQ(p().chipsSlot[1]->opacity(), 0);
  EXPECT_TRUE(p().chipsSlot[1]->isVisible());
  EXPECT_FALSE(p().chipsPack[1]->isVisible());
  EXPECT_EQ(p().chipsPack[1]->position(), p().chipsSlot[1]->position());
  up();
}

// Each cupcake served uses one up in the save store at once; the last one
// hides the tray and brings the refill button.
TEST_F(Drag, CupcakesUseUpTheStock) {
  run.run("store int globleRemainCupcake 2\n");
  auto& store = engine::Director::instance().store();
  showIcon(p().cupcakeIcon[3]);
  const engine::Vec2 home = p().cupcake[4]->position();
  dragOnto(p().cupcake[4], p().cupcakeIcon[3]);
  EXPECT_EQ(p().orderFilled[3], 1);
  EXPECT_EQ(store.getInt("globleRemainCupcake"), 1);
  EXPECT_EQ(p().cupcake[4]->opacity(), 0);
  EXPECT_EQ(p().cupcake[4]->position(), home);
  EXPECT_EQ(p().cupcake[4]->localZOrder(), 3);
  EXPECT_EQ(p().pickedCupcake, -1);
  EXPECT_EQ(p().cupcakeTray->opacity(), 255);
  EXPECT_TRUE(isParked(p().refillButton));

  showIcon(p().cupcakeIcon[0]);
  dragOnto(p().cupcake[0], p().cupcakeIcon[0]);
  EXPECT_EQ(store.getInt("globleRemainCupcake"), 0);
  EXPECT_EQ(p().cupcakeTray->opacity(), 0);
  EXPECT_EQ(p().refillButton->position(), run.design(476.66f, 59.83f));
}

// A stock a save put at the bottom of the int range stays there.
TEST_F(Drag, CupcakeStockAtTheBottomOfTheRangeStaysThere) {
  showIcon(p().cupcakeIcon[3]);
  run.run("store int globleRemainCupcake -2147483648\n");
  dragOnto(p().cupcake[4], p().cupcakeIcon[3]);
  EXPECT_EQ(p().orderFilled[3], 1);
  EXPECT_EQ(engine::Director::instance().store().getInt("globleRemainCupcake"), -2147483648);
}

// --- the warmer ----------------------------------------------------------------------

// A slot holds one item of either kind; warm food goes onto a bun.
TEST_F(Drag, WarmerParksFoodAndGivesItBack) {
  cookPatty();
  sounds();
  dragOnto(p().beefOnPan[0], p().warmerSlot[1]);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "Correct_tap.wav"}));
  EXPECT_EQ(p().beefInWarmer[1]->opacity(), 255);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 0);
  EXPECT_EQ(p().draggingBurger, -1);

  cookSausage();
  down(p().sausageOnPan[0]);
  moveOnto(p().warmerSlot[1]);
  EXPECT_EQ(p().sausageInWarmer[1]->opacity(), 0);
  moveOnto(p().warmerSlot[3]);
  EXPECT_EQ(p().sausageInWarmer[3]->opacity(), 255);
  up();

  tap(p().bunTray);
  dragOnto(p().beefInWarmer[1], p().burgerBun[0]);
  EXPECT_EQ(p().burgerBeef[0]->opacity(), 255);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 255);
  engine::Sprite* warm = p().beefInWarmer[1];
  EXPECT_EQ(warm->opacity(), 0);
  EXPECT_EQ(warm->localZOrder(), 6);
  EXPECT_FLOAT_EQ(warm->scaleX(), 0.9f * run.scaleX());
  EXPECT_EQ(warm->position(), p().warmerSlot[1]->position());
  EXPECT_EQ(p().draggingWarm, -1);

  tap(p().hotdogBunTray);
  dragOnto(p().ketchupBottle, p().hotdogBun[0]);
  dragOnto(p().sausageInWarmer[3], p().hotdogBun[0]);
  EXPECT_EQ(p().hotdogSausage[0]->opacity(), 255);
  EXPECT_EQ(p().hotdogBun[0]->opacity(), 254);
  EXPECT_EQ(p().sausageInWarmer[3]->opacity(), 0);
}

// --- the dustbin ----------------------------------------------------------------------

// Burnt food costs 5, a burger or hot dog 7, never below 0; the coins earned
// stay, so the next payout restores the score.
TEST_F(Drag, DustbinTakesItsPenalty) {
  p().levelScore = 20;
  p().levelCoins = 17;
  p().tipCoins = 3;
  tap(p().beefTray);
  wait(12.1f);
  ASSERT_EQ(p().beefOnPan[0]->opacity(), 253);
  sounds();
  dragOnto(p().beefOnPan[0], p().binTarget);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "garbage.mp3"}));
  EXPECT_EQ(p().levelScore, 15);
  EXPECT_EQ(p().scoreLabel->text(), "15");
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 0);
  EXPECT_EQ(p().beefBurnSmoke[0]->opacity(), 0);
  EXPECT_EQ(p().sparkle->position(), p().binTarget->position());

  buildHotdog(0);
  dragOnto(p().hotdogBun[0], p().binTarget);
  EXPECT_EQ(p().levelScore, 8);
  EXPECT_EQ(p().hotdogBun[0]->opacity(), 0);
  EXPECT_EQ(p().dragOrigin, kParkingPoint);

  buildBurger(0);
  dragOnto(p().burgerBun[0], p().binTarget);
  EXPECT_EQ(p().levelScore, 1);
  buildBurger(0);
  dragOnto(p().burgerBun[0], p().binTarget);
  EXPECT_EQ(p().levelScore, 0);
  EXPECT_EQ(p().scoreLabel->text(), "0");
  EXPECT_EQ(p().levelCoins, 17);
  EXPECT_EQ(p().tipCoins, 3);
}

// Cooked food, cola and cupcakes cannot be thrown away.
TEST_F(Drag, DustbinRefusesWhatIsNotSpoilt) {
  cookPatty();
  down(p().beefOnPan[0]);
  moveOnto(p().binTarget);
  EXPECT_EQ(p().pickedIndex, 0);
  up();
  down(p().cupcake[5]);
  moveOnto(p().binTarget);
  EXPECT_EQ(p().pickedIndex, 1);
  EXPECT_EQ(p().levelScore, 0);
  up();
}

// --- the fry machine ------------------------------------------------------------------

class Machine : public Hands {
 public:
  void SetUp() override {
    open(kFullKitchen + "store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\n");
    wait(0.3f);
  }
};

// A used machine item vanishes and the next one starts down the chute.
TEST_F(Machine, PattyOntoABunStartsTheNextOne) {
  tap(p().bunTray);
  sounds();
  dragOnto(p().machineBeef, p().burgerBun[0]);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "Correct_tap.wav", "fry.mp3"}));
  EXPECT_EQ(p().burgerBeef[0]->opacity(), 255);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 255);
  EXPECT_EQ(p().machineBeef->scaleX(), 0);
  EXPECT_EQ(p().machineBeef->localZOrder(), 5);
  EXPECT_GT(p().machineBeef->numberOfRunningActions(), 0);
  EXPECT_EQ(p().pickedIndex, -1);
  wait(5.3f);
  down(p().machineBeef);
  EXPECT_EQ(p().pickedIndex, 1);
  up();
}

TEST_F(Machine, SausageIntoTheWarmer) {
  sounds();
  dragOnto(p().machineSausage, p().warmerSlot[2]);
  EXPECT_EQ(p().sausageInWarmer[2]->opacity(), 255);
  EXPECT_EQ(sounds(), (Sounds{"Button Tap.wav", "Correct_tap.wav", "sausage.mp3"}));
  EXPECT_EQ(p().machineSausage->scaleX(), 0);
}

// --- four pans, three slots -------------------------------------------------------------

// Food from the fourth pan or warmer slot is held with index 3, past the
// three glasses, portions and slots; it is dragged, used and put back as any.
TEST_F(Drag, FoodFromTheFourthPanAndWarmerSlot) {
  for (int i = 0; i < 4; ++i) {
    tap(p().sausageTray);
    frames(1);
  }
  wait(5.3f);
  down(p().sausageOnPan[3]);
  ASSERT_EQ(p().pickedIndex, 3);
  moveTo(300, 600);
  EXPECT_EQ(p().sausageOnPan[3]->position(), run.design(300, 620));
  up();
  EXPECT_EQ(p().sausageOnPan[3]->position(), run.design(781.46f, 409.37f));
  dragOnto(p().sausageOnPan[3], p().warmerSlot[3]);
  ASSERT_EQ(p().sausageInWarmer[3]->opacity(), 255);
  tap(p().hotdogBunTray);
  dragOnto(p().sausageInWarmer[3], p().hotdogBun[0]);
  EXPECT_EQ(p().hotdogSausage[0]->opacity(), 255);
  EXPECT_EQ(p().sausageOnPan[3]->opacity(), 0);
}

// --- all three windows ------------------------------------------------------------------

class ServeOnEveryWindow : public Hands, public ::testing::WithParamInterface<engine::Size> {
 public:
  ServeOnEveryWindow() : Hands(GetParam()) {}
};

TEST_P(ServeOnEveryWindow, BurgerAndCola) {
  open();
  wait(2);
  buildBurger(2);
  showIcon(p().burgerIcon[3]);
  showIcon(p().cokeIcon[3]);
  dragOnto(p().burgerBun[2], p().burgerIcon[3]);
  dragOnto(p().glassFront[0], p().cokeIcon[3]);
  EXPECT_EQ(p().orderFilled[3], 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, ServeOnEveryWindow, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                           return test_support::windowName(info.param);
                         });

}  // namespace
}  // namespace fryvale::testing
