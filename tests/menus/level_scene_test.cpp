// The level select: pages, unlocking, stars, paging, choosing a level, the ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/particle_emitter.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/menus/level_scene.h"
#include "tests/menus/menu_test_support.h"
#include "tests/support/window_scale.h"

namespace fryvale::testing {
namespace {

// Opens the level select through the same script commands for all tests below and checks a whole
// page of buttons at once. The window scale is kept here, because expected positions are worked
// out from design coordinates.
class LevelSceneTest : public MenuTest {
 protected:
  // Launches, then opens the level select on a save prepared by storeLines.
  LevelScene* openWith(const std::string& storeLines = "", engine::Size window = {1024, 768}) {
    scale = test_support::scaleOf(window);
    start(window);
    // The stored values are written after launch but before the scene opens, since the scene reads
    // the save while it is being built.
    run("launch\n" + storeLines + "\nopen LevelScene");
    LevelScene* s = levelScene();
    EXPECT_NE(s, nullptr);
    // Reading the effects empties the list, so sounds from launching and opening do not count in
    // later checks.
    effects();
    return s;
  }

  // Only the ten levels of the page are out, each on its slot at full width.
  void expectPage(const LevelScene* s, int first) const {
    ASSERT_EQ(s->pageStart, first);
    // Columns lie 175 apart, with five buttons to a row. On the page starting at 30, level index
    // 37 gives c = 7: column 2 at x 513, and the lower row at y 309.
    const float slotX[5] = {163, 338, 513, 688, 863};
    for (int i = 0; i < 1000; ++i) {
      const engine::Sprite* b = s->levelButton[i];
      if (i >= first && i < first + 10) {
        int c = i - first;
        EXPECT_EQ(b->scaleX(), scale.x) << i;
        EXPECT_EQ(b->position(), at(slotX[c % 5], c < 5 ? 499 : 309)) << i;
      } else {
        // Buttons off the page are folded to zero width and parked far outside the window, so they
        // can be neither seen nor touched. ASSERT stops at the first wrong one instead of
        // reporting up to 990 failures.
        ASSERT_EQ(b->scaleX(), 0) << i;
        ASSERT_EQ(b->position(), engine::Vec2(5000, 5000)) << i;
      }
      // Height keeps the window scale on and off the page; hiding works through the width alone.
      EXPECT_EQ(b->scaleY(), scale.y) << i;
    }
  }

