// Who comes to the counter, and starting the level again.
#include <string>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/save_store.h"
#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

struct DrawCase {
  const char* name;
  const char* draws;
  int order[5];
};

class CustomerDraw : public ::testing::TestWithParam<DrawCase> {};

// Repeated looks are drawn again; the remainder is taken unsigned, so a draw
// with the top bit set still gives a look from 0 to 4.
TEST_P(CustomerDraw, IsAPermutationOfTheFiveLooks) {
  const DrawCase c = GetParam();
  PlayRun run;
  run.run(std::string("launch\nrand ") + c.draws + "\nopen PlayArea 0\n");
  PlayArea& p = run.play();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.customerOrder[i], c.order[i]) << i;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p.customer[i]->pictureName(), "character_" + std::to_string(c.order[i] + 1) + ".png");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Draws, CustomerDraw,
    ::testing::Values(DrawCase{"InOrder", "0 1 2 3 4", {0, 1, 2, 3, 4}},
                      DrawCase{"RepeatsDrawnAgain", "3 3 8 1 1 0 7 12 4", {3, 1, 0, 2, 4}},
                      // 4294967295 % 5 = 0 unsigned; a signed remainder would give -1.
                      DrawCase{"TopBitSet", "4294967295 4294967294 4294967293 4294967292 4294967291", {0, 4, 3, 2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Restart, BuildsAFreshPlayAreaWithANewDraw) {
  PlayRun run;
  run.run("launch\nrand 0 1 2 3 4\nopen PlayArea 4\nwait 9\n");
  PlayArea* first = &run.play();
  ASSERT_EQ(first->customerOrder[4], 4);
  // What the gameplay would have changed by now.
  first->levelScore = 55;
  first->servedCustomers = 2;
  first->pickedIndex = 1;

  run.run("rand 4 3 2 1 0\n");
  first->restartButton->activate();
  run.run("wait 1.1\n");
  PlayArea& second = run.play();
  ASSERT_NE(&second, first);
  const int expected[5] = {4, 3, 2, 1, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(second.customerOrder[i], expected[i]) << i;
  EXPECT_EQ(second.levelScore, 0);
  EXPECT_EQ(second.servedCustomers, 0);
  EXPECT_EQ(second.pickedIndex, -1);
  EXPECT_EQ(second.timeLeft, 80 + 5 * 4);
  EXPECT_EQ(whichLevel, 4);
  EXPECT_EQ(engine::Director::instance().store().getInt("currentLevel"), 4);
  // The intro runs again from the start.
  EXPECT_FALSE(second.touchSwitch());
  EXPECT_EQ(second.customer[0]->positionX(), run.design(1124, 500).x);
}

TEST(PauseMenu, ButtonsAreBoundToTheirCallbacks) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  EXPECT_EQ(p.resumeButton->callbackName(), "funPauseHide");
  EXPECT_EQ(p.restartButton->callbackName(), "Restart");
  EXPECT_EQ(p.homeButton->callbackName(), "goHomePause");
  // Hidden until the pause button opens it.
  for (engine::Node* n : {static_cast<engine::Node*>(p.pauseShade), static_cast<engine::Node*>(p.pausePanel),
                          static_cast<engine::Node*>(p.resumeButton), static_cast<engine::Node*>(p.restartButton),
                          static_cast<engine::Node*>(p.homeButton)}) {
    EXPECT_EQ(n->scaleX(), 0);
    EXPECT_EQ(n->scaleY(), run.scaleY());
  }
}

}  // namespace
}  // namespace fryvale::testing
