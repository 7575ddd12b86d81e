// A finger touching the kitchen: every target of the list doing its work,
// the order where targets overlap, the refill button, a second finger, and
// touches while the touch switch is off.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "tests/play/hands.h"
#include "tests/support/recording_store.h"

namespace fryvale::testing {
namespace {

using Sounds = std::vector<std::string>;
// Expected sounds are compared as whole lists, so a second sound played by the same touch fails a
// case that expects this one.
const Sounds kClick{"Button Tap.wav"};

// One touch on a fresh level. The level is opened with the store lines, prepare brings it to the
// wanted state, and only then is the target looked up and pressed. The finger is still down when
// check runs, so a picked-up item is still held there.
struct TapCase {
  // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
  const char* name;
  // Appended to the full kitchen's lines; each added line ends with a newline.
  std::string store;
  // Null where the level can be touched just as it opens.
  std::function<void(Hands&)> prepare;
  // A function and not a pointer, since the table is built before any level, and so any sprite,
  // exists.
  std::function<engine::Node*(PlayArea&)> target;
  Sounds sounds;
  std::function<void(Hands&)> check;
};

// googletest finds this by the argument's type, so it must stay in the namespace of TapCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Hands is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class TapTarget : public Hands, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTarget, DoesItsWork) {
  const TapCase& c = GetParam();
  open(kFullKitchen + c.store);
  if (c.prepare) c.prepare(*this);
  // Throws away what opening and preparing played, so that the comparison below sees the touch's
  // own sounds.
  sounds();
  down(c.target(p()));
  EXPECT_EQ(sounds(), c.sounds);
  c.check(*this);
}

// A held item is raised to z-order 100 and pickedIndex leaves -1. The index is the slot for items
// that stand in numbered slots, such as 2 for the third portion. Condiments, cupcakes and the
// machine's food use 1, whichever piece was taken.
void expectHeld(PlayArea& p, engine::Node* item, int index) {
  EXPECT_EQ(item->localZOrder(), 100);
  EXPECT_EQ(p.pickedIndex, index);
}

// The axes are checked separately because a window may scale x and y differently.
void expectFullScale(engine::Node* n) {
  EXPECT_EQ(n->scaleX(), fryvale::scaleX);
  EXPECT_EQ(n->scaleY(), fryvale::scaleY);
}

// Both switches are needed: with just one of them true the level places the pans instead of the
// machine.
const std::string kMachineOn = "store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\n";

// Every case opens a level of its own, so cases share no state and may run in any order.
INSTANTIATE_TEST_SUITE_P(
    EveryTarget, TapTarget,
    ::testing::Values(
        TapCase{"PauseButton", "", nullptr, [](PlayArea& p) { return p.pauseButton; }, kClick,
                [](Hands& h) {
                  // The touch switch goes off within the touch itself, while the pause display
                  // comes from a scheduled call. That is why the shade is looked at only after a
                  // second.
                  EXPECT_FALSE(h.p().touchSwitch());
                  EXPECT_TRUE(h.p().isScheduled(&PlayArea::funPauseShow));
                  h.wait(1.0f);
                  EXPECT_EQ(h.p().pauseShade->scaleX(), fryvale::scaleX);
                }},
        // Three items finished at patience 75 pay 3 x 10 coins and 3 x 3 tips.
        TapCase{"SeatCoin",
                "",
                [](Hands& h) {
                  // The finished order is written into the seat by hand, which saves cooking and
                  // serving three items. Seat 1 is used throughout: order size, patience at the
                  // finish and the coin must belong to the same seat.
                  h.p().orderSize[1] = 3;
                  h.p().finishPatience[1] = 75;
                  h.p().seatCoin[1][0]->setOpacity(255);
                },
                [](PlayArea& p) { return p.seatCoin[1][0]; },
                {"coin_add.mp3"},
                [](Hands& h) {
                  EXPECT_EQ(h.p().levelCoins, 30);
                  EXPECT_EQ(h.p().tipCoins, 9);
                  EXPECT_EQ(h.p().orderSize[1], 0);
                  EXPECT_EQ(h.p().customer[1]->localZOrder(), 0);
                }},
        TapCase{"FryerBasket",
                "",
                nullptr,
                [](PlayArea& p) { return p.chipsBasket; },
                {"Button Tap.wav", "fry.mp3"},
                [](Hands& h) {
                  // The touch starts the basket's movement and leaves the filling to a scheduled
                  // call, so no portion is expected yet.
                  EXPECT_GT(h.p().chipsBasket->numberOfRunningActions(), 0);
                  EXPECT_TRUE(h.p().isScheduled(&PlayArea::funChipsFill));
                }},
        TapCase{"BunTray", "", nullptr, [](PlayArea& p) { return p.bunTray; }, kClick,
                [](Hands& h) {
                  // One touch shows all three parts of the first free slot and leaves the next
                  // slot empty.
                  for (auto* s : {h.p().burgerBun[0], h.p().burgerTop[0], h.p().burgerPlate[0]}) {
                    EXPECT_EQ(s->opacity(), 255);
                  }
                  EXPECT_EQ(h.p().burgerBun[1]->opacity(), 0);
                  EXPECT_EQ(h.p().sparkle->position(), h.p().burgerBun[0]->position());
                }},
        TapCase{"PattyTray",
                "",
                nullptr,
                [](PlayArea& p) { return p.beefTray; },
                {"Button Tap.wav", "fried.mp3"},
                [](Hands& h) {
                  // The patty appears on the pan a frame after the touch, so the opacity can't be
                  // checked straight away.
                  h.frames(1);
                  EXPECT_EQ(h.p().beefOnPan[0]->opacity(), 255);
                  // The timer names count from 1 and the pans from 0: this one belongs to pan 0.
                  EXPECT_TRUE(h.p().isScheduled(&PlayArea::funBurnBeef1));
                }},
        TapCase{"HotdogBunTray", "", nullptr, [](PlayArea& p) { return p.hotdogBunTray; }, kClick,
                [](Hands& h) {
                  EXPECT_EQ(h.p().hotdogBun[0]->opacity(), 255);
                  EXPECT_EQ(h.p().hotdogPlate[0]->opacity(), 255);
                  EXPECT_EQ(h.p().sparkle->position(), h.p().hotdogBun[0]->position());
                }},
        TapCase{"SausageTray",
                "",
                nullptr,
                [](PlayArea& p) { return p.sausageTray; },
                {"Button Tap.wav", "sausage.mp3"},
                [](Hands& h) {
                  h.frames(1);
                  EXPECT_EQ(h.p().sausageOnPan[0]->opacity(), 255);
                }},
        TapCase{"Cabbage", "", nullptr, [](PlayArea& p) { return p.cabbagePlate; }, kClick,
                [](Hands& h) {
                  // The plate stays where it is. What the finger carries is a separate sprite,
                  // shown at the plate's place.
                  expectHeld(h.p(), h.p().cabbageHeld, 1);
                  EXPECT_TRUE(h.p().cabbageHeld->isVisible());
                  EXPECT_EQ(h.p().cabbageHeld->position(), h.p().cabbagePlate->position());
                }},
        TapCase{"Tomato", "", nullptr, [](PlayArea& p) { return p.tomatoPlate; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().tomatoHeld, 1);
                  EXPECT_TRUE(h.p().tomatoHeld->isVisible());
                  EXPECT_EQ(h.p().tomatoHeld->position(), h.p().tomatoPlate->position());
                }},
        TapCase{"Ketchup", "", nullptr, [](PlayArea& p) { return p.ketchupBottle; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().ketchupHeld, 1);
                  EXPECT_TRUE(h.p().ketchupHeld->isVisible());
                  // Unlike the plates, the bottle disappears while its held sprite is out.
                  EXPECT_FALSE(h.p().ketchupBottle->isVisible());
                }},
        // The glasses filled at set-up can be taken from 6.9 s on.
        TapCase{"Glass", "", [](Hands& h) { h.wait(2); }, [](PlayArea& p) { return p.glassFront[1]; }, kClick,
                [](Hands& h) {
                  // open() ends about 5 s into the level, so the 2 s of preparation reach 7 s,
                  // just past that mark.
                  expectHeld(h.p(), h.p().fullGlass[1], 1);
                  EXPECT_TRUE(h.p().fullGlass[1]->isVisible());
                  EXPECT_EQ(h.p().fullGlass[1]->position(), h.p().glassFront[1]->position());
                  // The three sprites of the standing glass give way to the single held one; left
                  // visible, they would show the glass twice.
                  for (auto* s : {h.p().glassLiquid[1], h.p().glassFront[1], h.p().glassBack[1]}) {
                    EXPECT_FALSE(s->isVisible());
                  }
                }},
        TapCase{"Portion", "", [](Hands& h) { h.runFryer(); }, [](PlayArea& p) { return p.chipsSlot[2]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().chipsPack[2], 2);
                  EXPECT_TRUE(h.p().chipsPack[2]->isVisible());
                  EXPECT_FALSE(h.p().chipsSlot[2]->isVisible());
                }},
        TapCase{"CookedPatty", "", [](Hands& h) { h.cookPatty(); }, [](PlayArea& p) { return p.beefOnPan[0]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().beefOnPan[0], 0);
                  // The same flag serves a lone patty and a finished burger. It is 1 during the
                  // drag and -1 otherwise; draggingHotdog does the same for sausages and hot dogs.
                  EXPECT_EQ(h.p().draggingBurger, 1);
                  // Opacity doubles as the state of the food on a pan: 255 while it cooks, 254
                  // once cooked, 253 once burnt. The steps are invisible to the eye, so a change
                  // of opacity here changes what the food counts as.
                  EXPECT_EQ(h.p().beefOnPan[0]->opacity(), 254);
                  // Picking the patty up cancels its burn timer; otherwise it would go on to burn
                  // in the hand.
                  EXPECT_FALSE(h.p().isScheduled(&PlayArea::funBurnBeef1));
                  expectFullScale(h.p().beefOnPan[0]);
                }},
        TapCase{"BurntPattyOnTheLastPan", "",
                [](Hands& h) {
                  // The tray fills the pans from the first on, so it takes four taps to reach pan
                  // 3.
                  for (int i = 0; i < 4; ++i) {
                    h.tap(h.p().beefTray);
                    h.frames(1);  // the pan shows its patty from the next frame on
                  }
                  // A patty burns about 12 s after it is laid down. The wait starts after the last
                  // tap, so the patty on pan 3 has had its full time.
                  h.wait(12.1f);
                },
                [](PlayArea& p) { return p.beefOnPan[3]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().beefOnPan[3], 3);
                  EXPECT_EQ(h.p().beefOnPan[3]->opacity(), 253);
                  EXPECT_EQ(h.p().beefBurnSmoke[3]->opacity(), 0);
                  expectFullScale(h.p().beefOnPan[3]);
                }},
        TapCase{"Burger", "", [](Hands& h) { h.buildBurger(0); }, [](PlayArea& p) { return p.burgerBun[0]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().burgerBun[0], 0);
                  EXPECT_EQ(h.p().draggingBurger, 1);
                  EXPECT_EQ(h.p().dragOrigin, h.run.design(370.62f, 266.54f));
                  expectFullScale(h.p().burgerBun[0]);
                }},
        TapCase{"CookedSausage", "", [](Hands& h) { h.cookSausage(); }, [](PlayArea& p) { return p.sausageOnPan[0]; },
                kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().sausageOnPan[0], 0);
                  EXPECT_EQ(h.p().draggingHotdog, 1);
                  EXPECT_FALSE(h.p().isScheduled(&PlayArea::funBurnSausage1));
                }},
        TapCase{"Hotdog", "", [](Hands& h) { h.buildHotdog(0); }, [](PlayArea& p) { return p.hotdogBun[0]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().hotdogBun[0], 0);
                  EXPECT_EQ(h.p().draggingHotdog, 1);
                  EXPECT_EQ(h.p().dragOrigin, h.run.design(498.38f, 268.16f));
                }},
        TapCase{"WarmPatty", "",
                [](Hands& h) {
                  h.cookPatty();
                  // Slot 2 is chosen while slots 0 and 1 are empty: the patty must land where it
                  // is dropped, not in the first free slot.
                  h.dragOnto(h.p().beefOnPan[0], h.p().warmerSlot[2]);
                },
                [](PlayArea& p) { return p.beefInWarmer[2]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().beefInWarmer[2], 2);
                  EXPECT_EQ(h.p().draggingWarm, 1);
                  expectFullScale(h.p().beefInWarmer[2]);
                }},
        TapCase{"WarmSausage", "",
                [](Hands& h) {
                  h.cookSausage();
                  h.dragOnto(h.p().sausageOnPan[0], h.p().warmerSlot[0]);
                },
                [](PlayArea& p) { return p.sausageInWarmer[0]; }, kClick,
                [](Hands& h) {
                  expectHeld(h.p(), h.p().sausageInWarmer[0], 0);
                  EXPECT_EQ(h.p().draggingWarm, 1);
                }},
        TapCase{"Cupcake", "", nullptr, [](PlayArea& p) { return p.cupcake[7]; }, kClick,
                [](Hands& h) {
                  // pickedIndex is 1 for any cupcake; pickedCupcake tells which one, here 7.
                  expectHeld(h.p(), h.p().cupcake[7], 1);
                  EXPECT_EQ(h.p().pickedCupcake, 7);
                  EXPECT_EQ(h.p().dragOrigin, h.p().cupcake[7]->position());
                }},
        // The machine's first patty and sausage reach the out point at 5.2 s.
        TapCase{"MachinePatty", kMachineOn, [](Hands& h) { h.wait(0.3f); }, [](PlayArea& p) { return p.machineBeef; },
                kClick, [](Hands& h) { expectHeld(h.p(), h.p().machineBeef, 1); }},
        TapCase{"MachineSausage", kMachineOn, [](Hands& h) { h.wait(0.3f); },
                [](PlayArea& p) { return p.machineSausage; }, kClick,
                [](Hands& h) {
                  // Preparation ends at about 5 + 0.3 = 5.3 s, just after the sausage arrives.
                  expectHeld(h.p(), h.p().machineSausage, 1);
                  // On the machine the sausage rests at 0.8 of full scale, so the pick-up itself
                  // has to enlarge it.
                  expectFullScale(h.p().machineSausage);
                }}),
    [](const ::testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// Taken off its pan the moment it burns, while its burn smoke is still
// fading in, the patty leaves that smoke behind: it stays at opacity 0.
TEST_F(Hands, PattyTakenAsItBurnsCarriesNoSmoke) {
  open();
  tap(p().beefTray);
  wait(12.0f);
  frames(1);
  // These two assertions pin the moment: already burnt, with the smoke's fade still running.
  // Without them a shift in timing would leave the test passing on a different case.
  ASSERT_EQ(p().beefOnPan[0]->opacity(), 253);
  ASSERT_GT(p().beefBurnSmoke[0]->numberOfRunningActions(), 0);
  down(p().beefOnPan[0]);
  ASSERT_EQ(p().pickedIndex, 0);
  // Gives a fade that was not stopped time to show. Checked at once, the opacity could still be
  // near 0.
  wait(0.2f);
  EXPECT_EQ(p().beefBurnSmoke[0]->opacity(), 0);
  EXPECT_EQ(p().beefSmoke[0]->opacity(), 0);
}

// The shop opens through a 1 s fade; nothing of the level is saved.
TEST_F(Hands, UpgradeButtonLeavesForTheShop) {
  // The kitchen number starts at 1 so that the 0 expected below can only come from the button.
  open(kFullKitchen + "global globleKitchen 1\nstore int currentLevel 7\n");
  // This reference is last used before the first wait. After the fade the shop is the screen, and
  // the play area must not be reached through it.
  PlayArea& level = p();
  tap(level.upgradeButton);
  EXPECT_EQ(sounds(), kClick);
  EXPECT_FALSE(level.touchSwitch());
  EXPECT_EQ(fryvale::globleKitchen, 0);
  // 0.4 s falls inside the fade; the further 0.7 s make 1.1 s, past its end.
  wait(0.4f);
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
  wait(0.7f);
  EXPECT_EQ(std::string(run.runner().screen()->screenName()), "KitchenUpgrade");
  EXPECT_EQ(engine::Director::instance().store().getInt("currentLevel"), 7);
}

// --- the order where targets overlap ---------------------------------------------

class Order : public Hands {};

// A running fryer lets the touch through: a tray under the basket takes it.
TEST_F(Order, BusyFryerBasketPassesTheTouchToTheTrays) {
  open();
  // Both targets now lie under one finger, so the bun's opacity tells which of them took the
  // touch.
  p().bunTray->setPosition(p().chipsBasket->position());
  tap(p().chipsBasket);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 0);
  wait(3);
  // Drops the first touch's sounds. The single click expected below then shows that the basket did
  // not start again.
  sounds();
  tap(p().chipsBasket);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 255);
  EXPECT_EQ(sounds(), kClick);
}

