// The level-start popup and the clock: the numbers a level begins with.
#include <string>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// The first field counts levels from 0 while the label counts from 1, so 9 is shown as "10".
struct LevelNumberCase {
  int whichLevel;
  const char* shown;
  float x;  // in the popup: further right the more digits
};

class LevelNumber : public ::testing::TestWithParam<LevelNumberCase> {};

TEST_P(LevelNumber, SitsByItsNumberOfDigits) {
  const LevelNumberCase c = GetParam();
  PlayRun run;
  run.openLevel(c.whichLevel);
  PlayArea& p = run.play();
  EXPECT_EQ(p.levelNumberLabel->text(), c.shown);
  // The popup is the label's parent, so this place is in the popup's own coordinates and is
  // compared without run.design(). Each further digit moves it 10 to the right: 370 for "9", 380
  // for "10".
  EXPECT_EQ(p.levelNumberLabel->position(), engine::Vec2(c.x, 390));
  EXPECT_EQ(p.levelNumberLabel->parent(), p.startPopup);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelNumber,
                         ::testing::Values(LevelNumberCase{0, "1", 370}, LevelNumberCase{8, "9", 370},
                                           LevelNumberCase{9, "10", 380}, LevelNumberCase{99, "100", 390},
                                           LevelNumberCase{999, "1000", 400}));

// Both cases fit a target of 100 + 10 x level and a time of 80 + 5 x level seconds: level 9 gives
// 190 and 125.
struct ClockCase {
  int whichLevel;
  const char* target;
  const char* seconds;
  float timeLeft;
  float timeStep;
};

class LevelClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(LevelClock, TargetAndTimeFollowTheLevel) {
  const ClockCase c = GetParam();
  PlayRun run;
  run.openLevel(c.whichLevel);
  PlayArea& p = run.play();
  EXPECT_EQ(p.targetLabel->text(), c.target);
  EXPECT_EQ(p.timeLabel->text(), c.seconds);
  EXPECT_EQ(p.timeLeft, c.timeLeft);
  EXPECT_EQ(p.timePercent, 100);
  // The step is the share of the bar that one second takes, 100 / 80 = 1.25 and 100 / 125 = 0.8.
  // The second has no exact binary value, hence the tolerant comparison.
  EXPECT_FLOAT_EQ(p.timeStep, c.timeStep);
  EXPECT_EQ(p.timeBar->percentage(), 100);
  EXPECT_EQ(p.coinBar->percentage(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelClock,
                         ::testing::Values(ClockCase{0, "100", "80", 80, 1.25f}, ClockCase{9, "190", "125", 125, 0.8f}));

// It slides in at 1 s, stays while the level number can be read, and is out
// of the way when play begins at 5 s.
class StartPopup : public ::testing::TestWithParam<engine::Size> {};

TEST_P(StartPopup, PassesOnceDuringTheIntro) {
  PlayRun run(GetParam());
  run.openLevel(0);
  PlayArea& p = run.play();
  // Both -500 and 1600 lie outside the 1024 wide design area. The waits add up to 1.2, 4.7 and 5.0
  // s, so the middle two checks show the popup standing still between its slides.
  EXPECT_EQ(p.startPopup->position(), run.design(-500, 384));
  run.run("wait 1.2\n");
  EXPECT_EQ(p.startPopup->position(), run.design(512, 384));
  run.run("wait 3.5\n");
  EXPECT_EQ(p.startPopup->position(), run.design(512, 384));
  run.run("wait 0.3\n");
  EXPECT_EQ(p.startPopup->position(), run.design(1600, 384));
  EXPECT_EQ(p.startPopup->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, StartPopup, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

}  // namespace
}  // namespace fryvale::testing
