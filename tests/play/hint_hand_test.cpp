// The hint hand: when it shows and hides, where it points for taps and drags
// on a few kitchens, and that following it alone wins level 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/director.h"
#include "game/app/player_aids.h"
#include "game/play/advisor.h"
#include "game/play/hint_hand.h"
#include "tests/play/hand_follower.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

using engine::Vec2;

constexpr double kFrame = 1.0 / 60;

void hintsOnEveryLevel(float idleSeconds = kHintIdleSeconds) {
  playerAids().hints = HintLevels::Every;
  playerAids().hintIdleSeconds = idleSeconds;
}

double distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Level 1 on a first-run save, seed 1: the first customer, at seat 0, orders
// a burger and a cola (the cola second of two items, at y 560). Touches come
// on after 5 s; nobody touches.
class FirstKitchen : public ::testing::TestWithParam<engine::Size> {
 protected:
  FirstKitchen() : run(GetParam()) {
    hintsOnEveryLevel();
    run.openLevel(0);
  }
  PlayRun run;
};

TEST_P(FirstKitchen, HandWaitsFiveIdleSecondsWithTouchesOnThenGlidesTheColaToItsOrder) {
  // Not in the level-start popup, and not before 5 s with touches on.
  run.frames(599);
  EXPECT_FALSE(handShows(run)) << "the intro and the first idle seconds show no hand";
  std::optional<SeenMove> seen = watchHand(run, 3);
  ASSERT_TRUE(seen);
  EXPECT_LE(seen->shownAt, 2 * kFrame) << "it shows 10 s in: 5 s of intro, 5 s idle";
  ASSERT_TRUE(seen->drag);
  // From the one glass, at (103.11, 285.02), to where a finger lets go so
  // that the glass covers seat 0's cola: 20 under the icon at (63, 560).
  EXPECT_NEAR(seen->from.x, 103.11f * run.scaleX(), 1e-3);
  EXPECT_NEAR(seen->from.y, 285.02f * run.scaleY(), 1e-3);
  EXPECT_NEAR(seen->trail.back().x, 63 * run.scaleX(), 0.5);
  EXPECT_NEAR(seen->trail.back().y, 540 * run.scaleY(), 0.5);
  // It glides without jumps, again and again.
  Vec2 last = seen->from;
  for (Vec2 at : seen->trail) {
    EXPECT_LT(distance(at, last), 20 * run.scaleX());
    last = at;
  }
  bool backAtTheStart = false;
  for (int i = 0; i < 120 && !backAtTheStart; ++i) {
    run.frames(1);
    backAtTheStart = run.play().hintHand->position() == seen->from;
  }
  EXPECT_TRUE(backAtTheStart) << "the glide starts over";
}

TEST_P(FirstKitchen, ATouchHidesItAndTheNextMoveIsATapOnTheBunTray) {
  std::optional<SeenMove> cola = watchHand(run, 12);
  ASSERT_TRUE(cola && cola->drag);
  followWithFinger(run, *cola);
  EXPECT_FALSE(handShows(run)) << "the touch hides the hand";
  EXPECT_EQ(run.play().cokeIcon[0]->scaleX(), 0) << "the cola was served by following the hand";
  run.frames(static_cast<int>(4.9 * 60));
  EXPECT_FALSE(handShows(run)) << "5 idle seconds again before it shows";
  std::optional<SeenMove> bun = watchHand(run, 1);
  ASSERT_TRUE(bun);
  EXPECT_FALSE(bun->drag);
  // The bun tray at (393.65, 141.7): seat 0's burger needs a bun in the slot.
  EXPECT_NEAR(bun->from.x, 393.65f * run.scaleX(), 1e-3);
  EXPECT_NEAR(bun->from.y, 141.7f * run.scaleY(), 1e-3);
  // A tap presses in place.
  float smallest = run.play().hintHand->scaleX();
  for (int i = 0; i < 60; ++i) {
    run.frames(1);
    EXPECT_EQ(run.play().hintHand->position(), bun->from);
    smallest = std::min(smallest, run.play().hintHand->scaleX());
  }
  EXPECT_LT(smallest, run.scaleX());
}

TEST_P(FirstKitchen, NoHandInAPauseNorAtTheLevelsEnd) {
  ASSERT_TRUE(watchHand(run, 12));
  run.play().pressPauseButton();
  run.frames(1);
  EXPECT_FALSE(handShows(run));
  run.frames(10 * 60);
  EXPECT_FALSE(handShows(run)) << "paused";
  run.play().funPauseHide();
  run.frames(5 * 60 + 2);
  EXPECT_TRUE(handShows(run)) << "back after 5 idle seconds";
  // The clock runs out at 80 s; the result follows 2 s later.
  run.frames(80 * 60);
  EXPECT_FALSE(handShows(run));
}

