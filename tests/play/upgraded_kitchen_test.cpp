// The kitchen with every upgrade key at its highest: three outlets, three
// fries slots, the fryer, all assembly slots, cupcakes, condiments, four
// pans of each kind, the four-slot warmer and the fry machine switched on.
#include <string>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// A wide window, so that a place computed without the scale shows.
class UpgradedKitchen : public ::testing::Test {
 protected:
  void SetUp() override { run.openLevel(0, fullyUpgradedStore()); }
  PlayRun run{engine::Size(1920, 1080)};
};

TEST_F(UpgradedKitchen, ThreeOutletsAndTheirGlasses) {
  PlayArea& p = run.play();
  const engine::Vec2 stream[3] = {design(137.48f, 306.58f), design(86.58f, 310.47f), design(33.4f, 312.1f)};
  const engine::Vec2 glass[3] = {design(138.46f, 273.51f), design(84.55f, 275.62f), design(34.37f, 278.05f)};
  EXPECT_EQ(p.cokeMachine->pictureName(), "coke_machine_3.png");
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.cokeStream[k]->position(), stream[k]);
    for (engine::Sprite* s : {p.glassBack[k], p.glassLiquid[k], p.glassFront[k], p.fullGlass[k]}) {
      EXPECT_EQ(s->position(), glass[k]);
    }
    EXPECT_EQ(p.glassFront[k]->pictureName(), "coke_glass_3_up.png");
  }
}

TEST_F(UpgradedKitchen, FryerAndThreeFriesSlots) {
  PlayArea& p = run.play();
  EXPECT_EQ(p.chipsMachine->position(), design(213.04f, 120.3f));
  EXPECT_EQ(p.chipsBasket->position(), design(213.04f, 120.3f));
  EXPECT_EQ(p.chipsBasket->pictureName(), "chips_machine_3_ani_4.png");
  const engine::Vec2 slot[3] = {design(251.95f, 285.99f), design(277.24f, 339.01f), design(299.29f, 388.46f)};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.chipsSlot[k]->position(), slot[k]);
    EXPECT_EQ(p.chipsSlot[k]->localZOrder(), 6 - k);
    EXPECT_EQ(p.chipsSlot[k]->pictureName(), "chips_3_" + std::to_string(k + 1) + ".png");
  }
}

TEST_F(UpgradedKitchen, AllAssemblySlotsOpenAndUnlocked) {
  PlayArea& p = run.play();
  const engine::Vec2 burger[3] = {design(370.62f, 266.54f), design(384.57f, 331.55f), design(396.24f, 388.46f)};
  const engine::Vec2 hotdog[3] = {design(498.38f, 268.16f), design(501.95f, 337.06f), design(502.92f, 399.97f)};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.burgerBun[k]->position(), burger[k]);
    EXPECT_EQ(p.hotdogBun[k]->position(), hotdog[k]);
    EXPECT_FALSE(isParked(p.burgerPaper[k]));
    EXPECT_FALSE(isParked(p.hotdogPaper[k]));
    EXPECT_FALSE(isParked(p.burgerPlate[k]));
    EXPECT_FALSE(isParked(p.hotdogPlate[k]));
    EXPECT_TRUE(isParked(p.hotdogLock[k]));
    // Slots further back are drawn smaller and behind the front ones.
    EXPECT_FLOAT_EQ(p.burgerBun[k]->scaleX(), scaleX * (1.0f - 0.1f * k));
    EXPECT_EQ(p.burgerBun[k]->localZOrder(), 5 - k);
  }
  EXPECT_TRUE(isParked(p.burgerLock[0]));
  EXPECT_TRUE(isParked(p.burgerLock[1]));
  EXPECT_EQ(p.burgerTop[0]->pictureName(), "bread_top_3.png");
  EXPECT_EQ(p.hotdogSausage[0]->pictureName(), "sausage_on_plate_3.png");
}

TEST_F(UpgradedKitchen, CupcakesCondimentsAndSupplies) {
  PlayArea& p = run.play();
  EXPECT_EQ(p.cupcakeTray->position(), design(476.66f, 59.83f));
  EXPECT_TRUE(isParked(p.refillButton));
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.cupcake[i]->opacity(), 255);
    // The steps between cupcakes are window points, not design units.
    const engine::Vec2 place = i < 5 ? engine::Vec2(363 * scaleX + 114.0f * i, 85 * scaleY)
                                     : engine::Vec2(343 * scaleX + 108.0f * (i - 5), 45 * scaleY);
    EXPECT_EQ(p.cupcake[i]->position(), place);
  }
  EXPECT_EQ(p.ketchupBottle->position(), design(617.38f, 426.88f));
  EXPECT_EQ(p.cabbagePlate->position(), design(623.87f, 327.01f));
  EXPECT_EQ(p.tomatoPlate->position(), design(635.22f, 250.16f));
  EXPECT_EQ(p.tomatoPlate->pictureName(), "tomato_plate_3.png");
  EXPECT_EQ(p.hotdogBunTray->position(), design(569.72f, 142.19f));
}

// The fry machine replaces the pans and the raw trays, but the food sprites
// of all eight pans are still at their places, empty.
TEST_F(UpgradedKitchen, FryMachineTakesThePansPlace) {
  PlayArea& p = run.play();
  const engine::Vec2 patty[4] = {design(756.49f, 226.17f), design(735.09f, 295.56f), design(717.58f, 357.49f),
                                 design(697.8f, 412.94f)};
  const engine::Vec2 sausage[4] = {design(863.49f, 239.14f), design(834.63f, 301.56f), design(805.13f, 360.41f),
                                   design(781.46f, 409.37f)};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(isParked(p.burgerPan[i]));
    EXPECT_TRUE(isParked(p.hotdogPan[i]));
    EXPECT_EQ(p.beefOnPan[i]->position(), patty[i]);
    EXPECT_EQ(p.sausageOnPan[i]->position(), sausage[i]);
    EXPECT_EQ(p.beefOnPan[i]->opacity(), 0);
    EXPECT_EQ(p.sausageOnPan[i]->opacity(), 0);
  }
  EXPECT_TRUE(isParked(p.beefTray));
  EXPECT_TRUE(isParked(p.sausageTray));
  EXPECT_EQ(p.fryMachineBack->position(), design(781.13f, 322.47f));
  EXPECT_EQ(p.fryMachineTop->position(), design(781.13f, 322.47f));
  EXPECT_EQ(p.fryMachineTop->localZOrder(), 6);
}

TEST_F(UpgradedKitchen, FourWarmerSlotsWithFoodAtTheirOwnPlaces) {
  PlayArea& p = run.play();
  const engine::Vec2 warmer[4] = {design(962.39f, 237.68f), design(921.86f, 301.56f), design(884.57f, 358.95f),
                                  design(852.47f, 411.32f)};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.warmer[i]->position(), warmer[i]);
    EXPECT_EQ(p.warmer[i]->pictureName(), "warmer_3_" + std::to_string(i + 1) + ".png");
  }
}

}  // namespace
}  // namespace fryvale::testing