  // Turns design coordinates into window coordinates with the scale openWith has set, so it must
  // be called after the scene is opened.
  engine::Vec2 at(float x, float y) const { return test_support::scaled(scale, x, y); }
  test_support::WindowScale scale = test_support::kDesignWindow;
};

// A stored level, the first index of the page it opens on, and the opacity of both page buttons,
// where 100 is dimmed and 255 is usable.
struct PageCase {
  int currentLevel;
  int pageStart;
  int prevOpacity;
  int nextOpacity;
};

class LevelPageTest : public LevelSceneTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(LevelPageTest, OpensOnThePageOfTheCurrentLevel) {
  const PageCase& c = GetParam();
  LevelScene* s = openWith("store int currentLevel " + std::to_string(c.currentLevel));
  expectPage(s, c.pageStart);
  EXPECT_EQ(s->prevPageButton->opacity(), c.prevOpacity);
  EXPECT_EQ(s->nextPageButton->opacity(), c.nextOpacity);
  // The global level is clamped to the valid indices too: a stored -4 becomes 0 and 1000 becomes
  // 999.
  EXPECT_EQ(whichLevel, std::clamp(c.currentLevel, 0, 999));
  // The logged number is the start of the page rather than the level itself; a stored 37 logs 30.
  EXPECT_TRUE(logged("current level = " + std::to_string(c.pageStart)));
}

// The first and last pages dim the button that would lead beyond them. The largest int is included
// because adding to it before clamping would overflow.
INSTANTIATE_TEST_SUITE_P(Pages, LevelPageTest,
                         ::testing::Values(PageCase{0, 0, 100, 255}, PageCase{37, 30, 255, 255},
                                           PageCase{995, 990, 255, 100},
                                           // A damaged save: clamped into range.
                                           PageCase{-4, 0, 100, 255}, PageCase{1000, 990, 255, 100},
                                           PageCase{2147483647, 990, 255, 100}));

TEST_F(LevelSceneTest, OutOfRangeCurrentLevelIsLogged) {
  openWith("store int currentLevel 1234");
  // The message counts levels from 1, so the clamped index 999 is announced as level 1000.
  EXPECT_TRUE(logged("currentLevel 1234 is out of range; showing level 1000"));
}

TEST_F(LevelSceneTest, FirstRunShowsOnlyLevelOnePlayableAndNoStars) {
  LevelScene* s = openWith();
  EXPECT_EQ(s->levelButton[0]->opacity(), 255);
  // Opacity 150 marks a locked level. ASSERT is used in these long loops so that one fault does
  // not flood the output.
  for (int i = 1; i < LevelScene::kLevels; ++i) ASSERT_EQ(s->levelButton[i]->opacity(), 150) << i;
  for (int i = 0; i < LevelScene::kLevels; ++i) {
    for (int k = 0; k < 3; ++k) ASSERT_FALSE(s->levelStar[i][k]->isVisible());
  }
  EXPECT_EQ(s->levelNumber[0]->text(), "1");
  EXPECT_EQ(s->levelNumber[999]->text(), "1000");
  // The number is a child of its button, so it moves and folds away with it when the page turns.
  EXPECT_EQ(s->levelNumber[0]->parent(), s->levelButton[0]);
}

struct UnlockCase {
  int level;  // the button judged
  int scoreBefore;
  int opacity;
};

class UnlockTest : public LevelSceneTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, BestScoreOfTheLevelBeforeOpensTheNext) {
  const UnlockCase& c = GetParam();
  LevelScene* s =
      openWith("store int " + keys::levelScoreKey(c.level - 1) + " " + std::to_string(c.scoreBefore));
  EXPECT_EQ(s->levelButton[c.level]->opacity(), c.opacity);
  // Only the next level is judged by that score.
  if (c.level + 1 < LevelScene::kLevels) {
    // No score is stored for the judged level itself, so the level after it has to stay locked.
    // The last level has no successor, hence the guard.
    EXPECT_EQ(s->levelButton[c.level + 1]->opacity(), 150);
  }
}

// The limits tested fit 80 plus 10 times the index of the level before, and the score must exceed
// them: for button 10 that is 80 + 90 = 170, so 170 stays locked and 171 opens it.
INSTANTIATE_TEST_SUITE_P(Scores, UnlockTest,
                         ::testing::Values(UnlockCase{1, 81, 255}, UnlockCase{1, 80, 150},
                                           UnlockCase{10, 171, 255}, UnlockCase{10, 170, 150},
                                           UnlockCase{999, 10061, 255}, UnlockCase{999, 10060, 150}));

struct StarCase {
  int stored;
  int lit;
};

class StarTest : public LevelSceneTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarTest, StoredCountLightsThatManyStars) {
  const StarCase& c = GetParam();
  LevelScene* s = openWith("store int globleStar_3 " + std::to_string(c.stored));
  // The global array keeps the stored count as it is, even 4 or -1; it is the drawing that copes
  // with such values.
  EXPECT_EQ(globleStar[3], c.stored);
  for (int k = 0; k < 3; ++k) {
    // For a count of 2 the stars at 0 and 1 are lit and the one at 2 is not. A count of 4 lights
    // the three there are, and -1 none, while the dark backs stay visible throughout.
    EXPECT_EQ(s->levelStar[3][k]->isVisible(), k < c.lit) << k;
    EXPECT_TRUE(s->levelStarBack[3][k]->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, StarTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{1, 1}, StarCase{2, 2}, StarCase{3, 3},
                                           StarCase{4, 3}, StarCase{-1, 0}));

TEST_F(LevelSceneTest, StarsSitOnTheButtonMiddleOneHigher) {
  LevelScene* s = openWith();
  // Positions are relative to the button, not the window. The stars are 45 apart, the middle one
  // 22 higher and at full size beside neighbours at 0.9.
  EXPECT_EQ(s->levelStar[0][0]->position(), engine::Vec2(38, 100));
  EXPECT_EQ(s->levelStar[0][1]->position(), engine::Vec2(83, 122));
  EXPECT_EQ(s->levelStar[0][2]->position(), engine::Vec2(128, 100));
  EXPECT_EQ(s->levelStar[0][0]->scaleX(), 0.9f);
  EXPECT_EQ(s->levelStar[0][1]->scaleX(), 1.0f);
  EXPECT_EQ(s->levelStar[0][1]->parent(), s->levelButton[0]);
}

// A starting level, the page button tapped and the state expected after the tap.
struct PagingCase {
  const char* name;
  int currentLevel;
  const char* button;  // tap point of the page button
  int pageAfter;
  int prevOpacity, nextOpacity;
  bool tapSound;  // a dimmed button does nothing, not even the tap
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class PagingTest : public LevelSceneTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(PagingTest, PageButtonMovesTenLevels) {
  const PagingCase& c = GetParam();
  LevelScene* s = openWith("store int currentLevel " + std::to_string(c.currentLevel));
  run(std::string("tap ") + c.button);
  // The sound tells an accepted tap from an ignored one, which the page number alone would not
  // show as clearly on the first and last pages.
  EXPECT_EQ(effects().size(), c.tapSound ? 1u : 0u);
  expectPage(s, c.pageAfter);
  EXPECT_EQ(s->prevPageButton->opacity(), c.prevOpacity);
  EXPECT_EQ(s->nextPageButton->opacity(), c.nextOpacity);
}

// Moves go from the page start, not from the stored level: level 995 opens page 990, and one step
// back gives 980. The third parameter names the tests after their case.
INSTANTIATE_TEST_SUITE_P(Taps, PagingTest,
                         ::testing::Values(PagingCase{"BackToTheFirstPage", 15, "120 145", 0, 100, 255, true},
                                           PagingCase{"BackOnTheFirstPage", 5, "120 145", 0, 100, 255, false},
                                           PagingCase{"OnToTheLastPage", 985, "904 145", 990, 255, 100, true},
                                           PagingCase{"OnFromTheLastPage", 995, "904 145", 990, 255, 100, false},
                                           PagingCase{"BackFromTheLastPage", 995, "120 145", 980, 255, 255, true},
                                           PagingCase{"OnInTheMiddle", 500, "904 145", 510, 255, 255, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSceneTest, PageButtonsWaitForTheirPressToEnd) {
  LevelScene* s = openWith("store int currentLevel 500");
  // The second and third tap fall six frames after the first, while the press animation is still
  // running, and the page has to be 510 afterwards.
  run("tap 904 145\nframes 6\ntap 904 145\ntap 120 145");
  expectPage(s, 510);
  // Once the press is over the button works again and moves on from 510 to 520.
  run("wait 0.4\ntap 904 145");
  expectPage(s, 520);
}

TEST_F(LevelSceneTest, ChoosingALevelStartsThePlayAreaAboutASecondLater) {
  // This score also opens the second level. Its button is thus playable, and the tap on it below
  // can be ignored only because a choice has already been made.
  LevelScene* s = openWith("store int globleLevelScore_0 500");
  auto& d = engine::Director::instance();
  run("tap 163 499");
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(whichLevel, 0);
  // The touch switch goes off with the choice and is what holds back the taps that follow.
  EXPECT_FALSE(s->touchSwitch());
  // Without the particle file the sparkle has nothing to show.
  EXPECT_EQ(s->sparkle->isActive(), s->sparkle->loaded());
  EXPECT_EQ(s->sparkle->position(), s->levelButton[0]->position());
  // Another level, the back button, the page button: all ignored now.
  run("wait 0.3\ntap 338 499\ntap 50 720\ntap 904 145");
  EXPECT_EQ(whichLevel, 0);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(s->pageStart, 0);
  // About 0.9 s after the choice the old scene must still be current with no fade begun; the next
  // 0.15 s carry it past one second, where the play area takes over.
  run("wait 0.6");
  EXPECT_STREQ(sceneName(), "LevelScene");
  EXPECT_FALSE(d.isTransitioning());
  run("wait 0.15");
  EXPECT_STREQ(sceneName(), "PlayArea");
  EXPECT_TRUE(d.isTransitioning());
}

// The save that unlocks a level, the middle of its button, and the index expected in whichLevel.
struct ChoiceCase {
  const char* store;  // the best score that opens the level
  float x, y;         // its button on the first page
  int level;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << "level " << c.level + 1; }

class ChoiceTest : public LevelSceneTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Covers both rows and both outer columns. The first case stores nothing, since the first level
// needs no score.
TEST_P(ChoiceTest, TouchingAPlayableLevelChoosesIt) {
  const ChoiceCase& c = GetParam();
  LevelScene* s = openWith(c.store);
  run("tap " + std::to_string(c.x) + " " + std::to_string(c.y));
  EXPECT_EQ(whichLevel, c.level);
  EXPECT_FALSE(s->touchSwitch());
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  // The sparkle is moved to the chosen button, so its position shows which button the scene took
  // the touch for.
  EXPECT_EQ(s->sparkle->position(), at(c.x, c.y));
  // Stretched to 1.1 of its width in 0.1 s, its height unchanged.
  run("frames 6");
  EXPECT_FLOAT_EQ(s->levelButton[c.level]->scaleX(), 1.1f);
  EXPECT_EQ(s->levelButton[c.level]->scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, ChoiceTest,
                         ::testing::Values(ChoiceCase{"", 163, 499, 0},
                                           ChoiceCase{"store int globleLevelScore_0 81", 338, 499, 1},
                                           ChoiceCase{"store int globleLevelScore_4 121", 163, 309, 5},
                                           ChoiceCase{"store int globleLevelScore_8 161", 863, 309, 9}));

TEST_F(LevelSceneTest, LockedLevelDoesNothing) {
  // Page 20 opens, and with no scores stored its levels are locked. The taps hit indices 20 and
  // 26, the latter at column 1 of the lower row.
  LevelScene* s = openWith("store int currentLevel 20");
  run("tap 163 499\ntap 338 309");
  // The value 20 comes from the stored level, not from the tap; a tap wrongly accepted on the
  // second button would make it 26.
  EXPECT_EQ(whichLevel, 20);
  EXPECT_TRUE(s->touchSwitch());
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(s->sparkle->isActive());
}

// A script to run on the open level select and the number of ad requests expected by its end.
struct AdCase {
  const char* name;
  const char* script;  // after the screen is built
  int calls;
};

void PrintTo(const AdCase& c, std::ostream* os) { *os << c.name; }

class AdTest : public LevelSceneTest, public ::testing::WithParamInterface<AdCase> {};

// One ad, two seconds of running time after the screen is built; time in
// the background does not count.
TEST_P(AdTest, AsksForOneAdTwoSecondsAfterItIsBuilt) {
  const AdCase& c = GetParam();
  LevelScene* s = openWith();
  run(c.script);
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), c.calls);
  // The log line must appear exactly when an ad was asked for, so cases with no call also check
  // that it is absent.
  EXPECT_EQ(logged("isHave == 1"), c.calls > 0);
  EXPECT_EQ(s->upgradeButton->scaleX(), 1);
}

// The times lie 0.05 s on either side of the two seconds. With a break in the background the parts
// add up: 1 + 0.95 falls short and 1 + 1.05 is enough, while the ten seconds away add nothing.
INSTANTIATE_TEST_SUITE_P(
    Timing, AdTest,
    ::testing::Values(AdCase{"NotBefore", "wait 1.95", 0}, AdCase{"AtTwoSeconds", "wait 2.05", 1},
                      AdCase{"OnlyOnce", "wait 7.05", 1}, AdCase{"NotInTheBackground", "wait 1\nbackground\nwait 10", 0},
                      AdCase{"NotJustAfterComingBack", "wait 1\nbackground\nwait 10\nforeground\nwait 0.95", 0},
                      AdCase{"OneSecondAfterComingBack", "wait 1\nbackground\nwait 10\nforeground\nwait 1.05", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelSceneTest, BackKeyReturnsAtOnce) {
  LevelScene* s = openWith();
  // A key that is not the back key comes first, to show that the scene does not leave on just any
  // key; the pointer comparison proves it is still the same scene.
  run("key 4");
  EXPECT_EQ(levelScene(), s);
  run("key back");
  EXPECT_STREQ(sceneName(), "MainScreen");
  // The back key switches without a fade, unlike the back button on the screen. The old scene may
  // be gone by now, so s is not used after the switch.
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
}

TEST_F(LevelSceneTest, BackButtonFadesToTheMainScreen) {
  LevelScene* s = openWith();
  run("tap 50 720");
  // The outgoing scene is still alive while the fade runs, so its switch has to be read before the
  // wait below finishes the transition.
  EXPECT_FALSE(s->touchSwitch());
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_STREQ(sceneName(), "MainScreen");
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
  run("wait 1.05");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
}

TEST_F(LevelSceneTest, UpgradeButtonOpensTheShop) {
  LevelScene* s = openWith();
  run("tap 512 145");
  EXPECT_EQ(globleKitchen, 1);
  EXPECT_FALSE(s->touchSwitch());
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_STREQ(sceneName(), "KitchenUpgrade");
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
  // The fade takes one second: at 0.95 it must still be running and at 1.05 it must be over, with
  // the shop left as the current scene.
  run("wait 0.95");
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
  run("wait 0.1");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
  EXPECT_STREQ(sceneName(), "KitchenUpgrade");
}

TEST_F(LevelSceneTest, WalletShowsTheStoredCoins) {
  LevelScene* s = openWith("store int globleCoin 1234");
  // The stored coins must reach both the global count and the label, which is drawn above its
  // background.
  EXPECT_EQ(COINS, 1234);
  EXPECT_EQ(s->walletLabel->text(), "1234");
  EXPECT_EQ(s->walletLabel->localZOrder(), 10);
  EXPECT_TRUE(logged("Demo_4 : 1"));
}

class LevelSceneLayout : public LevelSceneTest, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(LevelSceneLayout, FurnitureAndPageFollowTheWindowScale) {
  const engine::Size window = GetParam();
  LevelScene* s = openWith("", window);
  // The arrow buttons take the mean of both scales for width and height alike, so they keep their
  // shape in a window of other proportions; the remaining furniture stretches with each axis.
  const float buttonScale = (scale.x + scale.y) / 2;
  // A node with the place, scale and drawing order it should have in the current window.
  struct Row {
    engine::Node* node;
    engine::Vec2 place;
    float sx, sy;
    int z;
  };
  const Row rows[] = {
      {s->screenBg, engine::Vec2(window.width / 2, window.height / 2), scale.x, scale.y, 0},
      {s->levelPanel, engine::Vec2(window.width / 2, 404 * scale.y), scale.x, scale.y, 0},
      {s->backButton, at(50, 720), buttonScale, buttonScale, 0},
      {s->nextPageButton, at(904, 145), buttonScale, buttonScale, 0},
      {s->prevPageButton, at(120, 145), buttonScale, buttonScale, 0},
      {s->upgradeButton, at(512, 145), scale.x, scale.y, 0},
      {s->walletBack, at(890, 720), scale.x, scale.y, 0},
      {s->walletLabel, at(910, 715), scale.x, scale.y, 10},
      {s->sparkle, s->sparkle->position(), scale.x, scale.y, 50},
  };
  for (const Row& r : rows) {
    // The trace names the node type, as the checks in this loop look the same for each row.
    SCOPED_TRACE(r.node->typeName());
    EXPECT_EQ(r.node->position(), r.place);
    EXPECT_EQ(r.node->scaleX(), r.sx);
    EXPECT_EQ(r.node->scaleY(), r.sy);
    EXPECT_EQ(r.node->localZOrder(), r.z);
  }
  // The button for going back is the mirrored picture of an arrow, so a lost flip would leave both
  // pointing the same way.
  EXPECT_TRUE(s->prevPageButton->isFlippedX());
  EXPECT_EQ(s->screenBg->opacity(), 100);
  expectPage(s, 0);
  // The buttons are found where they are drawn.
  run("tap 163 499");
  // The tap uses the same design coordinates for each window size. It selects the first level only
  // if touch areas follow the window scale together with the drawing.
  EXPECT_EQ(whichLevel, 0);
  EXPECT_FALSE(s->touchSwitch());
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelSceneLayout, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

}  // namespace
}  // namespace fryvale::testing