std::string windowName(const ::testing::TestParamInfo<engine::Size>& info) {
  return test_support::windowName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstKitchen,
                         ::testing::Values(test_support::kDesignWindow.window, test_support::kWideWindow.window),
                         windowName);

// On other kitchens the hand shows the kitchen's advice of the moment: a tap
// where it taps, a drag from where it starts to where it ends.
struct KitchenCase {
  const char* name;
  int level;
  std::string store;
};

class OtherKitchens : public ::testing::TestWithParam<KitchenCase> {};

TEST_P(OtherKitchens, HandShowsTheAdviceOfTheMoment) {
  PlayRun run;
  hintsOnEveryLevel();
  run.openLevel(GetParam().level, GetParam().store);
  int taps = 0, drags = 0;
  for (int move = 0; move < 6; ++move) {
    SCOPED_TRACE(move);
    std::optional<SeenMove> seen = watchHand(run, 15);
    ASSERT_TRUE(seen);
    std::optional<advisor::Gesture> advice = run.play().hintHand->shown();
    ASSERT_TRUE(advice);
    EXPECT_EQ(seen->from, advice->from);
    EXPECT_EQ(seen->drag, advice->kind == advisor::Gesture::Kind::Drag);
    if (seen->drag) {
      EXPECT_LT(distance(seen->trail.back(), advice->path.back()), 0.01);
      ++drags;
    } else {
      ++taps;
    }
    followWithFinger(run, *seen);
  }
  EXPECT_GT(taps + drags, 0);
}

INSTANTIATE_TEST_SUITE_P(Kitchens, OtherKitchens,
                         ::testing::Values(KitchenCase{"FirstRun", 0, ""},
                                           KitchenCase{"FullyUpgraded", 20, fullyUpgradedStore()},
                                           KitchenCase{"FullyUpgradedManualGrill", 12,
                                                       fullyUpgradedStore() + "store bool globleFlagTogal false\n"}),
                         [](const ::testing::TestParamInfo<KitchenCase>& info) { return std::string(info.param.name); });

// Following nothing but the hand, level 1 is won. The hand shows after the
// automatic player's reaction time here (0.35 s): with 5 s of idle before
// every move even a perfect player could not reach the target of level 1 in
// its 80 s (the automatic player scores 33 so).
constexpr float kIdleForTheTest = 0.35f;
TEST(HintHandAlone, WinsLevelOneWithAtLeastOneStar) {
  PlayRun run;
  hintsOnEveryLevel(kIdleForTheTest);
  run.openLevel(0);
  int followed = 0;
  while (run.play().timeLeft > 0) {
    std::optional<SeenMove> seen = watchHand(run, 5);
    if (!seen) continue;
    followWithFinger(run, *seen);
    ++followed;
  }
  run.frames(8 * 60);
  PlayArea& p = run.play();
  EXPECT_GT(followed, 10);
  // Above the target of 100 lights the first star.
  EXPECT_GT(p.levelScore, 100);
  EXPECT_GE(p.resultStars, 1);
}

// Who gets the hand: the desktop game and the browser on the first three
// levels until each is passed; the runner only when asked.
struct WhoCase {
  const char* name;
  HintLevels hints;
  int level;
  std::string store;
  bool hand;
};

class WhoGetsIt : public ::testing::TestWithParam<WhoCase> {};

TEST_P(WhoGetsIt, ByLevelAndBestScore) {
  PlayRun run;
  playerAids().hints = GetParam().hints;
  run.openLevel(GetParam().level, GetParam().store);
  EXPECT_EQ(run.play().hintHand != nullptr, GetParam().hand);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WhoGetsIt,
    ::testing::Values(WhoCase{"RunnerLevel1", HintLevels::None, 0, "", false},
                      WhoCase{"PlayerLevel1", HintLevels::FirstLevels, 0, "", true},
                      WhoCase{"PlayerLevel3FailedBefore", HintLevels::FirstLevels, 2,
                              "store int globleLevelScore_2 120\n", true},
                      WhoCase{"PlayerLevel1AtItsTarget", HintLevels::FirstLevels, 0,
                              "store int globleLevelScore_0 100\n", true},
                      WhoCase{"PlayerLevel1Passed", HintLevels::FirstLevels, 0, "store int globleLevelScore_0 101\n",
                              false},
                      WhoCase{"PlayerLevel4", HintLevels::FirstLevels, 3, "", false},
                      WhoCase{"RunnerWithHintsLevel500", HintLevels::Every, 499, "", true}),
    [](const ::testing::TestParamInfo<WhoCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::testing
