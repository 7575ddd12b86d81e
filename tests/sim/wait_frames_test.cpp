// `wait S` advances S x 60 frames rounded to the nearest whole frame, so
// fractional frame counts neither lose nor gain a frame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/quiet_runner.h"
#include "tools/sim/runner.h"

namespace fryvale::sim {
namespace {

struct WaitCase {
  const char* seconds;
  uint64_t frames;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << "wait " << c.seconds; }

class WaitFrames : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitFrames, RoundsToTheNearestFrame) {
  const WaitCase& c = GetParam();
  Runner runner(test_support::quietOptions());
  ASSERT_EQ(runner.runScript("launch"), "");
  ASSERT_EQ(runner.frames(), 0u);
  ASSERT_EQ(runner.runScript(std::string("wait ") + c.seconds), "");
  EXPECT_EQ(runner.frames(), c.frames);
  EXPECT_DOUBLE_EQ(runner.time(), static_cast<double>(c.frames) / 60);
}

INSTANTIATE_TEST_SUITE_P(Seconds, WaitFrames,
                         ::testing::Values(WaitCase{"0", 0}, WaitCase{"0.005", 0}, WaitCase{"0.01", 1},
                                           WaitCase{"0.025", 2}, WaitCase{"0.03", 2}, WaitCase{"0.05", 3},
                                           WaitCase{"0.1", 6}, WaitCase{"1.99", 119}, WaitCase{"2.5", 150},
                                           WaitCase{"12.5", 750}));

// Waits add up frame by frame: three waits of 0.03 s are six frames, not three.
TEST(WaitFramesInARow, EachWaitIsRoundedOnItsOwn) {
  Runner runner(test_support::quietOptions());
  ASSERT_EQ(runner.runScript("launch\nwait 0.03\nwait 0.03\nwait 0.03"), "");
  EXPECT_EQ(runner.frames(), 6u);
}

}  // namespace
}  // namespace fryvale::sim