// A tray without a free place goes on with the glasses, never with the
// condiments under it; a tray with a free place ends the handling.
TEST_F(Order, FullTrayJumpsToTheGlassesPastTheCondiments) {
  open("store bool globleFlagCabage true\n");
  // Makes the glass ready to be taken; before that it would refuse the touch for a reason of its
  // own.
  wait(2);
  const engine::Vec2 tray = p().bunTray->position();
  p().cabbagePlate->setPosition(tray);
  p().glassFront[0]->setPosition(tray);
  tap(p().bunTray);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 255);
  EXPECT_EQ(p().pickedIndex, -1);

  sounds();
  down(p().bunTray);  // the only slot is taken
  EXPECT_FALSE(p().cabbageHeld->isVisible());
  EXPECT_TRUE(p().fullGlass[0]->isVisible());
  // 0 is the glass's slot; a held cabbage would give 1.
  EXPECT_EQ(p().pickedIndex, 0);
  EXPECT_EQ(sounds(), kClick);
}

// Without a tray under the finger the condiments come before the glasses.
TEST_F(Order, CondimentComesBeforeAGlassUnderIt) {
  open();
  // With the glass ready, its staying hidden is due to the order of the targets and not to an
  // unfinished filling.
  wait(2);
  p().glassFront[0]->setPosition(p().tomatoPlate->position());
  down(p().tomatoPlate);
  EXPECT_TRUE(p().tomatoHeld->isVisible());
  EXPECT_FALSE(p().fullGlass[0]->isVisible());
}

