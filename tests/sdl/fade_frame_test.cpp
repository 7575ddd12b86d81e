// The fade between screens as drawn: the old screen darkens, the frame is
// dark at the middle of the fade, and the new screen comes up bright.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "offscreen_frame.h"
#include "tests/support/quiet_runner.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {
namespace {

TEST(FadeFrame, TheMiddleOfTheFadeToTheLevelSelectIsDark) {
  sim::Runner runner(test_support::quietOptions());
  OffscreenFrame frame;
  ASSERT_TRUE(frame.ok()) << frame.error();
  auto& d = engine::Director::instance();

  ASSERT_EQ(runner.runScript("launch\nframes 1\n"), "");
  double before = meanBrightness(frame.draw());
  EXPECT_GT(before, 60);

  // The play button starts a 1 s fade 0.3 s after the tap.
  ASSERT_EQ(runner.runScript("tap 512 270\nwait 0.55\n"), "");
  ASSERT_TRUE(d.isTransitioning());
  double quarter = meanBrightness(frame.draw());

  ASSERT_EQ(runner.runScript("wait 0.25\n"), "");
  ASSERT_TRUE(d.isTransitioning());
  EXPECT_GT(d.veilAlpha(), 0.95f);
  double middle = meanBrightness(frame.draw());
  EXPECT_LT(middle, 0.05 * before);
  EXPECT_LT(middle, quarter);
  EXPECT_LT(quarter, before);

  ASSERT_EQ(runner.runScript("wait 0.6\n"), "");
  ASSERT_FALSE(d.isTransitioning());
  EXPECT_GT(meanBrightness(frame.draw()), 10 * (middle + 1));
}

}  // namespace
}  // namespace fryvale::testing
