// Timers keyed by (node, member function): no drift, re-scheduling keeps the
// pending run, one-shots may schedule themselves again.
#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"

namespace engine_test {
namespace {

// Runs timers on Probe nodes and compares the step numbers in ticks and otherTicks with the
// expected ones; at 1/60 s a step, 1 s is 60. A delay gives the time of the first run, and a delay
// of 0 means one full interval. Scheduling a pair that is still pending changes its interval at
// most, while cancelling, finishing or losing the node ends the timer.
class Timers : public EngineTest {
 protected:
  Probe* addProbe() {
    Probe* p = Probe::create();
    scene->addChild(p);
    return p;
  }
};

// The last value is included: everyNth(300, 60, 6000) gives 300, 360 and so on to 6000. The
// spacing must be above 0, or the loop would not move forward.
std::vector<int> everyNth(int first, int every, int last) {
  std::vector<int> out;
  for (int s = first; s <= last; s += every) out.push_back(s);
  return out;
}

TEST_F(Timers, OneSecondTimerAfterFiveSecondsFiresWithoutDrift) {
  Probe* p = addProbe();
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 5.0f);
  steps(6000);  // 100 s
  EXPECT_EQ(p->ticks, everyNth(300, 60, 6000));
}

struct RhythmCase {
  const char* name;
  float interval;
  // Runs after the first one: 2 gives three runs, 0 a single one.
  unsigned repeat;
  float delay;
  double dt;
  int stepsToRun;
  std::vector<int> expected;
};

TEST_F(Timers, TimersKeepTheirRemainder) {
  const RhythmCase cases[] = {
      // Steps of 0.1 s against a 0.27 s timer: a timer that dropped its
      // remainder would fire at 3, 6, 9, 12.
      {"uneven steps", 0.27f, engine::kRepeatForever, 0, 0.1, 22, {3, 6, 9, 11, 14, 17, 19, 22}},
      {"two repeats", 1.0f, 2, 0.5f, 1.0 / 60, 600, {30, 90, 150}},
      {"no delay", 0.5f, engine::kRepeatForever, 0, 1.0 / 60, 120, {30, 60, 90, 120}},
      {"once", 0, 0, 2.0f, 1.0 / 60, 600, {120}},
  };
  for (const RhythmCase& c : cases) {
    SCOPED_TRACE(c.name);
    Probe* p = addProbe();
    // The step count goes on from case to case, so each case is measured from where it starts.
    int first = currentStep();
    p->scheduleSelector(engine::toSelector(&Probe::tick), c.interval, c.repeat, c.delay);
    // In the first case the fourth run is due at 4 x 0.27 = 1.08 s and comes in step 11; the
    // eighth, at 2.16 s, in step 22.
    steps(c.stepsToRun, c.dt);
    std::vector<int> relative;
    for (int s : p->ticks) relative.push_back(s - first);
    EXPECT_EQ(relative, c.expected);
    // Ends the timers that repeat for ever, or they would run on through the later cases.
    p->removeFromParent();
  }
}

TEST_F(Timers, FinishedTimersAreNoLongerScheduled) {
  Probe* p = addProbe();
  p->schedule(&Probe::tick, 0.5f, 1, 0);
  EXPECT_TRUE(p->isScheduled(&Probe::tick));
  steps(61);
  EXPECT_EQ(p->ticks.size(), 2u);
  EXPECT_FALSE(p->isScheduled(&Probe::tick));
}

TEST_F(Timers, SchedulingAPendingOnceTimerKeepsTheFirstTime) {
  Probe* p = addProbe();
  p->scheduleOnce(&Probe::tick, 2.0f);
  steps(60);
  p->scheduleOnce(&Probe::tick, 5.0f);
  steps(600);
  // 120 is 2 s from the first request; the second, made at step 60, would have given 360.
  EXPECT_EQ(p->ticks, std::vector<int>{120});
}

TEST_F(Timers, ReschedulingARepeatingTimerKeepsItsPendingRun) {
  Probe* p = addProbe();
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 5.0f);
  steps(100);
  // Only the interval changes: the run due at 5 s stays, then every 2 s.
  p->schedule(&Probe::tick, 2.0f, engine::kRepeatForever, 5.0f);
  steps(500);
  EXPECT_EQ(p->ticks, (std::vector<int>{300, 420, 540}));
}

