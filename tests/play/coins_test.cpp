// What a coin pays: the reward table, the score and the coin bar, the stars
// at their thresholds, and the count of what is left at the end of the level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/headless_audio.h"
#include "tests/play/counter_run.h"

namespace fryvale::testing {
namespace {

// A completed order of n items at seat s, its coin lying on the counter.
void coinLying(PlayArea& p, int s, int items, float patience, int coin = 0) {
  p.orderSize[s] = items;
  p.orderFilled[s] = items;
  p.finishPatience[s] = patience;
  p.seatCoin[s][coin]->setOpacity(255);
}

struct PayCase {
  float patience;
  int items;
  int coins;
  int tips;
};

class CoinTap : public ::testing::TestWithParam<PayCase> {};

TEST_P(CoinTap, PaysByTheRewardTableAndClosesTheOrder) {
  const PayCase c = GetParam();
  PlayRun run({1920, 1080});
  run.openLevel(0);
  PlayArea& p = run.play();
  orderAtSeatZero(run, "0");
  coinLying(p, 0, c.items, c.patience);
  run.runner().headlessAudio()->clearRequests();
  p.collectPayCoin(0, 0);

  EXPECT_EQ(p.levelCoins, c.coins);
  EXPECT_EQ(p.tipCoins, c.tips);
  EXPECT_EQ(p.levelScore, c.coins + c.tips);
  EXPECT_EQ(p.scoreLabel->text(), std::to_string(c.coins + c.tips));
  EXPECT_FLOAT_EQ(p.scorePercent, (c.coins + c.tips) * 100.0f / 80);
  EXPECT_FLOAT_EQ(p.coinBar->percentage(), (c.coins + c.tips) * 100.0f / 80 / 2);
  EXPECT_EQ(p.finishPatience[0], 0);
  EXPECT_EQ(p.orderSize[0], 0);
  EXPECT_EQ(p.orderFilled[0], 0);
  EXPECT_EQ(p.patienceBar[0]->percentage(), 0);
  EXPECT_EQ(p.customer[0]->localZOrder(), 0);
  EXPECT_EQ(run.runner().headlessAudio()->requests().back().file, "coin_add.mp3");
  EXPECT_EQ(p.sparkle->position(), p.seatCoinPos[0]);
  EXPECT_TRUE(p.sparkle->isActive());

  // The coin flies to the bar's coin, fades there and waits at its seat again.
  run.run("wait 0.8\n");
  EXPECT_EQ(p.seatCoin[0][0]->position(), p.coinBarIcon->position());
  run.run("wait 0.1\n");
  EXPECT_EQ(p.seatCoin[0][0]->opacity(), 0);
  EXPECT_EQ(p.seatCoin[0][0]->position(), p.seatCoinPos[0]);
  // The next tick sends the paid customer away as served.
  run.run("wait 0.1\n");
  EXPECT_EQ(p.servedCustomers, 1);
  EXPECT_EQ(p.servedLabel->text(), "1");
  EXPECT_EQ(p.lostCustomers, 0);
  EXPECT_NE(p.customer[0]->numberOfRunningActions(), 0);
}

INSTANTIATE_TEST_SUITE_P(RewardTable, CoinTap,
                         ::testing::Values(PayCase{75, 3, 30, 9}, PayCase{70.5f, 1, 10, 3}, PayCase{70, 2, 14, 4},
                                           PayCase{50.5f, 1, 7, 2}, PayCase{50, 4, 20, 0}, PayCase{30.5f, 1, 5, 0},
                                           PayCase{30, 2, 6, 0}, PayCase{4, 1, 3, 0}));

struct StarCase {
  int level;
  int score;
  bool lit[3];
};

class StarsLight : public ::testing::TestWithParam<StarCase> {};

// The score reaches its value through one coin of one item at patience 75.
TEST_P(StarsLight, AtTheWorkedThresholds) {
  const StarCase c = GetParam();
  PlayRun run;
  run.openLevel(c.level);
  PlayArea& p = run.play();
  p.levelCoins = c.score - 13;
  coinLying(p, 0, 1, 75);
  p.collectPayCoin(0, 0);
  ASSERT_EQ(p.levelScore, c.score);
  run.run("wait 0.29\n");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.starLit[k]->scaleX(), 0) << k;
  run.run("wait 0.15\n");
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.starLit[k]->scaleX(), c.lit[k] ? scaleX : 0) << k;
    EXPECT_EQ(p.starLit[k]->scaleY(), c.lit[k] ? scaleY : 0) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, StarsLight,
    ::testing::Values(StarCase{0, 100, {false, false, false}}, StarCase{0, 101, {true, false, false}},
                      StarCase{0, 112, {true, false, false}}, StarCase{0, 113, {true, true, false}},
                      StarCase{0, 144, {true, true, false}}, StarCase{0, 145, {true, true, true}},
                      StarCase{9, 190, {false, false, false}}, StarCase{9, 191, {true, false, false}},
                      StarCase{9, 238, {true, false, false}}, StarCase{9, 239, {true, true, false}},
                      StarCase{9, 306, {true, true, false}}, StarCase{9, 307, {true, true, true}},
                      StarCase{99, 1090, {false, false, false}}, StarCase{99, 1091, {true, false, false}},
                      StarCase{99, 1498, {true, false, false}}, StarCase{99, 1499, {true, true, false}},
                      StarCase{99, 1926, {true, true, false}}, StarCase{99, 1927, {true, true, true}}));

