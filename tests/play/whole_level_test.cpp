// Level 0 played from the start to the result popup by touches alone: a cook
// keeps buns in the slots and patties on the pans, builds burgers, serves
// every burger and cola ordered and collects every coin. Queued random
// values fix the customers' looks and make every order a burger and a cola.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/save_store.h"
#include "tests/play/hands.h"

namespace fryvale::testing {
namespace {

// generateRandCust takes 0..4 as they come; every later draw is 0: an even
// draw orders a burger and a cola, and randrange(5, 10) waits 5 s.
std::string queuedDraws() {
  std::string line = "rand 0 1 2 3 4";
  for (int i = 0; i < 200; ++i) line += " 0";
  return line + "\n";
}

// Three slots, four pans, the warmer and three outlets: enough hands-free
// room that no customer waits too long.
const std::string kKitchen =
    "store int globleBurgerLock 3\nstore int globleBurgerBurn 4\nstore int globleWarmerBurn 4\n"
    "store int globleSodaMachine 3\nstore int globleCoin 40\n";

// Coins and tips per item by the patience left when the order was completed.
struct Reward {
  int coins, tips;
};
Reward rewardAt(float patience) {
  if (patience > 70) return {10, 3};
  if (patience > 50) return {7, 2};
  if (patience > 30) return {5, 0};
  return {3, 0};
}

bool inKitchen(const engine::Node* n) { return !isParked(n); }

class WholeLevel : public Hands {
 public:
  // One look at the kitchen and what the cook does about it.
  void cook();
  bool levelOver() { return p().resultPanel != nullptr; }

  int expectedCoins = 0;
  int expectedTips = 0;
  int coinsTapped = 0;

 private:
  bool collectCoins();
  bool serve();
  bool moveCookedPatties();
  void keepSupplies();
  int bunLackingPatty();
};

bool WholeLevel::collectCoins() {
  for (int s = 0; s < 4; ++s) {
    for (int c = 0; c < 2; ++c) {
      engine::Sprite* coin = p().seatCoin[s][c];
      if (coin->opacity() != 255 || coin->numberOfRunningActions() != 0) continue;
      EXPECT_EQ(p().orderSize[s], 2);  // a burger and a cola, as the draws fix
      const Reward r = rewardAt(p().finishPatience[s]);
      expectedCoins += p().orderSize[s] * r.coins;
      expectedTips += p().orderSize[s] * r.tips;
      ++coinsTapped;
      tap(coin);
      return true;
    }
  }
  return false;
}

bool WholeLevel::serve() {
  const float full = run.scaleX();
  for (int s = 0; s < 4; ++s) {
    engine::Sprite* burger = p().burgerIcon[s];
    if (burger->scaleX() == full) {
      for (int j = 0; j < 3; ++j) {
        if (p().burgerBeef[j]->opacity() == 255 && p().burgerBun[j]->opacity() == burger->opacity()) {
          dragOnto(p().burgerBun[j], burger);
          return true;
        }
      }
    }
    engine::Sprite* cola = p().cokeIcon[s];
    if (cola->scaleX() == full) {
      for (int j = 0; j < 3; ++j) {
        if (p().glassReady(j)) {
          dragOnto(p().glassFront[j], cola);
          return true;
        }
      }
    }
  }
  return false;
}

int WholeLevel::bunLackingPatty() {
  for (int j = 0; j < 3; ++j) {
    if (inKitchen(p().burgerBun[j]) && p().burgerBun[j]->opacity() != 0 && p().burgerBeef[j]->opacity() == 0) return j;
  }
  return -1;
}

// Cooked patties go onto buns, or into the warmer before they burn.
bool WholeLevel::moveCookedPatties() {
  for (int w = 0; w < 4; ++w) {
    const int j = bunLackingPatty();
    if (inKitchen(p().beefInWarmer[w]) && p().beefInWarmer[w]->opacity() == 255 && j != -1) {
      dragOnto(p().beefInWarmer[w], p().burgerBun[j]);
      return true;
    }
  }
  for (int i = 0; i < 4; ++i) {
    if (!inKitchen(p().beefOnPan[i]) || p().beefOnPan[i]->opacity() != 254) continue;
    if (const int j = bunLackingPatty(); j != -1) {
      dragOnto(p().beefOnPan[i], p().burgerBun[j]);
      return true;
    }
    for (int w = 0; w < 4; ++w) {
      if (inKitchen(p().warmerSlot[w]) && p().beefInWarmer[w]->opacity() == 0 &&
          p().sausageInWarmer[w]->opacity() == 0) {
        dragOnto(p().beefOnPan[i], p().warmerSlot[w]);
        return true;
      }
    }
  }
  return false;
}

// A bun in every slot, and one patty on the way for each bun without one.
void WholeLevel::keepSupplies() {
  for (int j = 0; j < 3; ++j) {
    if (inKitchen(p().burgerBun[j]) && p().burgerBun[j]->opacity() == 0) {
      tap(p().bunTray);
      return;
    }
  }
  int lacking = 0;
  for (int j = 0; j < 3; ++j) lacking += inKitchen(p().burgerBun[j]) && p().burgerBeef[j]->opacity() == 0 ? 1 : 0;
  int coming = 0;
  for (int i = 0; i < 4; ++i) coming += p().beefOnPan[i]->opacity() != 0 ? 1 : 0;
  for (int w = 0; w < 4; ++w) coming += p().beefInWarmer[w]->opacity() == 255 ? 1 : 0;
  if (coming < lacking) tap(p().beefTray);
}

void WholeLevel::cook() {
  if (!p().touchSwitch()) return;
  if (collectCoins()) return;
  if (serve()) return;
  if (moveCookedPatties()) return;
  keepSupplies();
}

TEST_F(WholeLevel, EveryOrderServedForThreeStars) {
  run.openLevel(0, kKitchen + queuedDraws());
  auto& store = engine::Director::instance().store();
  for (int step = 0; step < 90 * 10 && !levelOver(); ++step) {
    cook();
    frames(6);
  }
  ASSERT_TRUE(levelOver());
  wait(6);  // every number and button of the popup has popped in

  PlayArea& level = p();
  EXPECT_EQ(level.lostCustomers, 0);
  EXPECT_EQ(level.servedCustomers, coinsTapped);
  EXPECT_GE(coinsTapped, 6);
  EXPECT_EQ(level.levelCoins, expectedCoins);
  EXPECT_EQ(level.tipCoins, expectedTips);
  EXPECT_EQ(level.levelScore, expectedCoins + expectedTips);
  // Three stars need a score above 90 % of the bar, which 160 fills.
  EXPECT_GT(level.levelScore, 144);
  EXPECT_EQ(level.resultStars, 3);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(level.resultStar[k]->scaleX(), run.scaleX());

  EXPECT_EQ(level.resultCoinsLabel->text(), std::to_string(expectedCoins));
  EXPECT_EQ(level.resultTipsLabel->text(), std::to_string(expectedTips));
  EXPECT_EQ(level.resultServedLabel->text(), std::to_string(coinsTapped));
  EXPECT_EQ(level.resultLostLabel->text(), "0");
  EXPECT_EQ(level.resultScoreLabel->text(), std::to_string(level.levelScore));
  EXPECT_EQ(level.resultWalletLabel->text(), std::to_string(40 + level.levelScore));

  EXPECT_EQ(store.getInt("globleStar_0"), 3);
  EXPECT_EQ(store.getInt("globleLevelScore_0"), level.levelScore);
  EXPECT_EQ(store.getInt("globleCoin"), 40 + level.levelScore);
}

}  // namespace
}  // namespace fryvale::testing
