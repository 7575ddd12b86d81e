// The kitchen with every upgrade key at its highest: three outlets, three
// fries slots, the fryer, all assembly slots, cupcakes, condiments, four
// pans of each kind, the four-slot warmer and the fry machine switched on;
// and the same kitchen with the fry machine switched off, so the pans show.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// Units a table row stands for: "name[i]" for i = 0..count-1.
template <typename Get>
void addUnits(std::vector<Placed>& out, const std::string& name, Get get, std::vector<std::vector<float>> places,
              std::function<int(int)> z) {
  // The number of units comes from places, one row per unit, and each row must hold x and then y.
  // Row 2 of "warmer" becomes "warmer[2]" with the depth z(2).
  for (int i = 0; i < static_cast<int>(places.size()); ++i) {
    // The getter and the index are captured by copy because the stored function is called long
    // after this loop and its parameters are gone.
    out.push_back({name + "[" + std::to_string(i) + "]", [get, i](PlayArea& p) { return get(p, i); },
                   places[i][0], places[i][1], z(i)});
  }
}

// For groups in which every unit has the same depth; the index is ignored but needed to fit the z
// parameter of addUnits.
int z3(int) { return 3; }

// Everything the full kitchen places, whether the fry machine runs or not.
std::vector<Placed> commonUnits() {
  // Each row is a name for messages, a getter, x and y in design units, and the depth. Getters
  // instead of sprite pointers let the table be built without a kitchen and be used for every
  // window.
  std::vector<Placed> u = {
      {"cokeMachine", [](PlayArea& p) { return p.cokeMachine; }, 123.22f, 369.98f, 3},
      {"chipsMachine", [](PlayArea& p) { return p.chipsMachine; }, 213.04f, 120.3f, 3},
      {"chipsBasket", [](PlayArea& p) { return p.chipsBasket; }, 213.04f, 120.3f, 3},
      {"cupcakeTray", [](PlayArea& p) { return p.cupcakeTray; }, 476.66f, 59.83f, 3},
      {"bunTray", [](PlayArea& p) { return p.bunTray; }, 393.65f, 141.7f, 4},
      {"hotdogBunTray", [](PlayArea& p) { return p.hotdogBunTray; }, 569.72f, 142.19f, 4},
      {"ketchupBottle", [](PlayArea& p) { return p.ketchupBottle; }, 617.38f, 426.88f, 3},
      {"cabbagePlate", [](PlayArea& p) { return p.cabbagePlate; }, 623.87f, 327.01f, 3},
      {"tomatoPlate", [](PlayArea& p) { return p.tomatoPlate; }, 635.22f, 250.16f, 3},
  };
  // One step in front of the glasses, which are at depth 3, so the stream is not hidden by them.
  addUnits(u, "cokeStream", [](PlayArea& p, int k) { return p.cokeStream[k]; },
           {{137.48f, 306.58f}, {86.58f, 310.47f}, {33.4f, 312.1f}}, [](int) { return 4; });
  // Shared by the four glass sprites of an outlet: back, liquid, front and the full glass that is
  // dragged all have to lie exactly on each other.
  const std::vector<std::vector<float>> glass = {{138.46f, 273.51f}, {84.55f, 275.62f}, {34.37f, 278.05f}};
  addUnits(u, "glassBack", [](PlayArea& p, int k) { return p.glassBack[k]; }, glass, z3);
  addUnits(u, "glassLiquid", [](PlayArea& p, int k) { return p.glassLiquid[k]; }, glass, z3);
  addUnits(u, "glassFront", [](PlayArea& p, int k) { return p.glassFront[k]; }, glass, z3);
  addUnits(u, "fullGlass", [](PlayArea& p, int k) { return p.fullGlass[k]; }, glass, z3);
  // Depths 6, 5 and 4: a nearer portion overlaps the one behind it.
  addUnits(u, "chipsSlot", [](PlayArea& p, int k) { return p.chipsSlot[k]; },
           {{251.95f, 285.99f}, {277.24f, 339.01f}, {299.29f, 388.46f}}, [](int k) { return 6 - k; });
  addUnits(u, "burgerPlate", [](PlayArea& p, int k) { return p.burgerPlate[k]; },
           {{368.68f, 265.08f}, {384.24f, 331.55f}, {396.56f, 389.92f}}, z3);
  // The papers have points of their own, a little off the plates: 367.06 against 368.68 in slot 0.
  // The two tables cannot be merged.
  addUnits(u, "burgerPaper", [](PlayArea& p, int k) { return p.burgerPaper[k]; },
           {{367.06f, 264.59f}, {380.68f, 332.52f}, {392.67f, 389.92f}}, z3);
  addUnits(u, "hotdogPlate", [](PlayArea& p, int k) { return p.hotdogPlate[k]; },
           {{497.08f, 264.59f}, {501.62f, 332.52f}, {502.92f, 389.43f}}, z3);
  addUnits(u, "hotdogPaper", [](PlayArea& p, int k) { return p.hotdogPaper[k]; },
           {{497.41f, 264.11f}, {500, 331.07f}, {502, 389.43f}}, z3);
  // Slots further back are drawn behind the front ones.
  addUnits(u, "burgerBun", [](PlayArea& p, int k) { return p.burgerBun[k]; },
           {{370.62f, 266.54f}, {384.57f, 331.55f}, {396.24f, 388.46f}}, [](int k) { return 5 - k; });
  addUnits(u, "hotdogBun", [](PlayArea& p, int k) { return p.hotdogBun[k]; },
           {{498.38f, 268.16f}, {501.95f, 337.06f}, {502.92f, 399.97f}}, [](int k) { return 5 - k; });
  // Depths 6, 5, 4 and 3 from the front slot to the back one.
  addUnits(u, "warmer", [](PlayArea& p, int i) { return p.warmer[i]; },
           {{962.39f, 237.68f}, {921.86f, 301.56f}, {884.57f, 358.95f}, {852.47f, 411.32f}},
           [](int i) { return 6 - i; });
  // Patty, sausage and drop target of a warmer slot share one point, so food dropped there lies
  // where it was aimed. It is a little above the warmer's own point: 248.06 against 237.68 in slot
  // 0.
  const std::vector<std::vector<float>> warmFood = {
      {963.36f, 248.06f}, {921.21f, 312.1f}, {885.54f, 367.38f}, {851.82f, 418.29f}};
  addUnits(u, "beefInWarmer", [](PlayArea& p, int i) { return p.beefInWarmer[i]; }, warmFood,
           [](int) { return 6; });
  addUnits(u, "sausageInWarmer", [](PlayArea& p, int i) { return p.sausageInWarmer[i]; }, warmFood,
           [](int) { return 6; });
  // Depths 16 down to 13, in front of the food at 6 that lies at the same points.
  addUnits(u, "warmerSlot", [](PlayArea& p, int i) { return p.warmerSlot[i]; }, warmFood,
           [](int i) { return 16 - i; });
  // The pan food is placed in both grill modes.
  addUnits(u, "beefOnPan", [](PlayArea& p, int i) { return p.beefOnPan[i]; },
           {{756.49f, 226.17f}, {735.09f, 295.56f}, {717.58f, 357.49f}, {697.8f, 412.94f}}, [](int) { return 6; });
  // Like the patties, all at depth 6, while the pans under them go from 6 down to 3; no pan is in
  // front of its food.
  addUnits(u, "sausageOnPan", [](PlayArea& p, int i) { return p.sausageOnPan[i]; },
           {{863.49f, 239.14f}, {834.63f, 301.56f}, {805.13f, 360.41f}, {781.46f, 409.37f}}, [](int) { return 6; });
  return u;
}

