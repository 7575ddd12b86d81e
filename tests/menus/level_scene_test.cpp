// The level select: pages, unlocking, stars, paging, choosing a level, the ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/particle_emitter.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/menus/level_scene.h"
#include "tests/menus/menu_test_support.h"

namespace fryvale::testing {
namespace {

class LevelSceneTest : public MenuTest {
 protected:
  // Launches, then opens the level select on a save prepared by storeLines.
  LevelScene* openWith(const std::string& storeLines = "") {
    start();
    run("launch\n" + storeLines + "\nopen LevelScene");
    LevelScene* s = levelScene();
    EXPECT_NE(s, nullptr);
    effects();
    return s;
  }

  // Only the ten levels of the page are out, each on its slot at full width.
  static void expectPage(const LevelScene* s, int first) {
    ASSERT_EQ(s->pageStart, first);
    for (int i = 0; i < LevelScene::kLevels; ++i) {
      const engine::Sprite* b = s->levelButton[i];
      if (i >= first && i < first + 10) {
        int c = i - first;
        engine::Vec2 at = designPoint(163.0f + 175.0f * static_cast<float>(c % 5), c < 5 ? 499.0f : 309.0f);
        EXPECT_EQ(b->scaleX(), scaleX) << i;
        EXPECT_EQ(b->position(), at) << i;
      } else {
        ASSERT_EQ(b->scaleX(), 0) << i;
        ASSERT_EQ(b->position(), kParkingPoint) << i;
      }
      EXPECT_EQ(b->scaleY(), scaleY) << i;
    }
  }
};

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
  EXPECT_EQ(whichLevel, std::clamp(c.currentLevel, 0, 999));
  EXPECT_TRUE(logged("current level = " + std::to_string(c.pageStart)));
}

INSTANTIATE_TEST_SUITE_P(Pages, LevelPageTest,
                         ::testing::Values(PageCase{0, 0, 100, 255}, PageCase{37, 30, 255, 255},
                                           PageCase{995, 990, 255, 100},
                                           // A damaged save: clamped into range.
                                           PageCase{-4, 0, 100, 255}, PageCase{1000, 990, 255, 100},
                                           PageCase{2147483647, 990, 255, 100}));

TEST_F(LevelSceneTest, OutOfRangeCurrentLevelIsLogged) {
  openWith("store int currentLevel 1234");
  EXPECT_TRUE(logged("currentLevel 1234 is out of range; showing level 1000"));
}

TEST_F(LevelSceneTest, FirstRunShowsOnlyLevelOnePlayableAndNoStars) {
  LevelScene* s = openWith();
  EXPECT_EQ(s->levelButton[0]->opacity(), 255);
  for (int i = 1; i < LevelScene::kLevels; ++i) ASSERT_EQ(s->levelButton[i]->opacity(), 150) << i;
  for (int i = 0; i < LevelScene::kLevels; ++i) {
    for (int k = 0; k < 3; ++k) ASSERT_FALSE(s->levelStar[i][k]->isVisible());
  }
  EXPECT_EQ(s->levelNumber[0]->text(), "1");
  EXPECT_EQ(s->levelNumber[999]->text(), "1000");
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
    EXPECT_EQ(s->levelButton[c.level + 1]->opacity(), 150);
  }
}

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
  EXPECT_EQ(globleStar[3], c.stored);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s->levelStar[3][k]->isVisible(), k < c.lit) << k;
    EXPECT_TRUE(s->levelStarBack[3][k]->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, StarTest,
                         ::testing::Values(StarCase{0, 0}, StarCase{1, 1}, StarCase{2, 2}, StarCase{3, 3},
                                           StarCase{4, 3}, StarCase{-1, 0}));

TEST_F(LevelSceneTest, StarsSitOnTheButtonMiddleOneHigher) {
  LevelScene* s = openWith();
  EXPECT_EQ(s->levelStar[0][0]->position(), engine::Vec2(38, 100));
  EXPECT_EQ(s->levelStar[0][1]->position(), engine::Vec2(83, 122));
  EXPECT_EQ(s->levelStar[0][2]->position(), engine::Vec2(128, 100));
  EXPECT_EQ(s->levelStar[0][0]->scaleX(), 0.9f);
  EXPECT_EQ(s->levelStar[0][1]->scaleX(), 1.0f);
  EXPECT_EQ(s->levelStar[0][1]->parent(), s->levelButton[0]);
}

TEST_F(LevelSceneTest, PagingBackDimsThePreviousButton) {
  LevelScene* s = openWith("store int currentLevel 15");
  expectPage(s, 10);
  run("tap 120 145");
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  expectPage(s, 0);
  EXPECT_EQ(s->prevPageButton->opacity(), 100);
  EXPECT_EQ(s->nextPageButton->opacity(), 255);
  run("wait 0.5\ntap 120 145");
  // A dimmed page button does nothing, not even a tap sound.
  EXPECT_TRUE(effects().empty());
  expectPage(s, 0);
}

