// Cooking on the pans, frame by frame at 60 frames a second: the picture
// stages, cooked and burnt, the smoke, taking food off and putting it back,
// several pans at once, and pauses in the middle.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// Four pans of each kind, patty pictures of set 2, sausage pictures of set 3.
const std::string kFullGrill =
    "store int globleBurgerBurn 4\nstore int globleHotdogBurn 4\nstore int globleHotdogLock 1\n"
    "store int globleBeef 2\nstore int globleSausage 3\n";

class Grill : public ::testing::Test {
 public:
  void SetUp() override {
    run.openLevel(0, kFullGrill);
    run.sounds();
  }
  void frames(int n) { run.frames(n); }
  PlayArea& p() { return run.play(); }

  PlayRun run;
};

// What a pan item shows, and the frame it first showed it.
struct Look {
  int frame;
  std::string picture;
  int opacity;
  bool operator==(const Look&) const = default;
};

void PrintTo(const Look& l, std::ostream* os) { *os << "{" << l.frame << ", " << l.picture << ", " << l.opacity << "}"; }

// Every change of picture or opacity of a sprite over the given frames.
std::vector<Look> changes(Grill& g, engine::Sprite* s, int frames) {
  std::vector<Look> seen{{0, s->pictureName(), s->opacity()}};
  for (int f = 1; f <= frames; ++f) {
    g.run.run("frames 1\n");
    if (s->pictureName() != seen.back().picture || s->opacity() != seen.back().opacity) {
      seen.push_back({f, s->pictureName(), s->opacity()});
    }
  }
  return seen;
}

// A stage lasts 1.3 s = 78 frames; the patty is cooked after 6.5 s (390),
// the sausage after 5.2 s (312); both burn at 12 s (720).
struct CookCase {
  const char* name;
  void (PlayArea::*put)(int);
  engine::Sprite* (*food)(PlayArea&, int);
  int pan;
  const char* sizzle;
  std::vector<Look> looks;
};

class FoodOnAPan : public Grill, public ::testing::WithParamInterface<CookCase> {};

TEST_P(FoodOnAPan, ThroughEveryStageToBurnt) {
  const CookCase& c = GetParam();
  (p().*c.put)(c.pan);
  EXPECT_EQ(run.sounds(), (std::vector<std::string>{"Button Tap.wav", c.sizzle}));
  engine::Sprite* food = c.food(p(), c.pan);
  EXPECT_EQ(changes(*this, food, 730), c.looks);
  EXPECT_EQ(food->localZOrder(), 6);
  EXPECT_FLOAT_EQ(food->scaleX(), (1 - 0.1f * c.pan) * scaleX);
  EXPECT_FLOAT_EQ(food->scaleY(), (1 - 0.1f * c.pan) * scaleY);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FoodOnAPan,
    ::testing::Values(
        CookCase{"Patty", &PlayArea::putPattyOnPan, [](PlayArea& p, int i) { return p.beefOnPan[i]; }, 1, "fried.mp3",
                 {{0, "beef_2_1.png", 255},
                  {78, "beef_2_2.png", 255},
                  {156, "beef_2_3.png", 255},
                  {234, "beef_2_4.png", 255},
                  {312, "beef_2_5.png", 255},
                  {390, "beef_2_5.png", 254},
                  {720, "beef_2_6.png", 253}}},
        CookCase{"Sausage", &PlayArea::putSausageOnPan, [](PlayArea& p, int i) { return p.sausageOnPan[i]; }, 2,
                 "sausage.mp3",
                 {{0, "sausage_3_1.png", 255},
                  {78, "sausage_3_2.png", 255},
                  {156, "sausage_3_3.png", 255},
                  {234, "sausage_3_4.png", 255},
                  {312, "sausage_3_4.png", 254},
                  {720, "sausage_3_6.png", 253}}}),
    [](const ::testing::TestParamInfo<CookCase>& info) { return std::string(info.param.name); });