// The manual grill: pans and raw trays.
std::vector<Placed> manualGrillUnits() {
  // Kept apart from the common table because these units are expected in place with the machine
  // off and parked with it on.
  std::vector<Placed> u = {
      {"beefTray", [](PlayArea& p) { return p.beefTray; }, 783.08f, 126.78f, 3},
      {"sausageTray", [](PlayArea& p) { return p.sausageTray; }, 893.97f, 142.19f, 3},
  };
  addUnits(u, "burgerPan", [](PlayArea& p, int i) { return p.burgerPan[i]; },
           {{761.68f, 218.22f}, {738.01f, 285.99f}, {720.82f, 347.93f}, {701.37f, 404.35f}},
           [](int i) { return 6 - i; });
  addUnits(u, "hotdogPan", [](PlayArea& p, int i) { return p.hotdogPan[i]; },
           {{865.76f, 234.6f}, {835.93f, 294.59f}, {806.42f, 354.41f}, {781.46f, 404.83f}},
           [](int i) { return 6 - i; });
  return u;
}

std::vector<Placed> fryMachineUnits() {
  // All four parts share one point and are told apart by depth: the top, at 6, covers the back and
  // the food at 5.
  return {
      {"fryMachineBack", [](PlayArea& p) { return p.fryMachineBack; }, 781.13f, 322.47f, 5},
      {"fryMachineBeef", [](PlayArea& p) { return p.fryMachineBeef; }, 781.13f, 322.47f, 5},
      {"fryMachineSausage", [](PlayArea& p) { return p.fryMachineSausage; }, 781.13f, 322.47f, 5},
      {"fryMachineTop", [](PlayArea& p) { return p.fryMachineTop; }, 781.13f, 322.47f, 6},
  };
}

