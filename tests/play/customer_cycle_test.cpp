// A customer's time at the counter: the mood face, patience running out with
// or without part of the order served, the coin of a completed order, and the
// walk out, the wait and the walk back in with the z-orders that mark them.
#include <string>

#include <gtest/gtest.h>

#include "tests/play/counter_run.h"

namespace fryvale::testing {
namespace {

constexpr int kTick = 60;  // frames between two order ticks

struct MoodCase {
  float patience;  // before the tick
  const char* face;
};

class MoodFace : public ::testing::TestWithParam<MoodCase> {};

// Chosen by the patience before the tick takes its 4 off.
TEST_P(MoodFace, ByPatience) {
  const MoodCase c = GetParam();
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  orderAtSeatZero(run, "0");
  p.patienceBar[0]->setPercentage(c.patience);
  run.run("frames " + std::to_string(kTick) + "\n");
  EXPECT_EQ(p.customerEmoji[0]->pictureName(), c.face);
  EXPECT_FLOAT_EQ(p.patienceBar[0]->percentage(), std::max(0.0f, c.patience - 4));
}

INSTANTIATE_TEST_SUITE_P(Patience, MoodFace,
                         ::testing::Values(MoodCase{99, "emoji_1.png"}, MoodCase{80, "emoji_1.png"},
                                           MoodCase{79.5f, "emoji_2.png"}, MoodCase{60, "emoji_2.png"},
                                           MoodCase{59, "emoji_3.png"}, MoodCase{40, "emoji_3.png"},
                                           MoodCase{39, "emoji_4.png"}, MoodCase{20, "emoji_4.png"},
                                           MoodCase{19.9f, "emoji_5.png"}, MoodCase{5, "emoji_5.png"}));

struct TimeoutCase {
  const char* name;
  int level;
  int served;  // items handed over before patience ran out
  int levelCoins;
  float scorePercent;
};

class TimedOut : public ::testing::TestWithParam<TimeoutCase> {};

// Patience hits 0 on the 25th active tick; a part-served order pays 3 per
// item ordered, no tips, and the customer still counts as lost.
TEST_P(TimedOut, LeavesLostAndPaysForPartServed) {
  const TimeoutCase c = GetParam();
  PlayRun run;
  run.openLevel(c.level);
  PlayArea& p = run.play();
  orderAtSeatZero(run, "0");  // burger and cola
  ASSERT_EQ(p.orderSize[0], 2);
  p.orderFilled[0] = c.served;
  run.run("frames " + std::to_string(23 * kTick) + "\n");
  EXPECT_EQ(p.patienceBar[0]->percentage(), 4);
  EXPECT_EQ(p.lostCustomers, 0);

  run.run("rand 0\nframes " + std::to_string(kTick) + "\n");
  EXPECT_EQ(p.lostCustomers, 1);
  EXPECT_EQ(p.servedCustomers, 0);
  EXPECT_EQ(p.customer[0]->localZOrder(), 0);
  EXPECT_EQ(p.customerLeaving[0], 1);
  EXPECT_EQ(p.levelCoins, c.levelCoins);
  EXPECT_EQ(p.tipCoins, 0);
  EXPECT_EQ(p.levelScore, c.levelCoins);
  EXPECT_EQ(p.scoreLabel->text(), c.served == 0 ? "00" : std::to_string(c.levelCoins));
  EXPECT_FLOAT_EQ(p.scorePercent, c.scorePercent);
  EXPECT_FLOAT_EQ(p.coinBar->percentage(), c.scorePercent / 2);
  EXPECT_EQ(p.orderFilled[0], 0);
  // Ready for the next customer's order as soon as it sits down.
  EXPECT_EQ(p.patienceBar[0]->percentage(), 100);
  for (engine::Node* n : {static_cast<engine::Node*>(p.orderPopup[0]), static_cast<engine::Node*>(p.burgerIcon[0]),
                          static_cast<engine::Node*>(p.cokeIcon[0]), static_cast<engine::Node*>(p.customerEmoji[0])}) {
    EXPECT_EQ(n->scaleX(), 0);
    EXPECT_EQ(n->scaleY(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, TimedOut,
                         ::testing::Values(TimeoutCase{"NothingServed", 0, 0, 0, 0},
                                           TimeoutCase{"OneOfTwoServed", 0, 1, 6, 7.5f},
                                           TimeoutCase{"OneOfTwoServedLevel9", 9, 1, 6, 600.0f / 170}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CoinCase {
  float patience;  // before the tick that notices the completed order
  int coin;        // 0 fast, 1 slow
};

class CompletedOrder : public ::testing::TestWithParam<CoinCase> {};

// Noticed at the next tick: the patience after that tick's loss is kept and
// the fast coin shows above 60, the slow one at 60 or less.
TEST_P(CompletedOrder, ShowsTheFastOrSlowCoin) {
  const CoinCase c = GetParam();
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  orderAtSeatZero(run, "0");
  serveWholeOrder(p, 0);
  p.patienceBar[0]->setPercentage(c.patience);
  run.run("frames " + std::to_string(kTick) + "\n");
  EXPECT_FLOAT_EQ(p.finishPatience[0], c.patience - 4);
  EXPECT_EQ(p.orderPopup[0]->scaleX(), 0);
  EXPECT_EQ(p.burgerIcon[0]->scaleX(), 0);
  run.run("wait 0.1\n");
  EXPECT_EQ(p.seatCoin[0][c.coin]->opacity(), 255);
  EXPECT_EQ(p.seatCoin[0][1 - c.coin]->opacity(), 0);
  EXPECT_EQ(p.seatCoin[0][c.coin]->position(), p.seatCoinPos[0]);
  EXPECT_EQ(p.seatCoinPos[0], run.design(255, 490));
}

INSTANTIATE_TEST_SUITE_P(Patience, CompletedOrder,
                         ::testing::Values(CoinCase{96, 0}, CoinCase{65, 0}, CoinCase{64, 1}, CoinCase{20, 1}));

// Nobody taps the coin: the customer waits out the level at patience 0.
TEST(CompletedOrder, UntappedCoinKeepsTheCustomerAtTheCounter) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  orderAtSeatZero(run, "0");
  serveWholeOrder(p, 0);
  run.run("frames " + std::to_string(40 * kTick) + "\n");
  EXPECT_EQ(p.customer[0]->position(), p.seatPos[0]);
  EXPECT_EQ(p.patienceBar[0]->percentage(), 0);
  EXPECT_EQ(p.customerEmoji[0]->pictureName(), "emoji_5.png");
  EXPECT_EQ(p.seatCoin[0][0]->opacity(), 255);
  EXPECT_EQ(p.customerLeaving[0], 0);
}

struct CycleCase {
  int seat;
  int arrival;  // second of the first sitting down
  int walkOut;  // seconds
  int walkIn;
};

class SeatCycle : public ::testing::TestWithParam<CycleCase> {};

// Leaving at z-order 0; off the left edge z 1; a 5 s wait; back at the seat
// z 2 and ordering in that same tick.
TEST_P(SeatCycle, WalkOutWaitWalkIn) {
  const CycleCase c = GetParam();
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  engine::Sprite* who = p.customer[c.seat];
  run.run("frames " + std::to_string(c.arrival * kTick) + "\n");
  ASSERT_GT(p.orderSize[c.seat], 0);
  p.patienceBar[c.seat]->setPercentage(4);
  run.run("rand 0\nframes " + std::to_string(kTick) + "\n");  // 0: a wait of 5 s
  EXPECT_EQ(p.customerLeaving[c.seat], 1);
  EXPECT_EQ(who->localZOrder(), 0);

  run.run("frames " + std::to_string(c.walkOut * kTick - 1) + "\n");
  EXPECT_EQ(who->localZOrder(), 0);
  run.run("frames 1\n");
  EXPECT_EQ(who->position(), run.design(-200, 500));
  EXPECT_EQ(who->localZOrder(), 1);

  run.run("frames " + std::to_string(5 * kTick - 1) + "\n");
  EXPECT_EQ(who->position(), run.design(-200, 500));
  EXPECT_EQ(who->localZOrder(), 1);
  run.run("frames 1\n");
  if (c.walkIn == 0) {
    EXPECT_EQ(who->position(), p.seatPos[c.seat]) << "seat 3's new customer is there at once";
  } else {
    EXPECT_EQ(who->position(), run.design(1124, 500));
    EXPECT_EQ(who->localZOrder(), 1);
    run.run("frames " + std::to_string(c.walkIn * kTick - 1) + "\n");
    EXPECT_NE(who->positionX(), p.seatPos[c.seat].x);
    EXPECT_EQ(p.patienceBar[c.seat]->percentage(), 100) << "no order while walking in";
    run.run("frames 1\n");
  }
  EXPECT_EQ(who->position(), p.seatPos[c.seat]);
  EXPECT_EQ(who->localZOrder(), 2);
  EXPECT_GT(p.orderSize[c.seat], 0);
  EXPECT_EQ(p.patienceBar[c.seat]->percentage(), 96);
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatCycle,
                         ::testing::Values(CycleCase{0, 7, 2, 6}, CycleCase{1, 12, 4, 4}, CycleCase{2, 17, 6, 2},
                                           CycleCase{3, 22, 8, 0}));

// The wait off screen is 5 to 10 whole seconds.
TEST(SeatCycle, WaitsTheDrawnSeconds) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  orderAtSeatZero(run, "0");
  p.patienceBar[0]->setPercentage(4);
  run.run("rand 4294967295\nframes " + std::to_string(kTick) + "\n");  // 2^32 - 1 = 3 mod 6: 8 s
  run.run("frames " + std::to_string((2 + 8) * kTick) + "\n");
  EXPECT_EQ(p.customer[0]->position(), run.design(1124, 500));
  run.run("frames " + std::to_string(6 * kTick) + "\n");
  EXPECT_EQ(p.customer[0]->position(), p.seatPos[0]);
}

// Before a seat's first departure the walk's z-order calls change nothing,
// nor do they act on a customer in another state.
TEST(ZOrderCallbacks, ActOnlyAfterTheFirstDepartureAndFromTheirState) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  p.customer[1]->setLocalZOrder(0);
  p.charZOrder11();
  EXPECT_EQ(p.customer[1]->localZOrder(), 0);
  p.customerLeaving[1] = 1;
  p.charZOrder12();
  EXPECT_EQ(p.customer[1]->localZOrder(), 0);
  p.charZOrder11();
  EXPECT_EQ(p.customer[1]->localZOrder(), 1);
  p.charZOrder11();
  EXPECT_EQ(p.customer[1]->localZOrder(), 1);
  p.charZOrder12();
  EXPECT_EQ(p.customer[1]->localZOrder(), 2);
  EXPECT_EQ(p.customer[0]->localZOrder(), 2);
}

}  // namespace
}  // namespace fryvale::testing