// The cooking smoke: 0.5 s wait, 0.1 s fade-in, five frames of 0.15 s eight
// times, 0.1 s fade-out: gone at 6.7 s.
TEST_F(Grill, CookingSmokeRisesAndClearsAtSixPointSeven) {
  p().putPattyOnPan(0);
  engine::Sprite* smoke = p().beefSmoke[0];
  frames(30);
  EXPECT_EQ(smoke->opacity(), 0);
  frames(1);
  EXPECT_GT(smoke->opacity(), 0);
  frames(4);
  EXPECT_LT(smoke->opacity(), 255);
  frames(1);  // 36
  EXPECT_EQ(smoke->opacity(), 255);
  EXPECT_EQ(smoke->pictureName(), "beef_smoke_ani_1.png");
  frames(9);  // 45: 0.15 s later
  EXPECT_EQ(smoke->pictureName(), "beef_smoke_ani_2.png");
  frames(396 - 45);
  EXPECT_EQ(smoke->opacity(), 255);
  frames(5);  // 401
  EXPECT_GT(smoke->opacity(), 0);
  EXPECT_EQ(smoke->numberOfRunningActions(), 1);
  frames(1);  // 402
  EXPECT_EQ(smoke->opacity(), 0);
  EXPECT_EQ(smoke->numberOfRunningActions(), 0);
}

// The burn smoke fades in over 0.1 s after the burn and loops for ever,
// five frames of 0.1 s.
TEST_F(Grill, BurntFoodSmokesWithoutEnd) {
  p().putSausageOnPan(0);
  engine::Sprite* smoke = p().sausageBurnSmoke[0];
  frames(720);
  EXPECT_EQ(p().sausageOnPan[0]->opacity(), 253);
  EXPECT_EQ(smoke->opacity(), 0);
  frames(5);
  EXPECT_LT(smoke->opacity(), 255);
  frames(1);  // 726
  EXPECT_EQ(smoke->opacity(), 255);
  EXPECT_EQ(smoke->pictureName(), "burn_sausage_smoke_ani_1.png");
  frames(6);
  EXPECT_EQ(smoke->pictureName(), "burn_sausage_smoke_ani_2.png");
  frames(60 * 60);
  EXPECT_EQ(smoke->opacity(), 255);
  EXPECT_EQ(smoke->numberOfRunningActions(), 1);
  EXPECT_EQ(p().sausageOnPan[0]->opacity(), 253);
}

// Food taken off the pan before 12 s never burns while it is held.
TEST_F(Grill, FoodTakenOffDoesNotBurn) {
  p().putPattyOnPan(0);
  p().putSausageOnPan(3);
  frames(480);
  p().takePattyFromPan(0);
  p().takeSausageFromPan(3);
  for (engine::Sprite* food : {p().beefOnPan[0], p().sausageOnPan[3]}) {
    EXPECT_EQ(food->localZOrder(), 100);
    EXPECT_EQ(food->scaleX(), scaleX);
    EXPECT_EQ(food->scaleY(), scaleY);
    EXPECT_EQ(food->numberOfRunningActions(), 0);
  }
  EXPECT_EQ(p().beefSmoke[0]->opacity(), 0);
  EXPECT_FALSE(p().isScheduled(&PlayArea::funBurnBeef1));
  EXPECT_FALSE(p().isScheduled(&PlayArea::funBurnSausage4));
  frames(20 * 60);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);
  EXPECT_EQ(p().sausageOnPan[3]->opacity(), 254);
}

// Put back cooked, the food burns 2 s later, not at 12 s; every put-back
// gives a fresh 2 s.
TEST_F(Grill, CookedFoodPutBackBurnsTwoSecondsLater) {
  p().putPattyOnPan(2);
  frames(480);  // 8 s
  p().takePattyFromPan(2);
  p().beefOnPan[2]->setPosition(run.design(500, 500));  // dragged away
  p().returnPattyToPan(2);
  EXPECT_EQ(p().beefOnPan[2]->position(), run.design(717.58f, 357.49f));
  EXPECT_EQ(p().beefOnPan[2]->localZOrder(), 6);
  EXPECT_FLOAT_EQ(p().beefOnPan[2]->scaleX(), 0.8f * scaleX);
  EXPECT_FLOAT_EQ(p().beefOnPan[2]->scaleY(), 0.8f * scaleY);
  frames(90);  // 9.5 s: again
  p().takePattyFromPan(2);
  p().returnPattyToPan(2);
  frames(119);
  EXPECT_EQ(p().beefOnPan[2]->opacity(), 254);
  frames(1);  // 11.5 s
  EXPECT_EQ(p().beefOnPan[2]->opacity(), 253);
  EXPECT_EQ(p().beefOnPan[2]->pictureName(), "beef_2_6.png");
}