// Wide and tall windows, so that a place computed without a scale, or with
// the other one, shows.
class UpgradedKitchen : public ::testing::TestWithParam<engine::Size> {
 protected:
  // The level is opened here and not in the constructor, so that a derived fixture can open it
  // with other store text.
  void SetUp() override { run.openLevel(0, fullyUpgradedStore()); }
  // gtest sets the parameter before it builds the fixture, so GetParam() can be used in a member
  // initializer. Every test gets a fresh run.
  PlayRun run{GetParam()};
};

TEST_P(UpgradedKitchen, EveryStationAtItsPlaceAndDepth) {
  expectPlaced(run, commonUnits());
  expectPlaced(run, fryMachineUnits());
  // The fry machine replaces the pans and the raw trays.
  expectParked(run, manualGrillUnits());
  PlayArea& p = run.play();
  // With every slot bought there is nothing left to unlock, so all the locks have to be off the
  // screen.
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(isParked(p.hotdogLock[k])) << k;
  EXPECT_TRUE(isParked(p.burgerLock[0]));
  EXPECT_TRUE(isParked(p.burgerLock[1]));
  EXPECT_TRUE(isParked(p.refillButton));
}

TEST_P(UpgradedKitchen, PicturesOfTheTopLevels) {
  PlayArea& p = run.play();
  EXPECT_EQ(p.cokeMachine->pictureName(), "coke_machine_3.png");
  EXPECT_EQ(p.chipsBasket->pictureName(), "chips_machine_3_ani_4.png");
  // Indices count from 0 but picture names from 1: slot 2 shows chips_3_3.png. The glasses use one
  // picture for all outlets.
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.glassFront[k]->pictureName(), "coke_glass_3_up.png");
    EXPECT_EQ(p.chipsSlot[k]->pictureName(), "chips_3_" + std::to_string(k + 1) + ".png");
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.warmer[i]->pictureName(), "warmer_3_" + std::to_string(i + 1) + ".png") << i;
  }
  EXPECT_EQ(p.burgerTop[0]->pictureName(), "bread_top_3.png");
  EXPECT_EQ(p.hotdogSausage[0]->pictureName(), "sausage_on_plate_3.png");
  EXPECT_EQ(p.tomatoPlate->pictureName(), "tomato_plate_3.png");
}

