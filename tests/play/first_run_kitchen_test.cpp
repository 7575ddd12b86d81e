// The kitchen of a fresh save: one outlet, one fries slot, one burger slot,
// hot dogs locked, one patty pan, nothing else bought. Every unit is either
// at its place or parked, with the opacity the later gameplay relies on.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// The units the first run places, with the z-order and opacity each has.
std::vector<Placed> placedUnits() {
  // A row gives the test name, a getter, the design x and y, the z-order and the opacity. The
  // getter takes the PlayArea as an argument because this list is built without one, so the same
  // rows serve each window size. Opacity 0 marks a unit that stands at its place but shows nothing
  // yet: beefOnPan[0] is expected on its pan at 0 because the pan is still empty.
  return {
      {"cokeMachine", [](PlayArea& p) { return p.cokeMachine; }, 123.22f, 369.98f, 3, 255},
      {"cokeStream[0]", [](PlayArea& p) { return p.cokeStream[0]; }, 106.03f, 321.01f, 4, 0},
      {"glassBack[0]", [](PlayArea& p) { return p.glassBack[0]; }, 103.11f, 285.02f, 3, 255},
      // The set-up's first cola run has just begun to fill it.
      {"glassLiquid[0]", [](PlayArea& p) { return p.glassLiquid[0]; }, 103.11f, 285.02f, 3, 1},
      {"glassFront[0]", [](PlayArea& p) { return p.glassFront[0]; }, 103.11f, 285.02f, 3, 255},
      {"chipsSlot[0]", [](PlayArea& p) { return p.chipsSlot[0]; }, 251.95f, 285.99f, 6, 0},
      {"oilBubble", [](PlayArea& p) { return p.oilBubble; }, 204.28f, 125, 0, 0},
      {"dustbin", [](PlayArea& p) { return p.dustbin; }, 65.5f, 84.31f, 3, 255},
      {"binTarget", [](PlayArea& p) { return p.binTarget; }, 45, 151.75f, 3, 0},
      {"burgerPaper[0]", [](PlayArea& p) { return p.burgerPaper[0]; }, 367.06f, 264.59f, 3, 255},
      {"burgerPlate[0]", [](PlayArea& p) { return p.burgerPlate[0]; }, 368.68f, 265.08f, 3, 0},
      {"burgerBun[0]", [](PlayArea& p) { return p.burgerBun[0]; }, 370.62f, 266.54f, 5, 0},
      {"burgerLock[0]", [](PlayArea& p) { return p.burgerLock[0]; }, 381.65f, 333.98f, 3, 255},
      {"burgerLock[1]", [](PlayArea& p) { return p.burgerLock[1]; }, 393.32f, 391.38f, 3, 255},
      {"hotdogLock[0]", [](PlayArea& p) { return p.hotdogLock[0]; }, 496.44f, 265.57f, 3, 255},
      {"hotdogLock[1]", [](PlayArea& p) { return p.hotdogLock[1]; }, 500, 331.55f, 3, 255},
      {"hotdogLock[2]", [](PlayArea& p) { return p.hotdogLock[2]; }, 502, 389.43f, 3, 255},
      {"bunTray", [](PlayArea& p) { return p.bunTray; }, 393.65f, 141.7f, 4, 255},
      {"burgerPan[0]", [](PlayArea& p) { return p.burgerPan[0]; }, 761.68f, 218.22f, 6, 255},
      {"beefOnPan[0]", [](PlayArea& p) { return p.beefOnPan[0]; }, 756.49f, 226.17f, 6, 0},
      {"beefTray", [](PlayArea& p) { return p.beefTray; }, 783.08f, 126.78f, 3, 255},
  };
}

// A parked unit with its opacity; where it would stand is not read.
Placed parked(std::string name, std::function<engine::Node*(PlayArea&)> node, int opacity) {
  // The three zeros only fill x, y and z-order so that the opacity lands in the last field.
  return {std::move(name), std::move(node), 0, 0, 0, opacity};
}