TEST_F(Order, EveryBurgerSlotFullPutsNoBunDown) {
  open();
  for (int i = 0; i < 3; ++i) tap(p().bunTray);
  sounds();
  tap(p().bunTray);
  // With no free slot and nothing else under the finger, not even the click is played.
  EXPECT_TRUE(sounds().empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p().burgerBun[i]->opacity(), 255);
}

// --- what cannot be taken ------------------------------------------------------------

class NotTaken : public Hands {};

TEST_F(NotTaken, PattyStillCooking) {
  open();
  tap(p().beefTray);
  // The two touches, at 6.4 s and 6.6 s, enclose the moment the patty is cooked.
  wait(6.4f);
  tap(p().beefOnPan[0]);
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_NE(p().beefOnPan[0]->localZOrder(), 100);
  wait(0.2f);
  down(p().beefOnPan[0]);
  EXPECT_EQ(p().pickedIndex, 0);
}

TEST_F(NotTaken, BunWithToppingsButNoPatty) {
  open();
  tap(p().bunTray);
  dragOnto(p().cabbagePlate, p().burgerBun[0]);
  // Makes sure the topping really landed, so that the missing patty is all that keeps the bun in
  // place.
  ASSERT_EQ(p().burgerCabbage[0]->opacity(), 255);
  tap(p().burgerBun[0]);
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_EQ(p().draggingBurger, -1);
}

