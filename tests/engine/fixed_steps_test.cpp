// The game's logic time against a fake clock: whole 1/60 s steps out
// of measured display frames, the same count on a slow or a fast display,
// none lost or gained over time, and a stall of more than 0.2 s as one step.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "engine/fixed_steps.h"
#include "engine/frame_clock.h"

namespace {

// The loop's two halves: the frame clock measures each displayed frame (with
// the gap rule), the fixed steps turn it into steps. Answers the steps of
// each displayed frame, the frames starting at the given times.
std::vector<int> stepsAt(const std::vector<double>& frameStarts) {
  double now = 0;
  engine::FrameClock clock([&now] { return now; });
  engine::FixedSteps steps;
  std::vector<int> out;
  for (double t : frameStarts) {
    now = t;
    out.push_back(steps.add(clock.beginFrame()));
  }
  return out;
}

// Frames of a display at hz for the given seconds, each off its ideal start
// by jitter, alternately early and late.
std::vector<double> display(double hz, double seconds, double jitter = 0) {
  std::vector<double> starts;
  const int frames = static_cast<int>(std::lround(hz * seconds));
  for (int i = 1; i <= frames; ++i) starts.push_back(i / hz + (i % 2 == 0 ? jitter : -jitter));
  return starts;
}

int total(const std::vector<int>& steps) {
  int sum = 0;
  for (int s : steps) sum += s;
  return sum;
}

struct DisplayCase {
  const char* name;
  double hz;
  double jitter;
  int lowestPerFrame, highestPerFrame;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class DisplayRate : public ::testing::TestWithParam<DisplayCase> {};

// Ten seconds of play are 600 steps on any display; how they fall on the
// displayed frames depends on its rate.
TEST_P(DisplayRate, TenSecondsAreSixHundredSteps) {
  const DisplayCase& c = GetParam();
  const std::vector<int> steps = stepsAt(display(c.hz, 10, c.jitter));
  EXPECT_NEAR(total(steps), 600, 1);
  for (size_t i = 0; i < steps.size(); ++i) {
    ASSERT_GE(steps[i], c.lowestPerFrame) << "frame " << i;
    ASSERT_LE(steps[i], c.highestPerFrame) << "frame " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayRate,
                         ::testing::Values(DisplayCase{"Exactly60Hz", 60, 0, 1, 1},
                                           // A millisecond early or late each frame: still one step each.
                                           DisplayCase{"JitteryAt60Hz", 60, 0.001, 1, 1},
                                           DisplayCase{"At30Hz", 30, 0, 2, 2},
                                           DisplayCase{"At20Hz", 20, 0, 3, 3},
                                           DisplayCase{"At50Hz", 50, 0, 1, 2},
                                           DisplayCase{"At120Hz", 120, 0, 0, 1},
                                           DisplayCase{"At144Hz", 144, 0, 0, 1},
                                           DisplayCase{"At240HzWithJitter", 240, 0.0005, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FixedSteps, TimeShortOfAStepIsBankedForTheNextFrame) {
  EXPECT_EQ(stepsAt({0.010, 0.020, 0.030, 0.040}), (std::vector<int>{0, 1, 0, 1}));
}

// A frame of up to 0.2 s is measured and spent whole; a longer gap (a
// stall, a debugger) is one step, and the frames after it go on as before.
TEST(FixedSteps, AStallIsOneStep) {
  EXPECT_EQ(stepsAt({0.2}), (std::vector<int>{12}));
  EXPECT_EQ(stepsAt({1.0 / 60, 0.5 + 1.0 / 60, 0.5 + 2.0 / 60, 5.6}), (std::vector<int>{1, 1, 1, 1}));
  // What was banked before the stall is still there after it.
  EXPECT_EQ(stepsAt({0.010, 3.0, 3.007}), (std::vector<int>{0, 1, 1}));
}

TEST(FixedSteps, NoMeasuredTimeIsNoStep) {
  EXPECT_EQ(stepsAt({0, 0, 0}), (std::vector<int>{0, 0, 0}));
}

}  // namespace