std::vector<Placed> parkedUnits() {
  // Single units come first; the loops below append the array units. The fry machine's own parts
  // and the food it makes are both listed, since the machine is not bought yet.
  std::vector<Placed> units = {
      parked("chipsMachine", [](PlayArea& p) { return p.chipsMachine; }, 255),
      parked("chipsBasket", [](PlayArea& p) { return p.chipsBasket; }, 255),
      parked("cupcakeTray", [](PlayArea& p) { return p.cupcakeTray; }, 255),
      parked("refillButton", [](PlayArea& p) { return p.refillButton; }, 255),
      parked("hotdogBunTray", [](PlayArea& p) { return p.hotdogBunTray; }, 255),
      parked("ketchupBottle", [](PlayArea& p) { return p.ketchupBottle; }, 255),
      parked("cabbagePlate", [](PlayArea& p) { return p.cabbagePlate; }, 255),
      parked("tomatoPlate", [](PlayArea& p) { return p.tomatoPlate; }, 255),
      parked("sausageTray", [](PlayArea& p) { return p.sausageTray; }, 255),
      parked("fryMachineBack", [](PlayArea& p) { return p.fryMachineBack; }, 255),
      parked("fryMachineTop", [](PlayArea& p) { return p.fryMachineTop; }, 255),
      parked("fryMachineBeef", [](PlayArea& p) { return p.fryMachineBeef; }, 255),
      parked("fryMachineSausage", [](PlayArea& p) { return p.fryMachineSausage; }, 255),
      parked("machineBeef", [](PlayArea& p) { return p.machineBeef; }, 255),
      parked("machineSausage", [](PlayArea& p) { return p.machineSausage; }, 255),
  };
  // Starts at 1 because index 0 of these six arrays is in placedUnits. With three of each, k runs
  // over 1 and 2, giving names such as "cokeStream[1]".
  for (int k = 1; k < 3; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    // The getter runs after this loop has ended, so k must be captured by value; a reference would
    // be left pointing at a dead loop variable.
    units.push_back(parked("cokeStream" + i, [k](PlayArea& p) { return p.cokeStream[k]; }, 0));
    units.push_back(parked("glassFront" + i, [k](PlayArea& p) { return p.glassFront[k]; }, 255));
    // Opacity 0 here against 1 for glassLiquid[0]: a cola run has begun only at the first outlet.
    units.push_back(parked("glassLiquid" + i, [k](PlayArea& p) { return p.glassLiquid[k]; }, 0));
    units.push_back(parked("chipsSlot" + i, [k](PlayArea& p) { return p.chipsSlot[k]; }, 0));
    units.push_back(parked("burgerPaper" + i, [k](PlayArea& p) { return p.burgerPaper[k]; }, 255));
    units.push_back(parked("burgerBun" + i, [k](PlayArea& p) { return p.burgerBun[k]; }, 0));
  }
  // Starts at 0: with hot dogs locked, only the three hotdogLock units are placed, and no paper,
  // plate or bun is.
  for (int k = 0; k < 3; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    units.push_back(parked("hotdogPaper" + i, [k](PlayArea& p) { return p.hotdogPaper[k]; }, 255));
    units.push_back(parked("hotdogPlate" + i, [k](PlayArea& p) { return p.hotdogPlate[k]; }, 0));
    units.push_back(parked("hotdogBun" + i, [k](PlayArea& p) { return p.hotdogBun[k]; }, 0));
  }
  for (int k = 0; k < 4; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    // The first patty pan and its patty are expected at their places, so listing index 0 here too
    // would demand that the same node be both placed and parked. The hot-dog pans and the warmers
    // have no such first unit and count from 0.
    if (k > 0) {
      units.push_back(parked("burgerPan" + i, [k](PlayArea& p) { return p.burgerPan[k]; }, 255));
      units.push_back(parked("beefOnPan" + i, [k](PlayArea& p) { return p.beefOnPan[k]; }, 0));
    }
    // A parked pan keeps opacity 255, just like the placed burgerPan[0], so opacity alone does not
    // tell a pan in use from one not bought; the position does.
    units.push_back(parked("hotdogPan" + i, [k](PlayArea& p) { return p.hotdogPan[k]; }, 255));
    units.push_back(parked("sausageOnPan" + i, [k](PlayArea& p) { return p.sausageOnPan[k]; }, 0));
    units.push_back(parked("warmer" + i, [k](PlayArea& p) { return p.warmer[k]; }, 255));
    units.push_back(parked("warmerSlot" + i, [k](PlayArea& p) { return p.warmerSlot[k]; }, 0));
    units.push_back(parked("beefInWarmer" + i, [k](PlayArea& p) { return p.beefInWarmer[k]; }, 0));
    units.push_back(parked("sausageInWarmer" + i, [k](PlayArea& p) { return p.sausageInWarmer[k]; }, 0));
  }
  // 15 single units, 2 x 6, 3 x 3, then 3 x 2 + 4 x 6 from the last loop: 66 rows in all.
  return units;
}

