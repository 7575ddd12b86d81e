// The first seconds of a level: customers walking in, touches held back,
// the glasses filling by themselves.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

TEST(Intro, CustomersWaitOffScreenAtSetUp) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p.customer[i]->position(), run.design(1124, 500));
    // The position alone is the sprite's anchor; the left edge of its box must also lie beyond the
    // window for nothing of the customer to show.
    EXPECT_GT(p.customer[i]->boundingBox().minX(), Winsize.width);
    EXPECT_EQ(p.seatPos[i], run.design(190.0f + 250 * i, 500));
  }
}

TEST(Intro, NobodyIsSeatedBeforeSevenSeconds) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  // Runs 419 frames and looks after each one, so a customer who merely passes through a seat's x
  // too early is caught as well. Frame 420, the seventh second, is when seat 0 is first taken.
  for (int frame = 0; frame < 7 * 60 - 1; ++frame) {
    run.run("frames 1\n");
    for (int i = 0; i < 4; ++i) ASSERT_NE(p.customer[i]->positionX(), p.seatPos[i].x) << "frame " << frame + 1;
  }
}

struct SeatCase {
  int seat;
  int seatedAtSecond;
  float seatX;  // design x of the seat; y is 500
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SeatCase; failures then name the seat instead of dumping bytes.
void PrintTo(const SeatCase& c, std::ostream* os) { *os << "seat " << c.seat; }

class CustomerArrives : public ::testing::TestWithParam<SeatCase> {};

// The walk's last step lands bit for bit on the seat, which is what the
// order tick compares against.
TEST_P(CustomerArrives, ExactlyOnItsSeatAtItsTime) {
  const SeatCase c = GetParam();
  PlayRun run(test_support::kWideWindow.window);
  run.openLevel(0);
  PlayArea& p = run.play();
  // Stops one frame short of the arrival, for seat 2 at 17 * 60 - 1 = 1019 frames, so that the
  // single frame that follows pins the time exactly.
  run.run("frames " + std::to_string(c.seatedAtSecond * 60 - 1) + "\n");
  EXPECT_NE(p.customer[c.seat]->position(), run.design(c.seatX, 500));
  run.run("frames 1\n");
  EXPECT_EQ(p.customer[c.seat]->position(), run.design(c.seatX, 500));
  // No action may be left running, or it could move the customer off the exact seat position
  // afterwards.
  EXPECT_EQ(p.customer[c.seat]->numberOfRunningActions(), 0);
  EXPECT_EQ(p.customer[c.seat]->localZOrder(), 2);
}

INSTANTIATE_TEST_SUITE_P(Seats, CustomerArrives,
                         ::testing::Values(SeatCase{0, 7, 190}, SeatCase{1, 12, 440}, SeatCase{2, 17, 690},
                                           SeatCase{3, 22, 940}));

TEST(Intro, TouchesAreIgnoredForTheFirstFiveSeconds) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("wait 4.9\ntap 512 300\n");
  EXPECT_FALSE(p.touchSwitch());
  // The touch point still at the origin shows that the early tap was not recorded at all, while
  // the back key already works.
  EXPECT_EQ(p.touchPoint, engine::Vec2(0, 0));
  EXPECT_TRUE(p.backKeySwitch());
  run.run("wait 0.1\ntap 512 300\n");
  EXPECT_TRUE(p.touchSwitch());
  EXPECT_FLOAT_EQ(p.touchPoint.x, 512 * run.scaleX());
  EXPECT_FLOAT_EQ(p.touchPoint.y, 300 * run.scaleY());
}

class GlassesFill : public ::testing::TestWithParam<int> {};

// Full after 5 s, but only takeable once the stream has stopped at 6.9 s.
TEST_P(GlassesFill, FullAtFiveTakeableAtSixPointNine) {
  const int outlets = GetParam();
  PlayRun run;
  // The outlet count is stored before the level opens, because the kitchen is set up from it.
  run.openLevel(0, "store int globleSodaMachine " + std::to_string(outlets) + "\n");
  PlayArea& p = run.play();
  // 299 frames is one short of 5 s, so no glass may be full yet; the next frame fills them all.
  run.run("frames 299\n");
  for (int j = 0; j < outlets; ++j) EXPECT_LT(p.glassLiquid[j]->opacity(), 255) << j;
  run.run("frames 1\n");
  for (int j = 0; j < outlets; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(p.glassLiquid[j]->opacity(), 255);
    EXPECT_GT(p.cokeStream[j]->numberOfRunningActions(), 0);
  }
  // 300 + 113 = 413 frames, the last one with the stream running; frame 414 is 6.9 s.
  run.run("frames 113\n");
  for (int j = 0; j < outlets; ++j) EXPECT_GT(p.cokeStream[j]->numberOfRunningActions(), 0) << j;
  run.run("frames 1\n");
  for (int j = 0; j < outlets; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(p.cokeStream[j]->numberOfRunningActions(), 0);
    EXPECT_EQ(p.cokeStream[j]->opacity(), 0);
    EXPECT_EQ(p.glassLiquid[j]->opacity(), 255);
  }
  // Glasses beyond the bought outlets stay empty; with three outlets this loop has nothing to
  // check.
  for (int j = outlets; j < 3; ++j) EXPECT_EQ(p.glassLiquid[j]->opacity(), 0) << j;
}

INSTANTIATE_TEST_SUITE_P(Outlets, GlassesFill, ::testing::Values(1, 2, 3));

TEST(Intro, ScheduleAndDragStateAfterSetUp) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  EXPECT_TRUE(p.isScheduled(&PlayArea::Timer));
  EXPECT_TRUE(p.isScheduled(&PlayArea::setTouchOn));
  // The drag indices start at -1 because 0 is already a valid slot.
  for (int v : {p.pickedIndex, p.pickedCupcake, p.draggingBurger, p.draggingWarm, p.draggingHotdog}) EXPECT_EQ(v, -1);
  run.run("wait 5\n");
  // Switching touches on happens once and then leaves the schedule, whereas the level timer keeps
  // running.
  EXPECT_FALSE(p.isScheduled(&PlayArea::setTouchOn));
  EXPECT_TRUE(p.isScheduled(&PlayArea::Timer));
}

}  // namespace
}  // namespace fryvale::testing