TEST_P(UpgradedKitchen, ScalesAndOpacities) {
  PlayArea& p = run.play();
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Slots further back are drawn smaller.
    EXPECT_FLOAT_EQ(p.burgerBun[k]->scaleX(), run.scaleX() * (1.0f - 0.1f * k));
    // Both axes are checked since the windows scale them differently. The factors are 1.0, 0.9 and
    // 0.8, so slot 2 is 0.8 * run.scaleY() high.
    EXPECT_FLOAT_EQ(p.burgerBun[k]->scaleY(), run.scaleY() * (1.0f - 0.1f * k));
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Pan food is placed from the start but invisible; zero opacity means an empty pan. The place
    // checks alone would not show food that appears too early.
    EXPECT_EQ(p.beefOnPan[i]->opacity(), 0);
    EXPECT_EQ(p.sausageOnPan[i]->opacity(), 0);
    // Unlike the buns, the drop targets do not shrink towards the back: all four have the factor
    // 0.2.
    EXPECT_FLOAT_EQ(p.warmerSlot[i]->scaleX(), 0.2f * run.scaleX());
    EXPECT_FLOAT_EQ(p.warmerSlot[i]->scaleY(), 0.2f * run.scaleY());
  }
  // Cupcakes 0 to 4 form the row at height 85, 5 to 10 the one at 45, which counts its steps from
  // 0 again. At scaleX 1.875 cupcake 2 is at x = 363 * 1.875 + 2 * 114 = 908.625, and cupcake 9 at
  // 343 * 1.875 + 4 * 108 = 1075.125.
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.cupcake[i]->opacity(), 255);
    // The steps between cupcakes, 114 and 108 at 1920 points wide (scaleX
    // 1.875), scale with the window.
    const engine::Vec2 place =
        i < 5 ? engine::Vec2(363 * run.scaleX() + 114.0f * run.scaleX() / 1.875f * i, 85 * run.scaleY())
              : engine::Vec2(343 * run.scaleX() + 108.0f * run.scaleX() / 1.875f * (i - 5), 45 * run.scaleY());
    EXPECT_EQ(p.cupcake[i]->position(), place);
  }
}

// The machine bought but switched off: the manual grill is back, the rest
// of the kitchen unchanged.
class UpgradedManualGrill : public UpgradedKitchen {
 protected:
  // The added line comes after the upgraded store text and has to prevail over the switched-on
  // machine there. Put in front, it could be undone by that text.
  void SetUp() override { run.openLevel(0, fullyUpgradedStore() + "store bool globleFlagTogal false\n"); }
};

// Deriving from UpgradedKitchen shares its fixture but not its tests, which gtest registers under
// the other suite's name. The common table is therefore checked again here.
TEST_P(UpgradedManualGrill, PansAndTraysAtTheirPlacesAndTheMachineParked) {
  expectPlaced(run, commonUnits());
  expectPlaced(run, manualGrillUnits());
  expectParked(run, fryMachineUnits());
}

// One list for both suites, so they cannot drift apart in the windows they cover.
std::vector<engine::Size> windows() { return {test_support::kWideWindow.window, test_support::kTallWindow.window}; }
// gtest hands over a TestParamInfo, while the shared helper takes a size; this passes on just the
// parameter.
std::string windowName(const ::testing::TestParamInfo<engine::Size>& info) {
  return test_support::windowName(info.param);
}

// Three tests in two windows make six runs here, and the single test of the manual grill makes two
// more. Both can use the prefix "Windows" because the suites differ. A TEST_P suite without such a
// line would not run at all.
INSTANTIATE_TEST_SUITE_P(Windows, UpgradedKitchen, ::testing::ValuesIn(windows()), windowName);
INSTANTIATE_TEST_SUITE_P(Windows, UpgradedManualGrill, ::testing::ValuesIn(windows()), windowName);

}  // namespace
}  // namespace fryvale::testing
