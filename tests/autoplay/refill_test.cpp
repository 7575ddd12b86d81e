// A paid cupcake refill during a level: the player makes it once, and counts
// its price, which the campaign's balance check relies on.
#include <gtest/gtest.h>

#include <string>

#include "engine/director.h"
#include "engine/save_store.h"
#include "tests/support/quiet_runner.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/sim/runner.h"

namespace fryvale::autoplay {
namespace {

TEST(RefillTest, AnEmptyStandIsRefilledOnceAndItsPriceCounted) {
  struct Case {
    int coins;
    int refills;
  };
  for (Case c : {Case{500, 1}, Case{99, 0}}) {
    sim::Runner runner(test_support::quietOptions());
    ASSERT_EQ(runner.runScript("launch\nstore bool globleFlagCupcake true\nstore int globleRemainCupcake 0\n"
                               "store int globleCoin " +
                               std::to_string(c.coins) + "\nopen PlayArea 20\n"),
              "");
    Autoplayer player;
    player.play(60, [&runner] { runner.advanceFrames(1); });
    auto& store = engine::Director::instance().store();
    EXPECT_EQ(player.stats().paidRefills, c.refills) << c.coins;
    EXPECT_EQ(store.getInt("globleCoin"), c.coins - 100 * c.refills) << c.coins;
    if (c.refills == 0) {
      EXPECT_EQ(store.getInt("globleRemainCupcake"), 0);
    }
  }
}

}  // namespace
}  // namespace fryvale::autoplay
