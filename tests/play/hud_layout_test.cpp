// Where the HUD, the popups, the scenery and the order bubbles stand and how
// deep, at the design window and at a wide and a tall one. The popups must
// stay above the kitchen and the pause menu above its own panel.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

std::vector<Placed> hudAndPopups() {
  std::vector<Placed> u = {
      {"pauseShade", [](PlayArea& p) { return p.pauseShade; }, 512, 384, 1000},
      {"pausePanel", [](PlayArea& p) { return p.pausePanel; }, 512, 384, 1000},
      {"pauseButton", [](PlayArea& p) { return p.pauseButton; }, 35, 737, 0},
      {"upgradeButton", [](PlayArea& p) { return p.upgradeButton; }, 145, 737, 0},
      {"timeBarBack", [](PlayArea& p) { return p.timeBarBack; }, 354.74f, 737, 0},
      {"timeBar", [](PlayArea& p) { return p.timeBar; }, 399.81f, 734.93f, 0},
      {"timeLabel", [](PlayArea& p) { return p.timeLabel; }, 370, 734, 0},
      {"timeArrow", [](PlayArea& p) { return p.timeArrow; }, 465, 715.96f, 0},
      {"coinBarBack", [](PlayArea& p) { return p.coinBarBack; }, 632.95f, 737, 0},
      {"coinBar", [](PlayArea& p) { return p.coinBar; }, 655, 737, 0},
      {"coinBarIcon", [](PlayArea& p) { return p.coinBarIcon; }, 523.02f, 738.33f, 0},
      {"scoreLabel", [](PlayArea& p) { return p.scoreLabel; }, 573.88f, 737, 0},
      {"walletBack", [](PlayArea& p) { return p.walletBack; }, 890, 740, 0},
      {"walletLabel", [](PlayArea& p) { return p.walletLabel; }, 910, 735, 10},
      {"servedLabel", [](PlayArea& p) { return p.servedLabel; }, 265, 737, 0},
      {"startPopup", [](PlayArea& p) { return p.startPopup; }, -500, 384, 100},
      {"background[0]", [](PlayArea& p) { return p.background[0]; }, 512, 560.64f, 0},
      {"background[1]", [](PlayArea& p) { return p.background[1]; }, 512, 248.54f, 3},
      {"background[2]", [](PlayArea& p) { return p.background[2]; }, 476.01f, 134.24f, 4},
      {"dustbin", [](PlayArea& p) { return p.dustbin; }, 65.5f, 84.31f, 3},
      {"binTarget", [](PlayArea& p) { return p.binTarget; }, 45, 151.75f, 3},
      {"oilBubble", [](PlayArea& p) { return p.oilBubble; }, 204.28f, 125, 0},
  };
  const float starX[3] = {660, 710, 760};
  for (int k = 0; k < 3; ++k) {
    const std::string i = "[" + std::to_string(k) + "]";
    u.push_back({"starSlot" + i, [k](PlayArea& p) { return p.starSlot[k]; }, starX[k], 729.9f, 0});
    u.push_back({"starLit" + i, [k](PlayArea& p) { return p.starLit[k]; }, starX[k], 729.9f, 0});
  }
  // Seat i's bubble and icons, 250 design points apart.
  const float seat[4] = {0, 250, 500, 750};
  for (int s = 0; s < 4; ++s) {
    const std::string i = "[" + std::to_string(s) + "]";
    const float dx = seat[s];
    u.push_back({"customer" + i, [s](PlayArea& p) { return p.customer[s]; }, 1124, 500, 2});
    u.push_back({"orderPopup" + i, [s](PlayArea& p) { return p.orderPopup[s]; }, 145 + dx, 544, 3});
    u.push_back({"burgerIcon" + i, [s](PlayArea& p) { return p.burgerIcon[s]; }, 55 + dx, 665, 3});
    u.push_back({"hotdogIcon" + i, [s](PlayArea& p) { return p.hotdogIcon[s]; }, 58 + dx, 605, 3});
    u.push_back({"cokeIcon" + i, [s](PlayArea& p) { return p.cokeIcon[s]; }, 55 + dx, 545, 3});
    u.push_back({"chipsIcon" + i, [s](PlayArea& p) { return p.chipsIcon[s]; }, 55 + dx, 485, 3});
    u.push_back({"cupcakeIcon" + i, [s](PlayArea& p) { return p.cupcakeIcon[s]; }, 140 + dx, 680, 3});
  }
  return u;
}

class HudLayout : public ::testing::TestWithParam<engine::Size> {
 protected:
  void SetUp() override { run.openLevel(0); }
  PlayRun run{GetParam()};
};

TEST_P(HudLayout, EveryElementAtItsPlaceAndDepth) {
  expectPlaced(run, hudAndPopups());
  // The pause menu above its panel, at the window's origin; the sparkle between kitchen and popups.
  PlayArea& p = run.play();
  EXPECT_EQ(p.pauseMenu->position(), engine::Vec2(0, 0));
  EXPECT_EQ(p.pauseMenu->localZOrder(), 1200);
  EXPECT_EQ(p.sparkle->localZOrder(), 50);
  EXPECT_EQ(p.sparkle->parent(), &p);
}

// The pause popup is built folded to zero width; its buttons are the menu's
// children, placed in window points of the design places.
TEST_P(HudLayout, PausePopupWaitsFolded) {
  PlayArea& p = run.play();
  const std::vector<std::pair<engine::Node*, engine::Vec2>> buttons = {
      {p.resumeButton, run.design(512, 500)}, {p.restartButton, run.design(512, 355)},
      {p.homeButton, run.design(512, 210)}};
  for (const auto& [button, place] : buttons) {
    EXPECT_EQ(button->parent(), p.pauseMenu);
    EXPECT_EQ(button->position(), place);
  }
  for (engine::Node* n : {static_cast<engine::Node*>(p.pauseShade), static_cast<engine::Node*>(p.pausePanel),
                          static_cast<engine::Node*>(p.resumeButton), static_cast<engine::Node*>(p.restartButton),
                          static_cast<engine::Node*>(p.homeButton)}) {
    EXPECT_EQ(n->scaleX(), 0);
    EXPECT_EQ(n->scaleY(), run.scaleY());
  }
}

// The top row and the stars carry the standard scale; lit stars start at 0.
TEST_P(HudLayout, TopRowScales) {
  PlayArea& p = run.play();
  for (engine::Node* n : {static_cast<engine::Node*>(p.pauseButton), static_cast<engine::Node*>(p.timeLabel),
                          static_cast<engine::Node*>(p.walletLabel), static_cast<engine::Node*>(p.starSlot[1])}) {
    EXPECT_EQ(n->scaleX(), run.scaleX());
    EXPECT_EQ(n->scaleY(), run.scaleY());
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(p.starLit[k]->scaleX(), 0) << k;
    EXPECT_EQ(p.starLit[k]->scaleY(), 0) << k;
  }
  EXPECT_FLOAT_EQ(p.binTarget->scaleX(), 0.5f * (run.scaleX() + run.scaleY()) / 2);
}


INSTANTIATE_TEST_SUITE_P(Windows, HudLayout, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

}  // namespace
}  // namespace fryvale::testing
