// Stations whose make-up depends on a stored count or switch: the cupcake
// stand, the warmer's slot count and the fry machine. The warmer and the
// grill are checked on an upright window, where x and y scale differently.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

const std::string kCupcakesOwned = "store bool globleFlagCupcake true\n";

struct CupcakeCase {
  int left;
  int trayOpacity;
  bool refillOnTray;
};

class CupcakesLeft : public ::testing::TestWithParam<CupcakeCase> {};

TEST_P(CupcakesLeft, ShowsTheFirstCupcakesByIndex) {
  const CupcakeCase c = GetParam();
  PlayRun run;
  run.openLevel(0, kCupcakesOwned + "store int globleRemainCupcake " + std::to_string(c.left) + "\n");
  PlayArea& p = run.play();
  EXPECT_EQ(p.cupcakeTray->position(), run.design(476.66f, 59.83f));
  EXPECT_EQ(p.cupcakeTray->opacity(), c.trayOpacity);
  if (c.refillOnTray) {
    EXPECT_EQ(p.refillButton->position(), run.design(476.66f, 59.83f));
  } else {
    EXPECT_TRUE(isParked(p.refillButton));
  }
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(isParked(p.cupcake[i]));
    EXPECT_EQ(p.cupcake[i]->opacity(), i < c.left ? 255 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, CupcakesLeft,
                         ::testing::Values(CupcakeCase{0, 0, true}, CupcakeCase{7, 255, false},
                                           CupcakeCase{11, 255, false}));

struct WarmerCase {
  int slots;
  std::vector<engine::Vec2> food;  // design places of the placed slots' food
};

// The warmer sprites of the placed slots, in design points.
const engine::Vec2 kWarmer[4] = {{962.39f, 237.68f}, {921.86f, 301.56f}, {884.57f, 358.95f}, {852.47f, 411.32f}};

void PrintTo(const WarmerCase& c, std::ostream* os) { *os << c.slots << " slots"; }

class WarmerSlots : public ::testing::TestWithParam<WarmerCase> {};

// With one or two slots the food and the drop zone lie on the warmer sprite;
// from three on they stand at places of their own.
TEST_P(WarmerSlots, FoodAndDropZonesStandAtTheirPlaces) {
  const WarmerCase c = GetParam();
  PlayRun run(test_support::kTallWindow.window);
  run.openLevel(0, "store int globleWarmerBurn " + std::to_string(c.slots) + "\nstore int globleWarmer 2\n");
  PlayArea& p = run.play();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    if (i < static_cast<int>(c.food.size())) {
      const engine::Vec2 place = run.design(c.food[i].x, c.food[i].y);
      EXPECT_EQ(p.warmer[i]->position(), run.design(kWarmer[i].x, kWarmer[i].y));
      EXPECT_EQ(p.beefInWarmer[i]->position(), place);
      EXPECT_EQ(p.sausageInWarmer[i]->position(), place);
      EXPECT_EQ(p.warmerSlot[i]->position(), place);
    } else {
      EXPECT_TRUE(isParked(p.warmer[i]));
      EXPECT_TRUE(isParked(p.warmerSlot[i]));
      EXPECT_TRUE(isParked(p.beefInWarmer[i]));
      EXPECT_TRUE(isParked(p.sausageInWarmer[i]));
    }
    EXPECT_EQ(p.warmer[i]->pictureName(), "warmer_2_" + std::to_string(i + 1) + ".png");
    EXPECT_EQ(p.beefInWarmer[i]->opacity(), 0);
    EXPECT_EQ(p.warmerSlot[i]->opacity(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, WarmerSlots,
    ::testing::Values(WarmerCase{0, {}}, WarmerCase{1, {kWarmer[0]}}, WarmerCase{2, {kWarmer[0], kWarmer[1]}},
                      WarmerCase{3, {{965.63f, 250.16f}, {925.43f, 313.56f}, {888.46f, 368.52f}}},
                      WarmerCase{4, {{963.36f, 248.06f}, {921.21f, 312.1f}, {885.54f, 367.38f}, {851.82f, 418.29f}}}));

struct GrillCase {
  const char* name;
  bool bought;
  bool switchedOn;
  int hotdogSlots;
  bool machineShown;
  bool sausageCycle;
};

class GrillMode : public ::testing::TestWithParam<GrillCase> {};

TEST_P(GrillMode, MachineOrManualGrill) {
  const GrillCase c = GetParam();
  PlayRun run(test_support::kTallWindow.window);
  run.openLevel(0, std::string("store bool globleFlagFryMachine ") + (c.bought ? "true" : "false") +
                       "\nstore bool globleFlagTogal " + (c.switchedOn ? "true" : "false") +
                       "\nstore int globleHotdogLock " + std::to_string(c.hotdogSlots) +
                       "\nstore int globleHotdogBurn 2\nstore int globleBurgerBurn 3\n");
  PlayArea& p = run.play();
  for (engine::Sprite* piece : {p.fryMachineBack, p.fryMachineBeef, p.fryMachineSausage, p.fryMachineTop}) {
    EXPECT_EQ(isParked(piece), !c.machineShown) << piece->pictureName();
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(isParked(p.burgerPan[i]), c.machineShown) << i;
  for (int i = 0; i < 2; ++i) EXPECT_EQ(isParked(p.hotdogPan[i]), c.machineShown) << i;
  EXPECT_TRUE(isParked(p.burgerPan[3]));
  if (c.machineShown) {
    EXPECT_TRUE(isParked(p.beefTray));
    EXPECT_TRUE(isParked(p.sausageTray));
  } else {
    EXPECT_EQ(p.beefTray->position(), run.design(783.08f, 126.78f));
    EXPECT_EQ(p.sausageTray->position(), run.design(893.97f, 142.19f));
  }
  // The pan food is placed whatever the mode says.
  EXPECT_FALSE(isParked(p.beefOnPan[2]));
  EXPECT_FALSE(isParked(p.sausageOnPan[1]));

  EXPECT_EQ(p.machineBeef->numberOfRunningActions() > 0, c.machineShown);
  EXPECT_EQ(p.machineSausage->numberOfRunningActions() > 0, c.sausageCycle);
  EXPECT_EQ(p.fryMachineSausageAction != nullptr, c.sausageCycle);

  // After the first frame the patty has just entered the chute at its in point.
  run.run("frames 1\n");
  if (c.machineShown) {
    const engine::Vec2 offset = p.machineBeef->position() - run.design(706.23f, 436.77f);
    // Within one design point of it.
    EXPECT_LT(std::hypot(offset.x, offset.y), std::max(run.scaleX(), run.scaleY()));
    EXPECT_EQ(p.machineBeef->pictureName(), "beef_1_1.png");
  } else {
    EXPECT_TRUE(isParked(p.machineBeef));
  }
  if (!c.sausageCycle) {
    EXPECT_TRUE(isParked(p.machineSausage));
  }

  // The patty is ready at the out point, at full scale, 5.2 s into its cycle.
  run.run("wait 5.2\n");
  if (c.machineShown) {
    EXPECT_EQ(p.machineBeef->position(), run.design(770.43f, 237.68f));
    EXPECT_EQ(p.machineBeef->scaleX(), run.scaleX());
  }
  if (c.sausageCycle) {
    EXPECT_EQ(p.machineSausage->position(), run.design(853, 249.68f));
    EXPECT_FLOAT_EQ(p.machineSausage->scaleX(), 0.8f * run.scaleX());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GrillMode,
    ::testing::Values(GrillCase{"MachineWithHotDogs", true, true, 2, true, true},
                      GrillCase{"MachineWithoutHotDogs", true, true, 0, true, false},
                      GrillCase{"BoughtButSwitchedOff", true, false, 2, false, false},
                      GrillCase{"SwitchedOnButNotBought", false, true, 2, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