// Put back burnt, it smokes again at once; picking it up and putting it
// back again and again keeps a single smoke loop running.
TEST_F(Grill, BurntFoodPutBackSmokesAgainWithOneLoop) {
  p().putPattyOnPan(0);
  frames(730);
  engine::Sprite* smoke = p().beefBurnSmoke[0];
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    p().takePattyFromPan(0);
    EXPECT_EQ(smoke->opacity(), 0);
    frames(30);
    p().returnPattyToPan(0);
    EXPECT_EQ(p().beefOnPan[0]->opacity(), 253);
    frames(6);
    EXPECT_EQ(smoke->opacity(), 255);
    EXPECT_EQ(smoke->numberOfRunningActions(), 1);
  }
  EXPECT_FALSE(p().isScheduled(&PlayArea::funBurnBeef1));
}

// The pans of the kitchen take food from pan 0 up; a tap with every pan in
// use busy changes nothing.
TEST(GrillPans, TwoPansFillFromTheFrontAndRefuseAThirdPatty) {
  PlayRun run;
  run.openLevel(0, "store int globleBurgerBurn 2\n");
  PlayArea& p = run.play();
  // Taps a frame apart, as a finger gives them.
  EXPECT_TRUE(p.putPattyOnFreePan());
  run.run("frames 1\n");
  EXPECT_TRUE(p.putPattyOnFreePan());
  run.run("frames 1\n");
  EXPECT_EQ(p.beefOnPan[0]->opacity(), 255);
  EXPECT_EQ(p.beefOnPan[1]->opacity(), 255);
  run.sounds();
  EXPECT_FALSE(p.putPattyOnFreePan());
  run.frames(1);
  EXPECT_EQ(p.beefOnPan[2]->opacity(), 0);
  EXPECT_FALSE(p.isScheduled(&PlayArea::funBurnBeef3));
  EXPECT_TRUE(run.sounds().empty());
  // No hot-dog pan in this kitchen.
  EXPECT_FALSE(p.putSausageOnFreePan());
}

// A stored pan count outside its range places no pan, so no pan takes food.
TEST(GrillPans, NoPanTakesFoodWhenTheStoredCountIsOutOfRange) {
  PlayRun run;
  run.openLevel(0, "store int globleBurgerBurn 5\nstore int globleHotdogBurn 7\nstore int globleHotdogLock 1\n");
  PlayArea& p = run.play();
  run.sounds();
  EXPECT_FALSE(p.putPattyOnFreePan());
  EXPECT_FALSE(p.putSausageOnFreePan());
  run.frames(1);
  EXPECT_TRUE(run.sounds().empty());
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.beefOnPan[i]->opacity(), 0);
    EXPECT_EQ(p.sausageOnPan[i]->opacity(), 0);
  }
  EXPECT_FALSE(p.isScheduled(&PlayArea::funBurnBeef1));
  EXPECT_FALSE(p.isScheduled(&PlayArea::funBurnSausage1));
}

// A pan is busy from the tap on: two taps handled in one frame put the
// food on two pans, not twice on the first.
TEST_F(Grill, TwoTapsInOneFrameFillTwoPans) {
  ASSERT_TRUE(p().putPattyOnFreePan());
  ASSERT_TRUE(p().putPattyOnFreePan());
  ASSERT_TRUE(p().putSausageOnFreePan());
  ASSERT_TRUE(p().putSausageOnFreePan());
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p().beefOnPan[i]->opacity(), 255);
    EXPECT_EQ(p().sausageOnPan[i]->opacity(), 255);
  }
  EXPECT_EQ(p().beefOnPan[2]->opacity(), 0);
  EXPECT_TRUE(p().isScheduled(&PlayArea::funBurnBeef2));
  EXPECT_TRUE(p().isScheduled(&PlayArea::funBurnSausage2));
  frames(1);
  EXPECT_EQ(p().beefOnPan[1]->pictureName(), "beef_2_1.png");
  EXPECT_EQ(p().sausageOnPan[1]->pictureName(), "sausage_3_1.png");
  frames(389);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);
  EXPECT_EQ(p().beefOnPan[1]->opacity(), 254);
}