TEST_F(NotTaken, CabbageNotBoughtOrAlreadyOut) {
  open("store bool globleFlagCabage false\n");
  // Puts the plate within reach, leaving the purchase flag as the reason for refusal.
  p().cabbagePlate->setPosition(run.design(623.87f, 327.01f));  // where a bought plate stands
  tap(p().cabbagePlate);
  EXPECT_FALSE(p().cabbageHeld->isVisible());

  // The flag is turned on in the running level, so from here the cabbage already out is what stops
  // the touch.
  run.run("store bool globleFlagCabage true\n");
  p().cabbageHeld->setVisible(true);
  tap(p().cabbagePlate);
  EXPECT_EQ(p().pickedIndex, -1);
}

TEST_F(NotTaken, FullGlassWhoseStreamStillRuns) {
  open();
  wait(0.1f);  // 5.1 s: the liquid is full, the stream runs until 6.9 s
  // Full liquid alone is not enough: the glass looks ready here, yet it stays until the stream's
  // action has ended.
  ASSERT_EQ(p().glassLiquid[0]->opacity(), 255);
  ASSERT_GT(p().cokeStream[0]->numberOfRunningActions(), 0);
  tap(p().glassFront[0]);
  EXPECT_EQ(p().pickedIndex, -1);
  // 5.1 + 1.8 = 6.9 s, the end of the stream.
  wait(1.8f);
  down(p().glassFront[0]);
  EXPECT_EQ(p().pickedIndex, 0);
}