// The same kitchen at three window shapes: places follow scaleX and scaleY.
class FirstRunKitchen : public ::testing::TestWithParam<engine::Size> {};

TEST_P(FirstRunKitchen, EveryUnitPlacedOrParkedWithItsOpacity) {
  PlayRun run(GetParam());
  run.openLevel(0);
  // Checked straight after openLevel, with no frames run in between: glassLiquid[0] is expected at
  // 1, the very start of its fill, and later frames would move it on.
  expectPlaced(run, placedUnits());
  expectParked(run, parkedUnits());
}

// Point fields hold window points; the fry machine's chute ends included.
TEST_P(FirstRunKitchen, PointFieldsHoldTheirPlaces) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  EXPECT_EQ(p.machineBeefIn, run.design(706.23f, 436.77f));
  EXPECT_EQ(p.machineBeefOut, run.design(770.43f, 237.68f));
  EXPECT_EQ(p.machineSausageIn, run.design(770, 435.31f));
  EXPECT_EQ(p.machineSausageOut, run.design(853, 249.68f));
  // Seats are 250 apart but coins only 240, so the coin's offset from its seat shrinks: 65, 55,
  // 45, 35. That is why both rows are written out instead of one being derived from the other.
  const float seatX[4] = {190, 440, 690, 940};
  const float coinX[4] = {255, 495, 735, 975};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.seatPos[i], run.design(seatX[i], 500));
    EXPECT_EQ(p.seatCoinPos[i], run.design(coinX[i], 490));
    // Both coin sprites of a seat wait on the same point, the one seatCoinPos holds.
    EXPECT_EQ(p.seatCoin[i][0]->position(), run.design(coinX[i], 490));
    EXPECT_EQ(p.seatCoin[i][1]->position(), run.design(coinX[i], 490));
  }
}

TEST_P(FirstRunKitchen, HeldItemsWaitParkedAndHidden) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  for (engine::Sprite* s : {p.ketchupHeld, p.cabbageHeld, p.tomatoHeld, p.fullGlass[0], p.chipsPack[0]}) {
    SCOPED_TRACE(s->pictureName());
    EXPECT_FALSE(s->isVisible());
  }
  // fullGlass[0] is left out on purpose: it is hidden like the others but waits at its outlet, not
  // parked, as the last check shows.
  for (engine::Sprite* s : {p.ketchupHeld, p.cabbageHeld, p.tomatoHeld, p.chipsPack[0]}) EXPECT_TRUE(isParked(s));
  EXPECT_EQ(p.fullGlass[0]->position(), p.glassFront[0]->position());
}

// Owned cupcakes are not shown without the flag, but the count still says
// which of them would be there.
TEST_P(FirstRunKitchen, CupcakesStayParked) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(isParked(p.cupcake[i]));
    // All eleven are expected at full opacity, so being parked is the only thing checked here that
    // keeps them out of view.
    EXPECT_EQ(p.cupcake[i]->opacity(), 255);
  }
}

// Runs each test above once per window size. The names from windowName become part of the test
// names, so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, FirstRunKitchen, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

}  // namespace
}  // namespace fryvale::testing