TEST_F(Grill, AnEmptiedFrontPanIsUsedFirst) {
  ASSERT_TRUE(p().putPattyOnFreePan());
  ASSERT_TRUE(p().putPattyOnFreePan());
  frames(400);
  p().takePattyFromPan(0);
  p().emptyPattyPan(0);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 0);
  EXPECT_EQ(p().beefOnPan[0]->position(), run.design(756.49f, 226.17f));
  EXPECT_EQ(p().beefOnPan[0]->scaleX(), scaleX);
  EXPECT_EQ(p().beefOnPan[0]->localZOrder(), 6);
  ASSERT_TRUE(p().putPattyOnFreePan());
  frames(1);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 255);
  EXPECT_EQ(p().beefOnPan[2]->opacity(), 0);
}

// Binned burnt food leaves the pan empty with its smoke hidden; the next
// item on that pan cooks and burns like the first.
TEST_F(Grill, BinnedBurntFoodEmptiesThePan) {
  p().putSausageOnPan(1);
  frames(730);
  p().takeSausageFromPan(1);
  p().emptySausagePan(1);
  EXPECT_EQ(p().sausageOnPan[1]->opacity(), 0);
  EXPECT_EQ(p().sausageBurnSmoke[1]->opacity(), 0);
  p().putSausageOnPan(1);
  frames(312);
  EXPECT_EQ(p().sausageOnPan[1]->opacity(), 254);
  EXPECT_EQ(p().sausageOnPan[1]->pictureName(), "sausage_3_4.png");
  frames(720 - 312);
  EXPECT_EQ(p().sausageOnPan[1]->opacity(), 253);
  EXPECT_EQ(p().sausageBurnSmoke[1]->numberOfRunningActions(), 1);
}

// A sausage taken off as soon as it is cooked and replaced at once: the new
// one smokes for its whole run, although the first one's smoke had not yet
// cleared.
TEST_F(Grill, ANewSausageSmokesThoughThePreviousSmokeWasStillRunning) {
  p().putSausageOnPan(0);
  frames(312);
  p().takeSausageFromPan(0);
  p().emptySausagePan(0);
  p().putSausageOnPan(0);
  frames(36);
  EXPECT_EQ(p().sausageSmoke[0]->opacity(), 255);
  frames(402 - 312 - 36 + 30);  // past the end of the first one's smoke
  EXPECT_EQ(p().sausageSmoke[0]->opacity(), 255);
  EXPECT_EQ(p().sausageSmoke[0]->numberOfRunningActions(), 1);
}

// Four pans started a second apart each cook and burn on their own clock.
TEST_F(Grill, FourPansStaggeredBurnOneSecondApart) {
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(p().putPattyOnFreePan());
    ASSERT_TRUE(p().putSausageOnFreePan());
    frames(60);
  }
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p().beefOnPan[i]->opacity(), 255) << i;
  EXPECT_FALSE(p().putPattyOnFreePan());
  EXPECT_FALSE(p().putSausageOnFreePan());
  // Now 240 frames after the first placing.
  frames(390 - 240 - 1);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 255);
  frames(1);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);
  EXPECT_EQ(p().beefOnPan[1]->opacity(), 255);
  frames(720 - 390 - 1);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p().beefOnPan[i]->opacity(), 254);
    EXPECT_EQ(p().sausageOnPan[i]->opacity(), 254);
    frames(1);
    EXPECT_EQ(p().beefOnPan[i]->opacity(), 253);
    EXPECT_EQ(p().sausageOnPan[i]->opacity(), 253);
    if (i + 1 < 4) {
      EXPECT_EQ(p().beefOnPan[i + 1]->opacity(), 254);
    }
    frames(59);
  }
}

// Nothing burns while the game is paused (pause popup, or the application
// in the background); the runs go on where they stood.
TEST_F(Grill, PauseAndBackgroundFreezeCookingAndBurning) {
  p().putPattyOnPan(0);
  frames(300);
  engine::Director::instance().pause();
  frames(20 * 60);
  EXPECT_EQ(p().beefOnPan[0]->pictureName(), "beef_2_4.png");
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 255);
  engine::Director::instance().resume();
  frames(12);  // 312
  EXPECT_EQ(p().beefOnPan[0]->pictureName(), "beef_2_5.png");
  frames(390 - 312);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);
  frames(100);
  run.run("background\nwait 30\nforeground\n");
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);
  frames(720 - 490 - 1);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 254);
  frames(1);
  EXPECT_EQ(p().beefOnPan[0]->opacity(), 253);
}

}  // namespace
}  // namespace fryvale::testing
