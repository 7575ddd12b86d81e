// The kitchen of a fresh save: one outlet, one fries slot, one burger slot,
// hot dogs locked, one patty pan, nothing else bought. Every unit is either
// at its place or parked, with the opacity the later gameplay relies on.
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// One row of the expected kitchen. The node is reached through a function instead of a stored
// pointer, so the table can be built with no play area at hand and is then applied to the one each
// test opens. The name serves only to label a failure.
struct Unit {
  std::string name;
  std::function<engine::Node*(PlayArea&)> node;
  std::optional<engine::Vec2> place;  // design point; empty = parked
  int opacity;
};

// Wraps a design point so a row can say either at(x, y) or parked. The point is not yet scaled;
// the test passes it through run.design for the window in use.
std::optional<engine::Vec2> at(float x, float y) { return engine::Vec2(x, y); }
constexpr std::nullopt_t parked = std::nullopt;

// Lists the units in two parts: written-out rows for single units and for those numbered units
// that have a place, then loops for the numbered units that are all parked. A unit that gains a
// place needs its own row and must leave its loop, or it would be expected in both states.
std::vector<Unit> firstRunUnits() {
  std::vector<Unit> units = {
      {"cokeMachine", [](PlayArea& p) { return p.cokeMachine; }, at(123.22f, 369.98f), 255},
      {"cokeStream[0]", [](PlayArea& p) { return p.cokeStream[0]; }, at(106.03f, 321.01f), 0},
      {"glassBack[0]", [](PlayArea& p) { return p.glassBack[0]; }, at(103.11f, 285.02f), 255},
      // The set-up's first cola run has just begun to fill it.
      {"glassLiquid[0]", [](PlayArea& p) { return p.glassLiquid[0]; }, at(103.11f, 285.02f), 1},
      {"glassFront[0]", [](PlayArea& p) { return p.glassFront[0]; }, at(103.11f, 285.02f), 255},
      {"chipsSlot[0]", [](PlayArea& p) { return p.chipsSlot[0]; }, at(251.95f, 285.99f), 0},
      {"chipsMachine", [](PlayArea& p) { return p.chipsMachine; }, parked, 255},
      {"chipsBasket", [](PlayArea& p) { return p.chipsBasket; }, parked, 255},
      {"oilBubble", [](PlayArea& p) { return p.oilBubble; }, at(204.28f, 125), 0},
      {"dustbin", [](PlayArea& p) { return p.dustbin; }, at(65.5f, 84.31f), 255},
      {"binTarget", [](PlayArea& p) { return p.binTarget; }, at(45, 151.75f), 0},
      {"burgerPaper[0]", [](PlayArea& p) { return p.burgerPaper[0]; }, at(367.06f, 264.59f), 255},
      {"burgerPlate[0]", [](PlayArea& p) { return p.burgerPlate[0]; }, at(368.68f, 265.08f), 0},
      {"burgerBun[0]", [](PlayArea& p) { return p.burgerBun[0]; }, at(370.62f, 266.54f), 0},
      {"burgerLock[0]", [](PlayArea& p) { return p.burgerLock[0]; }, at(381.65f, 333.98f), 255},
      {"burgerLock[1]", [](PlayArea& p) { return p.burgerLock[1]; }, at(393.32f, 391.38f), 255},
      {"hotdogLock[0]", [](PlayArea& p) { return p.hotdogLock[0]; }, at(496.44f, 265.57f), 255},
      {"hotdogLock[1]", [](PlayArea& p) { return p.hotdogLock[1]; }, at(500, 331.55f), 255},
      {"hotdogLock[2]", [](PlayArea& p) { return p.hotdogLock[2]; }, at(502, 389.43f), 255},
      {"cupcakeTray", [](PlayArea& p) { return p.cupcakeTray; }, parked, 255},
      {"refillButton", [](PlayArea& p) { return p.refillButton; }, parked, 255},
      {"bunTray", [](PlayArea& p) { return p.bunTray; }, at(393.65f, 141.7f), 255},
      {"hotdogBunTray", [](PlayArea& p) { return p.hotdogBunTray; }, parked, 255},
      {"ketchupBottle", [](PlayArea& p) { return p.ketchupBottle; }, parked, 255},
      {"cabbagePlate", [](PlayArea& p) { return p.cabbagePlate; }, parked, 255},
      {"tomatoPlate", [](PlayArea& p) { return p.tomatoPlate; }, parked, 255},
      {"burgerPan[0]", [](PlayArea& p) { return p.burgerPan[0]; }, at(761.68f, 218.22f), 255},
      {"beefOnPan[0]", [](PlayArea& p) { return p.beefOnPan[0]; }, at(756.49f, 226.17f), 0},
      {"beefTray", [](PlayArea& p) { return p.beefTray; }, at(783.08f, 126.78f), 255},
      {"sausageTray", [](PlayArea& p) { return p.sausageTray; }, parked, 255},
      {"fryMachineBack", [](PlayArea& p) { return p.fryMachineBack; }, parked, 255},
      {"fryMachineTop", [](PlayArea& p) { return p.fryMachineTop; }, parked, 255},
      {"fryMachineBeef", [](PlayArea& p) { return p.fryMachineBeef; }, parked, 255},
      {"fryMachineSausage", [](PlayArea& p) { return p.fryMachineSausage; }, parked, 255},
      {"machineBeef", [](PlayArea& p) { return p.machineBeef; }, parked, 255},
      {"machineSausage", [](PlayArea& p) { return p.machineSausage; }, parked, 255},
  };
  // Starts at 1 because index 0 of each of these units has its own row above, at a real place.
  for (int k = 1; k < 3; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    // k is captured by value because the function is called after the loop has ended, when a
    // reference to k would dangle.
    units.push_back({"cokeStream" + i, [k](PlayArea& p) { return p.cokeStream[k]; }, parked, 0});
    units.push_back({"glassFront" + i, [k](PlayArea& p) { return p.glassFront[k]; }, parked, 255});
    // Only glassLiquid[0] has begun to fill and reads 1; the liquid of a parked glass stays at 0.
    units.push_back({"glassLiquid" + i, [k](PlayArea& p) { return p.glassLiquid[k]; }, parked, 0});
    units.push_back({"chipsSlot" + i, [k](PlayArea& p) { return p.chipsSlot[k]; }, parked, 0});
    units.push_back({"burgerPaper" + i, [k](PlayArea& p) { return p.burgerPaper[k]; }, parked, 255});
    // A bun's opacity doubles as its slot's state: 0 is an empty slot, 255 a plain bun, and lower
    // codes such as 253 for tomato tell what it holds.
    units.push_back({"burgerBun" + i, [k](PlayArea& p) { return p.burgerBun[k]; }, parked, 0});
  }
  // Starts at 0, unlike the loop above, since no hot dog slot is open; only the three hotdogLock
  // units have places.
  for (int k = 0; k < 3; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    units.push_back({"hotdogPaper" + i, [k](PlayArea& p) { return p.hotdogPaper[k]; }, parked, 255});
    units.push_back({"hotdogPlate" + i, [k](PlayArea& p) { return p.hotdogPlate[k]; }, parked, 0});
    units.push_back({"hotdogBun" + i, [k](PlayArea& p) { return p.hotdogBun[k]; }, parked, 0});
  }
  // Pans and warmer slots come in fours, while glasses, fries and bun slots come in threes.
  for (int k = 0; k < 4; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    // burgerPan[0] and beefOnPan[0] are placed by their own rows; without this check they would be
    // expected parked as well and the test would fail.
    if (k > 0) {
      units.push_back({"burgerPan" + i, [k](PlayArea& p) { return p.burgerPan[k]; }, parked, 255});
      // The patty's opacity tells the state of its pan: 0 empty, 254 cooked, 253 burnt.
      units.push_back({"beefOnPan" + i, [k](PlayArea& p) { return p.beefOnPan[k]; }, parked, 0});
    }
    units.push_back({"hotdogPan" + i, [k](PlayArea& p) { return p.hotdogPan[k]; }, parked, 255});
    units.push_back({"sausageOnPan" + i, [k](PlayArea& p) { return p.sausageOnPan[k]; }, parked, 0});
    units.push_back({"warmer" + i, [k](PlayArea& p) { return p.warmer[k]; }, parked, 255});
    units.push_back({"warmerSlot" + i, [k](PlayArea& p) { return p.warmerSlot[k]; }, parked, 0});
    // A warmer slot takes one item of either kind, so it is free only while both its patty and its
    // sausage are at 0.
    units.push_back({"beefInWarmer" + i, [k](PlayArea& p) { return p.beefInWarmer[k]; }, parked, 0});
    units.push_back({"sausageInWarmer" + i, [k](PlayArea& p) { return p.sausageInWarmer[k]; }, parked, 0});
  }
  return units;
}