// The machine patty waits for the out point at full size; the sausage only
// for the out point.
TEST_F(NotTaken, MachineFoodOnTheWayDown) {
  open(kMachineOn);
  // Without this the running cycle would move the patty away from the place set by hand.
  p().machineBeef->stopAllActions();
  p().machineBeef->setPosition(p().machineBeefOut);
  p().machineBeef->setScale(0.9f * fryvale::scaleX, fryvale::scaleY);
  tap(p().machineBeef);
  EXPECT_EQ(p().pickedIndex, -1);
  p().machineBeef->setScale(fryvale::scaleX, fryvale::scaleY);
  // Full size now, but one unit beside the out point: the position has to match exactly.
  p().machineBeef->setPosition(p().machineBeefOut + engine::Vec2(1, 0));
  tap(p().machineBeef);
  EXPECT_EQ(p().pickedIndex, -1);

  p().machineSausage->stopAllActions();
  p().machineSausage->setPosition(p().machineSausageOut);
  // Well below the sausage's usual 0.8, to show that its scale plays no part.
  p().machineSausage->setScale(0.6f * fryvale::scaleX, 0.6f * fryvale::scaleY);
  down(p().machineSausage);
  EXPECT_EQ(p().pickedIndex, 1);
}

// While one item is held no other is picked up; trays still work.
TEST_F(NotTaken, SecondItemWhileOneIsHeld) {
  open();
  down(p().cupcake[0], 0);
  ASSERT_EQ(p().pickedCupcake, 0);
  down(p().tomatoPlate, 1);
  down(p().cupcake[1], 2);
  EXPECT_FALSE(p().tomatoHeld->isVisible());
  EXPECT_EQ(p().pickedCupcake, 0);
  EXPECT_NE(p().cupcake[1]->localZOrder(), 100);
  // Laying down a bun needs no drag state, so the held cupcake does not block it.
  down(p().bunTray, 3);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 255);
}

