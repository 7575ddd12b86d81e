// The cola dispenser refilling after a serve and the deep fryer's run,
// frame by frame at 60 frames a second, with pauses in the middle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

class Station : public ::testing::Test {
 public:
  void open(const std::string& store) {
    run.openLevel(0, store);
    run.sounds();
  }
  void frames(int n) { run.frames(n); }
  std::vector<std::string> sounds() { return run.sounds(); }
  PlayArea& p() { return run.play(); }
  PlayRun run;
};

const std::string kTwoOutlets = "store int globleSodaMachine 2\nstore int globleSoda 2\n";

// 0.5 s after the serve (30 frames) the glass starts filling; it is full 5 s
// later and can be taken 6.9 s after the fill began, when the stream stops.
TEST_F(Station, ServedGlassRefillsHalfASecondLater) {
  open(kTwoOutlets);
  frames(420);
  ASSERT_TRUE(p().glassReady(0));
  p().takeGlass(0);
  EXPECT_FALSE(p().glassFront[0]->isVisible());
  EXPECT_TRUE(p().fullGlass[0]->isVisible());
  EXPECT_EQ(p().fullGlass[0]->localZOrder(), 100);
  p().serveGlass(0);
  EXPECT_TRUE(p().glassFront[0]->isVisible());
  EXPECT_FALSE(p().fullGlass[0]->isVisible());
  EXPECT_EQ(p().fullGlass[0]->localZOrder(), 3);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), 0);

  frames(29);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), 0);
  EXPECT_TRUE(sounds().empty());
  frames(1);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), 1);
  EXPECT_EQ(sounds(), std::vector<std::string>{"cokeSFX.mp3"});
  // Glass 1 was full and is left alone.
  EXPECT_EQ(p().glassLiquid[1]->opacity(), 255);
  EXPECT_EQ(p().cokeStream[1]->numberOfRunningActions(), 0);

  frames(299);
  EXPECT_LT(p().glassLiquid[0]->opacity(), 255);
  frames(1);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), 255);
  EXPECT_FALSE(p().glassReady(0));
  frames(413 - 300);
  EXPECT_FALSE(p().glassReady(0));
  frames(1);
  EXPECT_TRUE(p().glassReady(0));
  EXPECT_EQ(p().cokeStream[0]->opacity(), 0);
}

TEST_F(Station, TwoGlassesServedWithinHalfASecondRefillInOneRun) {
  open(kTwoOutlets);
  frames(420);
  p().takeGlass(0);
  p().serveGlass(0);
  frames(12);
  p().takeGlass(1);
  p().serveGlass(1);
  frames(18);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), 1);
  EXPECT_EQ(p().glassLiquid[1]->opacity(), 1);
  frames(60);
  EXPECT_EQ(sounds(), std::vector<std::string>{"cokeSFX.mp3"});
}

// A glass dropped on nothing stands full again and can be taken at once.
TEST_F(Station, ReturnedGlassCanBeTakenAtOnce) {
  open(kTwoOutlets);
  frames(420);
  p().takeGlass(1);
  EXPECT_FALSE(p().glassReady(1));
  p().fullGlass[1]->setPosition(run.design(600, 500));
  p().returnGlass(1);
  EXPECT_EQ(p().fullGlass[1]->position(), p().glassFront[1]->position());
  EXPECT_TRUE(p().glassReady(1));
}

TEST_F(Station, TheDispenserSoundsEvenWithNothingToFill) {
  open(kTwoOutlets);
  frames(420);
  p().funSoda();
  EXPECT_EQ(sounds(), std::vector<std::string>{"cokeSFX.mp3"});
  frames(1);
  for (int j = 0; j < 2; ++j) EXPECT_EQ(p().cokeStream[j]->numberOfRunningActions(), 0) << j;
}