// The same kitchen at three window shapes: places follow scaleX and scaleY.
class FirstRunKitchen : public ::testing::TestWithParam<engine::Size> {};


// Opens level 0 with no store settings, so the defaults of a fresh save decide what is placed.
TEST_P(FirstRunKitchen, EveryUnitPlacedOrParkedWithItsOpacity) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  for (const Unit& unit : firstRunUnits()) {
    SCOPED_TRACE(unit.name);
    engine::Node* n = unit.node(p);
    // A fatal check, because the lines below dereference the node.
    ASSERT_NE(n, nullptr);
    if (unit.place) {
      EXPECT_EQ(n->position(), run.design(unit.place->x, unit.place->y));
    } else {
      EXPECT_TRUE(isParked(n));
    }
    // Checked for parked units too: many of them keep 255, so it is their position and not their
    // opacity that keeps them out of the kitchen.
    EXPECT_EQ(n->opacity(), unit.opacity);
  }
}

// Point fields hold window points; the fry machine's chute ends included.
TEST_P(FirstRunKitchen, PointFieldsHoldTheirPlaces) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  // The chute ends are set even though machineBeef and machineSausage stay parked in this kitchen.
  EXPECT_EQ(p.machineBeefIn, run.design(706.23f, 436.77f));
  EXPECT_EQ(p.machineBeefOut, run.design(770.43f, 237.68f));
  EXPECT_EQ(p.machineSausageIn, run.design(770, 435.31f));
  EXPECT_EQ(p.machineSausageOut, run.design(853, 249.68f));
  // Seats are 250 apart but coins 240, so the coin's offset shrinks from 65 at the first seat (255
  // - 190) to 35 at the last (975 - 940) and cannot be replaced by one constant.
  const float seatX[4] = {190, 440, 690, 940};
  const float coinX[4] = {255, 495, 735, 975};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.seatPos[i], run.design(seatX[i], 500));
    EXPECT_EQ(p.seatCoinPos[i], run.design(coinX[i], 490));
    // Both coin sprites of a seat start on the same point.
    EXPECT_EQ(p.seatCoin[i][0]->position(), run.design(coinX[i], 490));
    EXPECT_EQ(p.seatCoin[i][1]->position(), run.design(coinX[i], 490));
  }
}

TEST_P(FirstRunKitchen, HeldItemsWaitParkedAndHidden) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  for (engine::Sprite* s : {p.ketchupHeld, p.cabbageHeld, p.tomatoHeld, p.fullGlass[0], p.chipsPack[0]}) {
    // The list carries no names, so the picture name tells which sprite failed.
    SCOPED_TRACE(s->pictureName());
    EXPECT_FALSE(s->isVisible());
  }
  for (engine::Sprite* s : {p.ketchupHeld, p.cabbageHeld, p.tomatoHeld, p.chipsPack[0]}) EXPECT_TRUE(isParked(s));
  // The full glass is hidden but not parked: it waits exactly over the glass it stands in for when
  // dragged.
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
    // A served cupcake drops to 0, so 255 on all eleven means none counts as used.
    EXPECT_EQ(p.cupcake[i]->opacity(), 255);
  }
}

// Runs each FirstRunKitchen test once per window size. The name function must give a distinct name
// for each size, as GoogleTest rejects duplicates.
INSTANTIATE_TEST_SUITE_P(Windows, FirstRunKitchen, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

}  // namespace
}  // namespace fryvale::testing