// --- the refill button ---------------------------------------------------------------

struct RefillCase {
  // A refill costs 100 coins and fills the stand to 11. With 150 coins 50 are left; with 80
  // nothing is bought and both counts stay as they were.
  int coins;
  int coinsAfter;
  int standAfter;
};

class Refill : public Hands, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(Refill, ParksTheButtonAndRefillsWhenAffordable) {
  const RefillCase c = GetParam();
  open(kFullKitchen + "store int globleRemainCupcake 0\nstore int globleCoin " + std::to_string(c.coins) + "\n");
  ASSERT_EQ(p().refillButton->position(), run.design(476.66f, 59.83f));
  tap(p().refillButton);
  EXPECT_EQ(sounds(), kClick);
  // The button is parked in both cases, even when the coins do not suffice.
  EXPECT_TRUE(isParked(p().refillButton));
  auto& store = engine::Director::instance().store();
  EXPECT_EQ(store.getInt("globleCoin"), c.coinsAfter);
  EXPECT_EQ(store.getInt("globleRemainCupcake"), c.standAfter);
  const int shown = c.standAfter == 11 ? 255 : 0;
  EXPECT_EQ(p().cupcakeTray->opacity(), shown);
  for (auto* cake : p().cupcake) EXPECT_EQ(cake->opacity(), shown);
  if (c.standAfter == 11) {
    EXPECT_EQ(p().sparkle->position(), p().cupcakeTray->position());
    // Taking the last cupcake shows that the level's own count was refilled too, not just the
    // pictures and the store.
    down(p().cupcake[10]);
    EXPECT_EQ(p().pickedCupcake, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Coins, Refill, ::testing::Values(RefillCase{150, 50, 11}, RefillCase{80, 80, 0}),
                         [](const ::testing::TestParamInfo<RefillCase>& info) {
                           return std::to_string(info.param.coins) + "Coins";
                         });

// Coins and stock are committed together: one flush after both writes, so
// no crash in between can take the coins and leave the stand empty.
TEST_F(Hands, RefillCommitsCoinsAndStockByOneFlush) {
  open(kFullKitchen + "store int globleRemainCupcake 0\nstore int globleCoin 100\n");
  std::vector<std::string> calls;
  auto& director = engine::Director::instance();
  // One store owns a save at a time: the runner's lets go of it first.
  director.setStore(engine::SaveStore::openInMemory());
  // Opens the same save again, so the coins and the empty stand written above are still there, and
  // wraps it to log each call.
  director.setStore(std::make_unique<test_support::RecordingStore>(
      engine::SaveStore::open(run.runner().savePath(), kSaveIdentity), calls));
  tap(p().refillButton);
  // The exact list also fixes the order; a flush between the two writes would appear as an extra
  // entry. 100 coins are just enough and leave 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"globleCoin=0", "globleRemainCupcake=11", "flush"}));
}

// Counts outside what the stations know place no unit; touches and drags
// over the kitchen then take nothing from past the stations' arrays.
TEST_F(Hands, StoredCountsOutOfRangeOfferNothing) {
  // Each count lies outside its station's range, above it or, for the chips, below zero. The chips
  // are marked as bought, so the count is what keeps them away.
  open("store int globleSodaMachine 9\nstore int globleChips -2\nstore int globleBurgerLock 5\n"
       "store int globleHotdogLock 7\nstore int globleBurgerBurn 6\nstore int globleHotdogBurn 8\n"
       "store int globleWarmerBurn 5\nstore bool globleFlagChips true\n");
  wait(2);
  for (auto* n : {p().bunTray, p().beefTray, p().hotdogBunTray, p().sausageTray, p().chipsBasket}) tap(n);
  for (int i = 0; i < 3; ++i) {
    for (auto* n : {p().glassFront[i], p().chipsSlot[i], p().burgerBun[i], p().hotdogBun[i]}) down(n);
  }
  for (int i = 0; i < 4; ++i) {
    for (auto* n : {p().beefOnPan[i], p().sausageOnPan[i], p().beefInWarmer[i], p().warmerSlot[i]}) down(n);
  }
  up();
  EXPECT_EQ(p().pickedIndex, -1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p().burgerBun[i]->opacity(), 0);
    EXPECT_EQ(p().hotdogBun[i]->opacity(), 0);
  }
  // A patty would show only a frame after the touch, so the pans are checked after time has
  // passed.
  wait(1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p().beefOnPan[i]->opacity(), 0);
}

// --- fingers and the touch switch -----------------------------------------------------

class Fingers : public Hands {};

TEST_F(Fingers, NothingBeforePlayBegins) {
  // Opens the level directly, because open() would run on to the start of play at about 5 s. The
  // touches at 4.9 s fall just short of it.
  run.openLevel(0, kFullKitchen);
  wait(4.9f);
  tap(p().bunTray);
  tap(p().cupcake[0]);
  EXPECT_EQ(p().burgerBun[0]->opacity(), 0);
  EXPECT_EQ(p().pickedIndex, -1);
}

// Coins do not look at what is held.
TEST_F(Fingers, CoinCollectedWhileAnItemIsHeld) {
  open();
  p().orderSize[3] = 1;
  p().finishPatience[3] = 40;
  // The other seat test touches the coin's piece 0; piece 1 collects as well.
  p().seatCoin[3][1]->setOpacity(255);
  down(p().cupcake[0], 0);
  sounds();
  down(p().seatCoin[3][1], 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{"coin_add.mp3"});
  // One item at patience 40 pays 5 coins, half of what an item finished at patience 75 brings.
  EXPECT_EQ(p().levelCoins, 5);
  EXPECT_EQ(p().pickedCupcake, 0);
  EXPECT_EQ(p().cupcake[0]->localZOrder(), 100);
}

// A second finger shares the one drag state: it cannot pick up, but its
// moves carry the held item and its release puts it back.
TEST_F(Fingers, SecondFingerSharesTheHeldItem) {
  open();
  down(p().cupcake[2], 0);
  down(p().tomatoPlate, 1);
  EXPECT_FALSE(p().tomatoHeld->isVisible());
  moveTo(500, 400, 1);
  // The held item is carried 20 design points above the finger, so a finger at y 400 puts it at
  // 420.
  EXPECT_EQ(p().cupcake[2]->position(), run.design(500, 420));
  up(1);
  EXPECT_EQ(p().pickedIndex, -1);
  EXPECT_EQ(p().cupcake[2]->localZOrder(), 3);
  // Its place on the tray: 363 + 2 steps of 114 / 1.875 = 60.8 in this window.
  const engine::Vec2 home = p().cupcake[2]->position();
  EXPECT_NEAR(home.x, 484.6f, 1e-3);
  EXPECT_EQ(home.y, 85);
  // The first finger is still down, but the shared drag ended with the second one's release, so
  // its moves carry nothing.
  moveTo(300, 300, 0);
  up(0);
  EXPECT_EQ(p().cupcake[2]->position(), home);
}

// While the switch is off (pause, the level's end) nothing is dragged or
// served; the held item waits raised for the next drag or release.
TEST_F(Fingers, SwitchOffFreezesTheHeldItem) {
  open();
  wait(2);
  showIcon(p().cokeIcon[1]);
  down(p().glassFront[0]);
  p().setTouchSwitch(false);
  moveOnto(p().cokeIcon[1]);
  up();
  // The glass was dragged towards a matching order, yet it neither moved nor was served, and the
  // lift did not put it back.
  EXPECT_EQ(p().fullGlass[0]->position(), p().glassFront[0]->position());
  EXPECT_EQ(p().fullGlass[0]->localZOrder(), 100);
  EXPECT_EQ(p().orderFilled[1], 0);
  EXPECT_EQ(p().pickedIndex, 0);

  p().setTouchSwitch(true);
  // An empty corner: the new finger picks nothing up and takes over the glass that is still held.
  downAt(10, 10);
  moveOnto(p().cokeIcon[1]);
  // The order is filled by the move onto the icon alone; no lift comes before this check.
  EXPECT_EQ(p().orderFilled[1], 1);
  EXPECT_EQ(p().pickedIndex, -1);
}

}  // namespace
}  // namespace fryvale::testing