// The bar is full at twice the score that fills scorePercent, and stays full.
TEST(CoinBar, FullAtTwiceTheLevelsCoinsAndNoFurther) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  p.levelCoins = 147;
  coinLying(p, 0, 1, 75);
  p.collectPayCoin(0, 0);
  EXPECT_EQ(p.coinBar->percentage(), 100);
  p.levelCoins = 300;
  coinLying(p, 1, 1, 75);
  p.collectPayCoin(1, 0);
  EXPECT_EQ(p.coinBar->percentage(), 100);
  EXPECT_FLOAT_EQ(p.scorePercent, (310 + 6) * 100.0f / 80);  // the first tips stay
}

// The first star pops again at every payout above the target; the others once.
TEST(CoinBar, FirstStarPopsAgainAtEveryPayout) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  p.levelCoins = 200;
  coinLying(p, 0, 1, 75);
  p.collectPayCoin(0, 0);
  run.run("wait 0.5\n");
  coinLying(p, 1, 1, 75);
  p.collectPayCoin(1, 0);
  EXPECT_GT(p.starLit[0]->numberOfRunningActions(), 0);
  EXPECT_EQ(p.starLit[1]->numberOfRunningActions(), 0);
  EXPECT_EQ(p.starLit[2]->numberOfRunningActions(), 0);
}

// At the clock's end: a coin still lying is paid as if tapped (no sound);
// a part-served order pays 3 per item served and its customer counts as lost,
// or as served when it had already paid.
TEST(CoinCount, PaysLyingCoinsAndPartServedOrders) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  coinLying(p, 0, 2, 75);
  coinLying(p, 1, 1, 40, 1);
  p.orderSize[2] = 3;
  p.orderFilled[2] = 2;
  p.orderSize[3] = 2;
  p.orderFilled[3] = 1;
  p.customer[3]->setLocalZOrder(0);
  run.runner().headlessAudio()->clearRequests();
  p.funCoinCount();

  EXPECT_EQ(p.levelCoins, 20 + 5 + 6 + 3);
  EXPECT_EQ(p.tipCoins, 6);
  EXPECT_EQ(p.levelScore, 40);
  EXPECT_EQ(p.scoreLabel->text(), "40");
  EXPECT_EQ(p.servedCustomers, 3);
  EXPECT_EQ(p.servedLabel->text(), "3");
  EXPECT_EQ(p.lostCustomers, 1);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(p.orderFilled[s], 0) << s;
    EXPECT_EQ(p.customer[s]->localZOrder(), 0) << s;
  }
  EXPECT_EQ(p.patienceBar[0]->percentage(), 0);
  EXPECT_TRUE(run.runner().headlessAudio()->requests().empty());
  EXPECT_FALSE(p.sparkle->isActive());
  run.run("wait 0.9\n");
  EXPECT_EQ(p.seatCoin[0][0]->opacity(), 0);
  EXPECT_EQ(p.seatCoin[1][1]->opacity(), 0);
}

// The partial payment runs no star test: past 70 % of the bar this way, the
// second star stays dark.
TEST(CoinCount, PartServedPayoutLightsNoStar) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  p.levelCoins = 110;
  p.orderSize[2] = 2;
  p.orderFilled[2] = 1;
  p.funCoinCount();
  EXPECT_EQ(p.levelScore, 113);
  EXPECT_GT(p.coinBar->percentage(), 70);
  run.run("wait 0.5\n");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.starLit[k]->scaleX(), 0) << k;
}

// Mended: an order completed in the last tick has its coin fading in, still
// at opacity 0, when the count runs in that same tick. It is paid in full as
// a coin (3 items at patience 75: 39, not the 9 of a part-served order), the
// customer counts as served, and no coin is left on the counter.
TEST(CoinCount, OrderCompletedInTheLastTickIsPaidAsACoin) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  run.run("frames " + std::to_string(84 * 60 - 1) + "\n");
  ASSERT_EQ(p.timeLeft, 1);
  // Seat 0's customer, whatever came before, stands at its seat with an order of three.
  p.customer[0]->stopAllActions();
  p.customer[0]->setPosition(p.seatPos[0]);
  p.customer[0]->setLocalZOrder(2);
  const int lostBefore = p.lostCustomers;
  p.orderSize[0] = 3;
  p.orderFilled[0] = 3;
  p.finishPatience[0] = 0;
  p.patienceBar[0]->setPercentage(79);
  for (int s = 1; s < 4; ++s) p.orderFilled[s] = 0;
  const int coinsBefore = p.levelCoins;
  const int tipsBefore = p.tipCoins;
  const int servedBefore = p.servedCustomers;

  run.run("frames 1\n");
  ASSERT_EQ(p.timeLeft, 0);
  EXPECT_EQ(p.levelCoins - coinsBefore, 30);
  EXPECT_EQ(p.tipCoins - tipsBefore, 9);
  EXPECT_EQ(p.servedCustomers - servedBefore, 1);
  EXPECT_EQ(p.customer[0]->localZOrder(), 0);
  EXPECT_EQ(p.orderSize[0], 0);
  EXPECT_GE(p.lostCustomers, lostBefore);
  run.run("wait 1\n");
  EXPECT_EQ(p.seatCoin[0][0]->opacity(), 0);
  EXPECT_EQ(p.seatCoin[0][0]->position(), p.seatCoinPos[0]);
}

}  // namespace
}  // namespace fryvale::testing
