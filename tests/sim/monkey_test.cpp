// The monkey over the real game: it follows every screen, repeats itself
// from its seeds, and stops at a broken promise with the inputs that led
// there. These are CI's short monkeys; the long campaigns are run by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "game/play/play_area.h"
#include "tools/sim/held_items.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"
#include "tools/sim/screen_nodes.h"

namespace fryvale::sim {
namespace {

class MonkeyTest : public ::testing::Test {
 protected:
  void start(uint32_t seed = 1) {
    runner.reset();
    Options o;
    o.seed = seed;
    o.output = [this](const std::string& line) { dumps.push_back(line); };
    runner = std::make_unique<Runner>(std::move(o));
  }
  void SetUp() override { start(); }

  // The first level's kitchen with nothing held, as a touch would leave it.
  PlayArea* openKitchen() {
    EXPECT_EQ(runner->runScript("launch\nopen PlayArea 0\nwait 0.1\n"), "");
    auto* kitchen = dynamic_cast<PlayArea*>(runner->screen());
    if (kitchen != nullptr) kitchen->pickedIndex = -1;
    return kitchen;
  }

  // A rich player with every upgrade, so that the shop and the full kitchen
  // see touches as well.
  static std::string richSave() { return fullyUpgradedStoreLines() + "store int globleCoin 50000\n"; }

  std::unique_ptr<Runner> runner;
  std::vector<std::string> dumps;
};

TEST_F(MonkeyTest, PlaysEveryScreenWithoutBreakingAPromise) {
  ASSERT_EQ(runner->runScript("launch\n" + richSave() + "monkey 300 12\n"), "");
  const MonkeyCounts& counts = runner->monkeyCounts();
  EXPECT_EQ(counts.frames, 300 * 60);
  EXPECT_GT(counts.touches, 200);
  EXPECT_GT(counts.backKeys, 0);
  EXPECT_GT(counts.backgrounds, 0);
  for (const char* screen : {"MainScreen", "LevelScene", "PlayArea", "KitchenUpgrade"}) {
    EXPECT_GT(counts.screens.count(screen) ? counts.screens.at(screen) : 0, 0) << screen;
  }
  EXPECT_FALSE(engine::Director::instance().hasEnded());
}

// The level's end comes while the monkey plays; it goes on through the
// result popup to the screens the popup leads to.
TEST_F(MonkeyTest, FollowsALevelThroughItsResultPopup) {
  ASSERT_EQ(runner->runScript("launch\nopen PlayArea 0\nwait 75\nmonkey 75 1\n"), "");
  const std::vector<std::string>& host = runner->hostCalls();
  EXPECT_NE(std::find(host.begin(), host.end(), "ApplovinFullScreenAds"), host.end()) << "the level ended";
  EXPECT_FALSE(runner->monkeyCounts().screens.empty()) << "and the monkey left the kitchen after it";
}

TEST_F(MonkeyTest, AFreshSaveSurvivesAFewMinutes) {
  EXPECT_EQ(runner->runScript("launch\nmonkey 300 2\nmonkey 300 3\n"), "");
  EXPECT_GT(runner->monkeyCounts().checks, 1);
}

// The same game seed and monkey seed give the same run; the monkey's own
// draws leave the game's alone, so a different monkey seed is a different run.
TEST_F(MonkeyTest, RepeatsItselfFromItsSeeds) {
  auto run = [this](uint32_t gameSeed, uint32_t monkeySeed) {
    start(gameSeed);
    dumps.clear();
    EXPECT_EQ(runner->runScript("launch\n" + richSave() + "monkey 120 " + std::to_string(monkeySeed) + "\ndump\n"), "");
    return dumps.empty() ? std::string() : dumps.back();
  };
  std::string first = run(4, 9);
  EXPECT_EQ(run(4, 9), first);
  EXPECT_NE(run(4, 10), first);
}

TEST_F(MonkeyTest, StopsAtAStoredValueOutOfRange) {
  std::string error = runner->runScript("launch\nstore int globleSoda 7\nmonkey 5 3\n");
  EXPECT_EQ(error.rfind("line 3: monkey 3: key globleSoda is 7, outside 1..3 (on MainScreen at t=5.000); its last inputs:",
                        0),
            0u)
      << error;
  EXPECT_TRUE(runner->brokenInvariant());
  // A line refused afterwards is a bad line again, not a broken promise.
  EXPECT_NE(runner->runScript("tap 1\n"), "");
  EXPECT_FALSE(runner->brokenInvariant());
}

TEST_F(MonkeyTest, StopsAtAnItemLeftRaisedOnceTheFingerLifts) {
  PlayArea* kitchen = openKitchen();
  ASSERT_NE(kitchen, nullptr);
  kitchen->fullGlass[1]->setLocalZOrder(100);
  std::string error = runner->runScript("monkey 30 5\n");
  EXPECT_NE(error.find("monkey 5: held item fullGlass[1] is still at z-order 100 though no finger is down and "
                       "pickedIndex is -1 (on PlayArea at t="),
            std::string::npos)
      << error;
  EXPECT_NE(error.find("\n  t="), std::string::npos) << "the last inputs follow, one a line";
  EXPECT_TRUE(runner->brokenInvariant());
}

TEST_F(MonkeyTest, AnItemAtTheTopIsHeldOnlyWhileTheDragStateSaysSo) {
  PlayArea* kitchen = openKitchen();
  ASSERT_NE(kitchen, nullptr);
  EXPECT_EQ(checkNothingLeftHeld(ScreenNodes(*kitchen)), "") << "the start popup sits at z-order 100 too";
  kitchen->cupcake[10]->setLocalZOrder(100);
  EXPECT_EQ(checkNothingLeftHeld(ScreenNodes(*kitchen)),
            "held item cupcake[10] is still at z-order 100 though no finger is down and pickedIndex is -1");
  kitchen->pickedIndex = 1;
  EXPECT_EQ(checkNothingLeftHeld(ScreenNodes(*kitchen)), "");
  ASSERT_EQ(runner->runScript("open MainScreen\n"), "");
  EXPECT_EQ(checkNothingLeftHeld(ScreenNodes(*runner->screen())), "") << "a screen without a drag state";
}

}  // namespace
}  // namespace fryvale::sim