// The pour stops while the game is paused and goes on where it stood.
TEST_F(Station, PauseAndBackgroundFreezeThePour) {
  open(kTwoOutlets);
  frames(100);
  const int filling = p().glassLiquid[0]->opacity();
  engine::Director::instance().pause();
  frames(600);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), filling);
  engine::Director::instance().resume();
  frames(100);
  run.run("background\nwait 10\nforeground\n");
  frames(99);
  EXPECT_LT(p().glassLiquid[0]->opacity(), 255);
  frames(1);
  EXPECT_EQ(p().glassLiquid[0]->opacity(), 255);
  frames(413 - 300);
  EXPECT_FALSE(p().glassReady(0));
  frames(1);
  EXPECT_TRUE(p().glassReady(0));
}

std::string fryerKitchen(int portions) {
  return "store bool globleFlagChips true\nstore int globleChipsMachine 2\nstore int globleChips " +
         std::to_string(portions) + "\n";
}

// The basket: 0.3 s, then 16 pictures of 0.4 s (1, 2 eleven times, 3 twice,
// 4 twice): 6.7 s. The portions are filled at 6.3 s, full 0.1 s later.
TEST_F(Station, FryerRunFillsThePortionsAtSixPointThree) {
  open(fryerKitchen(3));
  ASSERT_TRUE(p().startFryer());
  EXPECT_EQ(sounds(), (std::vector<std::string>{"Button Tap.wav", "fry.mp3"}));
  const struct {
    int frame;
    const char* picture;
  } basket[] = {{19, "chips_machine_2_ani_1.png"}, {41, "chips_machine_2_ani_1.png"},
                {42, "chips_machine_2_ani_2.png"}, {305, "chips_machine_2_ani_2.png"},
                {306, "chips_machine_2_ani_3.png"}, {353, "chips_machine_2_ani_3.png"},
                {354, "chips_machine_2_ani_4.png"}};
  int at = 0;
  for (const auto& b : basket) {
    frames(b.frame - at);
    at = b.frame;
    EXPECT_EQ(p().chipsBasket->pictureName(), b.picture) << "frame " << b.frame;
  }
  frames(377 - at);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(p().chipsSlot[j]->opacity(), 0) << j;
  frames(1);  // 378: the fill starts its 0.1 s fades
  for (int j = 0; j < 3; ++j) EXPECT_EQ(p().chipsSlot[j]->numberOfRunningActions(), 1) << j;
  EXPECT_EQ(p().sparkle->position(), p().chipsSlot[2]->position());
  EXPECT_TRUE(p().sparkle->isActive());
  frames(5);
  EXPECT_FALSE(p().portionReady(0));
  frames(1);  // 384
  for (int j = 0; j < 3; ++j) EXPECT_TRUE(p().portionReady(j)) << j;
  frames(401 - 384);
  EXPECT_EQ(p().chipsBasket->numberOfRunningActions(), 1);
  frames(1);  // 402
  EXPECT_EQ(p().chipsBasket->numberOfRunningActions(), 0);
}

// The oil bubbles after 1.1 s, two rounds of five 0.4 s pictures, and is
// clear again at 5.2 s.
TEST_F(Station, OilBubblesWhileTheFryerRuns) {
  open(fryerKitchen(1));
  p().startFryer();
  frames(65);
  EXPECT_EQ(p().oilBubble->opacity(), 0);
  frames(1);
  EXPECT_EQ(p().oilBubble->opacity(), 255);
  frames(24);
  EXPECT_EQ(p().oilBubble->pictureName(), "oil_bubble_ani_2.png");
  frames(306 - 90);
  EXPECT_EQ(p().oilBubble->opacity(), 255);
  frames(5);
  EXPECT_GT(p().oilBubble->opacity(), 0);
  frames(1);  // 312
  EXPECT_EQ(p().oilBubble->opacity(), 0);
  EXPECT_EQ(p().oilBubble->numberOfRunningActions(), 0);
}