TEST_F(LevelSceneTest, PagingForwardToTheLastPageDimsTheNextButton) {
  LevelScene* s = openWith("store int currentLevel 985");
  run("tap 904 145");
  expectPage(s, 990);
  EXPECT_EQ(s->nextPageButton->opacity(), 100);
  EXPECT_EQ(s->prevPageButton->opacity(), 255);
  effects();
  run("wait 0.5\ntap 904 145");
  EXPECT_TRUE(effects().empty());
  expectPage(s, 990);
  run("tap 120 145");
  expectPage(s, 980);
  EXPECT_EQ(s->nextPageButton->opacity(), 255);
}

TEST_F(LevelSceneTest, PageButtonsWaitForTheirPressToEnd) {
  LevelScene* s = openWith("store int currentLevel 500");
  run("tap 904 145\nframes 6\ntap 904 145\ntap 120 145");
  expectPage(s, 510);
  run("wait 0.4\ntap 904 145");
  expectPage(s, 520);
}

TEST_F(LevelSceneTest, ChoosingALevelStartsThePlayAreaAboutASecondLater) {
  LevelScene* s = openWith("store int globleLevelScore_0 500");
  auto& d = engine::Director::instance();
  run("tap 163 499");
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_EQ(whichLevel, 0);
  EXPECT_FALSE(s->touchSwitch());
  // Without the particle file the sparkle has nothing to show.
  EXPECT_EQ(s->sparkle->isActive(), s->sparkle->loaded());
  EXPECT_EQ(s->sparkle->position(), s->levelButton[0]->position());
  // Another level, the back button, the page button: all ignored now.
  run("wait 0.3\ntap 338 499\ntap 50 720\ntap 904 145");
  EXPECT_EQ(whichLevel, 0);
  EXPECT_TRUE(effects().empty());
  EXPECT_EQ(s->pageStart, 0);
  run("wait 0.6");
  EXPECT_STREQ(sceneName(), "LevelScene");
  EXPECT_FALSE(d.isTransitioning());
  run("wait 0.15");
  EXPECT_STREQ(sceneName(), "PlayArea");
  EXPECT_TRUE(d.isTransitioning());
}

TEST_F(LevelSceneTest, ChoosingTheSecondLevelSetsWhichLevel) {
  LevelScene* s = openWith("store int globleLevelScore_0 81");
  run("tap 338 499");
  EXPECT_EQ(whichLevel, 1);
  EXPECT_FALSE(s->touchSwitch());
}

TEST_F(LevelSceneTest, LockedLevelDoesNothing) {
  LevelScene* s = openWith("store int currentLevel 20");
  run("tap 163 499\ntap 338 309");
  EXPECT_EQ(whichLevel, 20);
  EXPECT_TRUE(s->touchSwitch());
  EXPECT_TRUE(effects().empty());
  EXPECT_FALSE(s->sparkle->isActive());
}

TEST_F(LevelSceneTest, AsksForAnAdTwoSecondsAfterItIsBuilt) {
  openWith();
  run("wait 1.95");
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), 0);
  run("wait 0.1");
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), 1);
  EXPECT_TRUE(logged("isHave == 1"));
  run("wait 5");
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), 1);
}

TEST_F(LevelSceneTest, AdWaitsWhileTheAppIsInTheBackground) {
  LevelScene* s = openWith();
  run("wait 1\nbackground\nwait 10");
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), 0);
  EXPECT_EQ(s->upgradeButton->scaleX(), scaleX);
  run("foreground\nwait 0.95");
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), 0);
  run("wait 0.1");
  EXPECT_EQ(hostCalls("AdmobFullScreenAds"), 1);
}

TEST_F(LevelSceneTest, BackKeyReturnsAtOnce) {
  LevelScene* s = openWith();
  run("key 4");
  EXPECT_EQ(levelScene(), s);
  run("key back");
  EXPECT_STREQ(sceneName(), "MainScreen");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
}

TEST_F(LevelSceneTest, BackButtonFadesToTheMainScreen) {
  LevelScene* s = openWith();
  run("tap 50 720");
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
  run("wait 0.95");
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
  run("wait 0.1");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
  EXPECT_STREQ(sceneName(), "KitchenUpgrade");
}

TEST_F(LevelSceneTest, WalletShowsTheStoredCoins) {
  LevelScene* s = openWith("store int globleCoin 1234");
  EXPECT_EQ(COINS, 1234);
  EXPECT_EQ(s->walletLabel->text(), "1234");
  EXPECT_EQ(s->walletLabel->localZOrder(), 10);
  EXPECT_TRUE(logged("Demo_4 : 1"));
}

TEST_F(LevelSceneTest, LayoutFollowsTheScale) {
  start(engine::Size(2048, 1536));
  run("launch\nopen LevelScene");
  LevelScene* s = levelScene();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->backButton->position(), engine::Vec2(100, 1440));
  EXPECT_EQ(s->backButton->scaleX(), 2);
  EXPECT_TRUE(s->prevPageButton->isFlippedX());
  EXPECT_EQ(s->levelPanel->position(), engine::Vec2(1024, 808));
  EXPECT_EQ(s->screenBg->opacity(), 100);
  expectPage(s, 0);
  run("tap 163 499");
  EXPECT_EQ(whichLevel, 0);
  EXPECT_FALSE(s->touchSwitch());
}

}  // namespace
}  // namespace fryvale::testing