TEST_F(Timers, ReschedulingKeepsTheCountOfRunsLeft) {
  // A pending one-shot asked again as a repeating timer stays a one-shot, and
  // a timer with two more runs keeps them when asked to repeat for ever.
  Probe* once = addProbe();
  once->scheduleOnce(&Probe::tick, 1.0f);
  once->schedule(&Probe::tick, 0.5f, engine::kRepeatForever, 0);
  Probe* twice = addProbe();
  twice->schedule(&Probe::tick, 0.5f, 2, 0);
  steps(31);
  // Two runs are left after the one in step 30. The new 15-step interval counts from that run, not
  // from this call at step 31, so they come at 45 and 60.
  twice->schedule(&Probe::tick, 0.25f, engine::kRepeatForever, 0);
  steps(300);
  EXPECT_EQ(once->ticks, std::vector<int>{60});
  EXPECT_EQ(twice->ticks, (std::vector<int>{30, 45, 60}));
  EXPECT_FALSE(twice->isScheduled(&Probe::tick));
}

TEST_F(Timers, OneShotMayScheduleItselfAgain) {
  Probe* p = addProbe();
  std::vector<bool> scheduledInside;
  p->onTick = [&](Probe& self) {
    // False even here: a one-shot no longer counts as scheduled when its function is called.
    // Otherwise the scheduleOnce below would be a repeat request for a pending timer and change
    // nothing.
    scheduledInside.push_back(self.isScheduled(&Probe::tick));
    if (self.ticks.size() < 3) self.scheduleOnce(&Probe::tick, 0.5f);
  };
  p->scheduleOnce(&Probe::tick, 1.0f);
  steps(600);
  EXPECT_EQ(p->ticks, (std::vector<int>{60, 90, 120}));
  EXPECT_EQ(scheduledInside, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(p->isScheduled(&Probe::tick));
}

TEST_F(Timers, UnschedulingWhatIsNotScheduledDoesNothing) {
  Probe* p = addProbe();
  p->schedule(&Probe::tickOther, 1.0f, engine::kRepeatForever, 0);
  p->unschedule(&Probe::tick);
  p->unschedule(&Probe::tick);
  EXPECT_FALSE(p->isScheduled(&Probe::tick));
  EXPECT_TRUE(p->isScheduled(&Probe::tickOther));
  steps(120);
  EXPECT_EQ(p->otherTicks, (std::vector<int>{60, 120}));
}

TEST_F(Timers, TimersAreKeyedByNodeAndFunction) {
  Probe* a = addProbe();
  Probe* b = addProbe();
  a->schedule(&Probe::tick, 0.5f, engine::kRepeatForever, 0);
  b->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 0);
  a->schedule(&Probe::tickOther, 1.0f, engine::kRepeatForever, 0);
  steps(30);
  // Cancels one pair only: b's timer on the same function and a's other timer go on.
  a->unschedule(&Probe::tick);
  steps(90);
  EXPECT_EQ(a->ticks, std::vector<int>{30});
  EXPECT_EQ(b->ticks, (std::vector<int>{60, 120}));
  EXPECT_EQ(a->otherTicks, (std::vector<int>{60, 120}));
}

TEST_F(Timers, ARepeatingTimerMayCancelItselfAndOthers) {
  Probe* p = addProbe();
  p->schedule(&Probe::tickOther, 0.5f, engine::kRepeatForever, 0);
  p->onTick = [](Probe& self) {
    self.unschedule(&Probe::tick);
    self.unschedule(&Probe::tickOther);
  };
  p->schedule(&Probe::tick, 1.0f, engine::kRepeatForever, 0);
  steps(240);
  EXPECT_EQ(p->ticks, std::vector<int>{60});
  // Both fire in step 60; whichever runs second must not run after the cancel.
  EXPECT_LE(p->otherTicks.size(), 2u);
  EXPECT_GE(p->otherTicks.size(), 1u);
}

TEST_F(Timers, UnscheduleAllStopsEveryTimerOfTheNode) {
  Probe* p = addProbe();
  p->schedule(&Probe::tick, 0.5f, engine::kRepeatForever, 0);
  p->scheduleOnce(&Probe::tickOther, 1.0f);
  steps(10);
  p->unscheduleAllCallbacks();
  steps(120);
  EXPECT_TRUE(p->ticks.empty());
  EXPECT_TRUE(p->otherTicks.empty());
}

TEST_F(Timers, TimersDieWithTheirNode) {
  Probe* p = addProbe();
  // Counted outside the node, since the node is freed within the 60 steps after its removal and
  // its ticks cannot be read then.
  int calls = 0;
  p->onTick = [&](Probe&) { ++calls; };
  p->schedule(&Probe::tick, 0.1f, engine::kRepeatForever, 0);
  steps(12);
  p->removeFromParent();
  steps(60);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine_test