// A tap while the fryer runs is not the fryer's, and does not move its fill.
TEST_F(Station, SecondStartWhileRunningDoesNothing) {
  open(fryerKitchen(2));
  ASSERT_TRUE(p().startFryer());
  frames(180);
  sounds();
  EXPECT_FALSE(p().startFryer());
  EXPECT_TRUE(sounds().empty());
  frames(378 - 180 + 6);
  EXPECT_TRUE(p().portionReady(0));
  EXPECT_TRUE(p().portionReady(1));
  frames(402 - 384);
  EXPECT_TRUE(p().startFryer());
}

class FryerPortions : public Station, public ::testing::WithParamInterface<int> {};

TEST_P(FryerPortions, FillsEveryPortionInUse) {
  const int portions = GetParam();
  open(fryerKitchen(portions));
  for (int j = 0; j < 3; ++j) EXPECT_EQ(p().chipsSlot[j]->opacity(), 0) << j;
  p().startFryer();
  frames(384);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(p().chipsSlot[j]->opacity(), j < portions ? 255 : 0) << j;
  EXPECT_EQ(p().sparkle->position(), p().chipsSlot[portions - 1]->position());
}

INSTANTIATE_TEST_SUITE_P(Counts, FryerPortions, ::testing::Values(1, 2, 3));

// Only the served portions are filled again; the sparkle ends on the last.
TEST_F(Station, SecondRunRefillsOnlyTheServedPortions) {
  open(fryerKitchen(3));
  p().startFryer();
  frames(402);
  for (int j : {0, 2}) {
    p().takePortion(j);
    EXPECT_TRUE(p().chipsPack[j]->isVisible());
    EXPECT_EQ(p().chipsPack[j]->localZOrder(), 100);
    p().servePortion(j);
  }
  p().takePortion(1);
  p().returnPortion(1);
  EXPECT_TRUE(p().portionReady(1));
  EXPECT_EQ(p().chipsPack[1]->localZOrder(), 3);
  EXPECT_FALSE(p().chipsPack[1]->isVisible());

  p().sparkle->setPosition(run.design(10, 10));
  p().startFryer();
  frames(378);
  EXPECT_EQ(p().chipsSlot[0]->numberOfRunningActions(), 1);
  EXPECT_EQ(p().chipsSlot[1]->numberOfRunningActions(), 0);
  EXPECT_EQ(p().chipsSlot[2]->numberOfRunningActions(), 1);
  EXPECT_EQ(p().sparkle->position(), p().chipsSlot[2]->position());
  frames(6);
  for (int j = 0; j < 3; ++j) EXPECT_TRUE(p().portionReady(j)) << j;

  // With every portion full, a run fills nothing and the sparkle stays.
  frames(402 - 384);
  p().sparkle->setPosition(run.design(10, 10));
  p().startFryer();
  frames(378);
  for (int j = 0; j < 3; ++j) EXPECT_EQ(p().chipsSlot[j]->numberOfRunningActions(), 0) << j;
  EXPECT_EQ(p().sparkle->position(), run.design(10, 10));
}

TEST_F(Station, PauseAndBackgroundFreezeTheFryer) {
  open(fryerKitchen(1));
  p().startFryer();
  frames(100);
  engine::Director::instance().pause();
  frames(600);
  engine::Director::instance().resume();
  frames(100);
  run.run("background\nwait 10\nforeground\n");
  frames(177);
  EXPECT_EQ(p().chipsSlot[0]->numberOfRunningActions(), 0);
  EXPECT_EQ(p().chipsBasket->numberOfRunningActions(), 1);
  frames(1);  // 378 frames of play
  EXPECT_EQ(p().chipsSlot[0]->numberOfRunningActions(), 1);
  frames(24);
  EXPECT_EQ(p().chipsBasket->numberOfRunningActions(), 0);
  EXPECT_TRUE(p().portionReady(0));
}

}  // namespace
}  // namespace fryvale::testing
