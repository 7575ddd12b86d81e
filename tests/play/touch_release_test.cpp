// A finger lifted while it still holds an item: every kind of item back at
// its home with the tap sound, pan food burning again at the right moment,
// and a burger tapped without moving left raised for the next drag.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/play/hands.h"

namespace fryvale::testing {
namespace {

// A row of the suite. pickUp has to end with a finger still down on an item, because the test body
// goes on with that same touch: it drags, lifts, and only then calls check.
struct ReleaseCase {
  const char* name;
  // Put straight behind kFullKitchen, so it has to consist of whole lines that each end in a
  // newline, as kMachineOn does.
  std::string store;
  // Makes the food and picks it up; the test then drags it away and lets go.
  std::function<void(Hands&)> pickUp;
  // Gets the same running kitchen after the finger is up, so it may also let time pass or press
  // again.
  std::function<void(Hands&)> check;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReleaseCase. Without it a failing case would be printed as raw bytes, since gtest cannot print
// the struct by itself.
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

// Hands already brings the gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class Release : public Hands, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, PutsTheItemBackHome) {
  const ReleaseCase& c = GetParam();
  open(kFullKitchen + c.store);
  c.pickUp(*this);
  // An index of -1 means that no item is held. Looking before and after the drag keeps a failed
  // pick-up from passing as a good release, since the checks further down also expect -1.
  ASSERT_NE(p().pickedIndex, -1);
  moveTo(520, 620);  // over nothing that takes food
  ASSERT_NE(p().pickedIndex, -1);
  // Reading the sounds also empties the list. This call throws away those of cooking and picking
  // up, so the next one holds just what the release plays.
  sounds();
  up();
  EXPECT_EQ(sounds(), std::vector<std::string>{"tap.mp3"});
  EXPECT_EQ(p().pickedIndex, -1);
  // Whatever kind was held, the markers of every kind have to be back at -1, so one set of checks
  // serves all rows.
  EXPECT_EQ(p().draggingBurger, -1);
  EXPECT_EQ(p().draggingHotdog, -1);
  EXPECT_EQ(p().draggingWarm, -1);
  EXPECT_EQ(p().pickedCupcake, -1);
  // Comes last because a check may pick something up again: the Glass row ends with pickedIndex at
  // 1.
  c.check(*this);
}

// Depth is checked along with the place because a raised item can be drawn far in front (a lifted
// burger has 100) and has to drop back to the depth of its own slot.
void expectAt(const engine::Node* n, engine::Vec2 where, int z) {
  EXPECT_EQ(n->position(), where);
  EXPECT_EQ(n->localZOrder(), z);
}

// The factor is relative to the window's scale, which has a value for each axis, so both are
// compared. Slot 1's factor of 0.9 means 0.9 * run.scaleX() across and 0.9 * run.scaleY() up.
void expectShrunk(const engine::Node* n, float factor, const PlayRun& run) {
  EXPECT_FLOAT_EQ(n->scaleX(), factor * run.scaleX());
  EXPECT_FLOAT_EQ(n->scaleY(), factor * run.scaleY());
}

// Both flags are needed: the first gives the kitchen the machine, the second switches it on. With
// the second at false the pans come back instead.
const std::string kMachineOn = "store bool globleFlagFryMachine true\nstore bool globleFlagTogal true\n";

// The row name becomes the last part of the test name, as in
// EveryKind/Release.PutsTheItemBackHome/Tomato, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, Release,
    ::testing::Values(ReleaseCase{"Cabbage", "", [](Hands& h) { h.down(h.p().cabbagePlate); },
                                  [](Hands& h) {
                                    // The plate itself stays put; a separate held sprite follows
                                    // the finger. Home is therefore read from the plate, and the
                                    // held sprite has to be hidden once it is back there.
                                    expectAt(h.p().cabbageHeld, h.p().cabbagePlate->position(), 3);
                                    EXPECT_FALSE(h.p().cabbageHeld->isVisible());
                                  }},
                      ReleaseCase{"Tomato", "", [](Hands& h) { h.down(h.p().tomatoPlate); },
                                  [](Hands& h) {
                                    expectAt(h.p().tomatoHeld, h.p().tomatoPlate->position(), 3);
                                    EXPECT_FALSE(h.p().tomatoHeld->isVisible());
                                  }},
                      ReleaseCase{"Ketchup", "", [](Hands& h) { h.down(h.p().ketchupBottle); },
                                  [](Hands& h) {
                                    expectAt(h.p().ketchupHeld, h.p().ketchupBottle->position(), 3);
                                    EXPECT_FALSE(h.p().ketchupHeld->isVisible());
                                    // Here the station sprite is checked too: with the held bottle
                                    // hidden, the standing one has to show or the ketchup would be
                                    // gone from the kitchen.
                                    EXPECT_TRUE(h.p().ketchupBottle->isVisible());
                                  }},
                      // The glass stands full under its outlet and can be taken at once.
                      ReleaseCase{"Glass", "",
                                  [](Hands& h) {
                                    h.wait(2);
                                    h.down(h.p().glassFront[1]);
                                  },
                                  [](Hands& h) {
                                    // fullGlass is the sprite that was dragged. At the outlet the
                                    // glass is drawn in three layers, liquid, front and back, and
                                    // all of them have to show again when it is hidden.
                                    expectAt(h.p().fullGlass[1], h.p().glassFront[1]->position(), 3);
                                    EXPECT_FALSE(h.p().fullGlass[1]->isVisible());
                                    for (auto* s : {h.p().glassLiquid[1], h.p().glassFront[1], h.p().glassBack[1]}) {
                                      EXPECT_TRUE(s->isVisible());
                                    }
                                    EXPECT_EQ(h.p().glassLiquid[1]->opacity(), 255);
                                    // No time passes between the release and this press, which
                                    // proves the glass is ready at once. The held index is the
                                    // outlet's number, 1.
                                    h.down(h.p().glassFront[1]);
                                    EXPECT_EQ(h.p().pickedIndex, 1);
                                  }},
                      ReleaseCase{"Portion", "",
                                  [](Hands& h) {
                                    h.runFryer();
                                    h.down(h.p().chipsSlot[0]);
                                  },
                                  [](Hands& h) {
                                    expectAt(h.p().chipsPack[0], h.p().chipsSlot[0]->position(), 3);
                                    EXPECT_FALSE(h.p().chipsPack[0]->isVisible());
                                    EXPECT_TRUE(h.p().chipsSlot[0]->isVisible());
                                    // Full opacity as well as visibility: the portion is back in
                                    // its slot, not used up.
                                    EXPECT_EQ(h.p().chipsSlot[0]->opacity(), 255);
                                  }},
                      // Taken 8 s after the tray tap, it burns 2 s after it is let go.
                      ReleaseCase{"CookedPatty", "",
                                  [](Hands& h) {
                                    h.frames(1);
                                    // Two taps on the tray lay patties on pans 0 and 1. Taking the
                                    // second one shows a release that goes to the wrong pan: pan 1
                                    // is at (735.09, 295.56), pan 0 at (756.49, 226.17).
                                    h.tap(h.p().beefTray);
                                    h.frames(1);
                                    h.tap(h.p().beefTray);
                                    h.wait(8);
                                    h.down(h.p().beefOnPan[1]);
                                  },
                                  [](Hands& h) {
                                    engine::Sprite* patty = h.p().beefOnPan[1];
                                    expectAt(patty, h.run.design(735.09f, 295.56f), 6);
                                    expectShrunk(patty, 0.9f, h.run);
                                    // Opacity doubles as the state of pan food: 254 is cooked and
                                    // 253 burnt. The two look alike on screen, so a release that
                                    // simply set 255 would lose the state.
                                    EXPECT_EQ(patty->opacity(), 254);
                                    // The two looks bracket the moment of burning: still cooked
                                    // after 1.98 s, burnt two frames later. Burning clearly sooner
                                    // fails the first, clearly later the second.
                                    h.wait(1.98f);
                                    EXPECT_EQ(patty->opacity(), 254);
                                    h.frames(2);
                                    EXPECT_EQ(patty->opacity(), 253);
                                  }},
                      ReleaseCase{"Burger", "",
                                  [](Hands& h) {
                                    h.buildBurger(1);
                                    h.down(h.p().burgerBun[1]);
                                  },
                                  [](Hands& h) {
                                    // Slot 1's own values: depth 5 - 1 = 4 and, below, scale 1 -
                                    // 0.1 * 1 = 0.9.
                                    expectAt(h.p().burgerBun[1], h.run.design(384.57f, 331.55f), 4);
                                    expectShrunk(h.p().burgerBun[1], 0.9f, h.run);
                                    EXPECT_EQ(h.p().dragOrigin, kParkingPoint);
                                    // The patty inside still shows, so the burger came back whole
                                    // and not as an empty bun.
                                    EXPECT_EQ(h.p().burgerBeef[1]->opacity(), 255);
                                  }},
                      // Burnt, it smokes again at once.
                      ReleaseCase{"BurntSausage", "",
                                  [](Hands& h) {
                                    h.tap(h.p().sausageTray);
                                    h.wait(12.1f);
                                    h.down(h.p().sausageOnPan[0]);
                                    // An ASSERT in a lambda leaves only the lambda. If it fails,
                                    // the test is marked failed but the drag and release still
                                    // run.
                                    ASSERT_EQ(h.p().sausageBurnSmoke[0]->opacity(), 0);
                                  },
                                  [](Hands& h) {
                                    engine::Sprite* sausage = h.p().sausageOnPan[0];
                                    expectAt(sausage, h.run.design(863.49f, 239.14f), 6);
                                    expectShrunk(sausage, 1.0f, h.run);
                                    // Still burnt after the drag; putting it back must not turn it
                                    // into cooked food again.
                                    EXPECT_EQ(sausage->opacity(), 253);
                                    h.wait(0.1f);
                                    EXPECT_EQ(h.p().sausageBurnSmoke[0]->opacity(), 255);
                                  }},
                      ReleaseCase{"Hotdog", "",
                                  [](Hands& h) {
                                    h.buildHotdog(2);
                                    h.down(h.p().hotdogBun[2]);
                                  },
                                  [](Hands& h) {
                                    // Slot 2, the one furthest back: depth 5 - 2 = 3 and scale 1 -
                                    // 0.1 * 2 = 0.8.
                                    expectAt(h.p().hotdogBun[2], h.run.design(502.92f, 399.97f), 3);
                                    expectShrunk(h.p().hotdogBun[2], 0.8f, h.run);
                                  }},
                      ReleaseCase{"WarmPatty", "",
                                  [](Hands& h) {
                                    h.cookPatty();
                                    // This first drag ends on the warmer and is complete; the
                                    // press that follows starts the one under test. Home is now
                                    // warmer slot 3, no longer the pan.
                                    h.dragOnto(h.p().beefOnPan[0], h.p().warmerSlot[3]);
                                    h.down(h.p().beefInWarmer[3]);
                                  },
                                  [](Hands& h) {
                                    expectAt(h.p().beefInWarmer[3], h.p().warmerSlot[3]->position(), 6);
                                    expectShrunk(h.p().beefInWarmer[3], 0.7f, h.run);
                                    // Food in the warmer is marked by 255, not by the 254 of
                                    // cooked food on a pan.
                                    EXPECT_EQ(h.p().beefInWarmer[3]->opacity(), 255);
                                  }},
                      ReleaseCase{"WarmSausage", "",
                                  [](Hands& h) {
                                    h.cookSausage();
                                    h.dragOnto(h.p().sausageOnPan[0], h.p().warmerSlot[1]);
                                    h.down(h.p().sausageInWarmer[1]);
                                  },
                                  [](Hands& h) {
                                    expectAt(h.p().sausageInWarmer[1], h.p().warmerSlot[1]->position(), 6);
                                    expectShrunk(h.p().sausageInWarmer[1], 0.9f, h.run);
                                  }},
                      ReleaseCase{"MachinePatty", kMachineOn,
                                  [](Hands& h) {
                                    // A short wait before the press, so that the machine has its
                                    // food out to be taken.
                                    h.wait(0.3f);
                                    h.down(h.p().machineBeef);
                                  },
                                  [](Hands& h) { expectAt(h.p().machineBeef, h.p().machineBeefOut, 5); }},
                      ReleaseCase{"MachineSausage", kMachineOn,
                                  [](Hands& h) {
                                    h.wait(0.3f);
                                    h.down(h.p().machineSausage);
                                  },
                                  [](Hands& h) {
                                    // Home is the point the play area itself keeps for the
                                    // machine's output, so this row holds no coordinates of its
                                    // own.
                                    expectAt(h.p().machineSausage, h.p().machineSausageOut, 5);
                                    expectShrunk(h.p().machineSausage, 0.8f, h.run);
                                  }},
                      ReleaseCase{"Cupcake", "", [](Hands& h) { h.down(h.p().cupcake[9]); },
                                  // Fifth of the front row: 343 + 4 steps of 108 / 1.875 in this window.
                                  [](Hands& h) { expectAt(h.p().cupcake[9], h.run.design(343 + 108.0f / 1.875f * 4, 45), 3); }}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

class Lift : public Hands {
 public:
  void SetUp() override { open(); }
};

// The same empty spot as in the release test, but with nothing picked up: the tap sound belongs to
// putting an item back, not to every lifted finger.
TEST_F(Lift, NothingHeldNothingHappens) {
  downAt(520, 620);
  up();
  EXPECT_TRUE(sounds().empty());
}

// Tapped without moving, a finished burger stays raised at full size; the
// next touch drags it and puts it back where that touch ends.
TEST_F(Lift, BurgerTappedInPlaceStaysRaised) {
  buildBurger(0);
  sounds();
  tap(p().burgerBun[0]);
  // Only the pick-up sound. The release sound, tap.mp3, is absent because lifting an unmoved
  // finger does not put the burger back.
  EXPECT_EQ(sounds(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(p().burgerBun[0]->localZOrder(), 100);
  EXPECT_EQ(p().burgerBun[0]->scaleX(), run.scaleX());
  // The finger is up, yet the burger still counts as held; the next touch relies on that.
  EXPECT_EQ(p().pickedIndex, 0);
  EXPECT_EQ(p().draggingBurger, 1);

  // Another touch id, landing away from the burger: the raised burger has to follow whichever
  // touch comes next, without being hit by it.
  downAt(600, 600, 4);
  moveTo(610, 590, 4);
  EXPECT_EQ(p().burgerBun[0]->position(), run.design(610, 610));
  up(4);
  EXPECT_EQ(p().pickedIndex, -1);
  // Home of slot 0, with its depth of 5 - 0 in place of the raised 100.
  EXPECT_EQ(p().burgerBun[0]->position(), run.design(370.62f, 266.54f));
  EXPECT_EQ(p().burgerBun[0]->localZOrder(), 5);
}

}  // namespace
}  // namespace fryvale::testing
