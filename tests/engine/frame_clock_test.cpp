// The frame loops' time base run for a fixed number of frames against a
// fake clock: the game's time keeps up with the wall clock, and a stall
// counts as one frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/frame_clock.h"

namespace {

constexpr double kInterval = 1.0 / 60;

// A wall clock the test moves on; every reading itself takes a little time,
// as a real one does, so that reading it twice where once would do shows.
struct FakeClock {
  double t = 0;
  double perReading = 0;
  double read() {
    const double now = t;
    t += perReading;
    return now;
  }
};

// The loop's timing: begin the frame, work for a while, sleep what the clock
// says. Answers the dt of every frame.
std::vector<double> runFrames(FakeClock& clock, engine::FrameClock& frames, int count,
                              const std::vector<double>& work) {
  std::vector<double> dts;
  for (int i = 0; i < count; ++i) {
    dts.push_back(frames.beginFrame());
    clock.t += work[static_cast<size_t>(i) % work.size()];
    clock.t += frames.millisecondsToSleep(kInterval) / 1000.0;
  }
  return dts;
}

double sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

TEST(FrameClock, SixHundredFramesKeepUpWithTheWallClock) {
  FakeClock clock;
  clock.perReading = 0.0002;
  engine::FrameClock frames([&clock] { return clock.read(); });
  const double start = clock.t;
  // Frames that take 3 ms, 9 ms and 15 ms of work.
  const std::vector<double> dts = runFrames(clock, frames, 600, {0.003, 0.009, 0.015});
  // Nothing is lost between frames: the steps add up to the time elapsed,
  // up to the unfinished last frame.
  const double elapsed = clock.t - start;
  EXPECT_LE(sum(dts), elapsed);
  EXPECT_GT(sum(dts), elapsed - kInterval);
  // The sleep, a millisecond short, holds the pace a little above 60 a second.
  EXPECT_GT(elapsed, 9.0);
  EXPECT_LT(elapsed, 10.0);
}

TEST(FrameClock, EachStepIsTheTimeSinceTheStartOfTheFrameBefore) {
  FakeClock clock;
  engine::FrameClock frames([&clock] { return clock.read(); });
  const double gaps[] = {kInterval, 0.005, 0.031, 0.0, 0.1999};
  for (double gap : gaps) {
    clock.t += gap;
    EXPECT_NEAR(frames.beginFrame(), gap, 1e-12) << gap;
  }
}

// 0.2 s itself is still a frame of its own length.
TEST(FrameClock, AGapOfExactlyTheLimitIsMeasured) {
  FakeClock clock;
  engine::FrameClock frames([&clock] { return clock.read(); });
  clock.t = 0.2;
  EXPECT_EQ(frames.beginFrame(), 0.2);
}

// A gap longer than 0.2 s (a stall, a debugger) counts as one 1/60 s frame,
// and the frames after it are measured from where it ended.
TEST(FrameClock, AStallCountsAsOneFrame) {
  FakeClock clock;
  engine::FrameClock frames([&clock] { return clock.read(); });
  clock.t += 0.2001;
  EXPECT_DOUBLE_EQ(frames.beginFrame(), 1.0 / 60);
  clock.t += 5;
  EXPECT_DOUBLE_EQ(frames.beginFrame(), 1.0 / 60);
  clock.t += 0.01;
  EXPECT_NEAR(frames.beginFrame(), 0.01, 1e-12);
}

TEST(FrameClock, SleepsOutTheRestOfTheIntervalAMillisecondShort) {
  FakeClock clock;
  engine::FrameClock frames([&clock] { return clock.read(); });
  frames.beginFrame();
  EXPECT_EQ(frames.millisecondsToSleep(kInterval), 15);  // 16.67 - 1
  clock.t += 0.010;
  EXPECT_NEAR(frames.restOfFrame(kInterval), kInterval - 0.010, 1e-12);
  EXPECT_EQ(frames.millisecondsToSleep(kInterval), 5);
  clock.t += 0.0055;  // 1.17 ms left: not worth a sleep
  EXPECT_EQ(frames.millisecondsToSleep(kInterval), 0);
  clock.t += 0.01;  // over the interval
  EXPECT_LT(frames.restOfFrame(kInterval), 0);
  EXPECT_EQ(frames.millisecondsToSleep(kInterval), 0);
}

}  // namespace
