// The end of a level: the clock's last tick, the result popup two seconds
// later with its numbers, the saves, and the three ways on.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "game/app/screen_making.h"
#include "tests/play/counter_run.h"
#include "tests/support/recording_store.h"

namespace fryvale::testing {
namespace {

int stored(const char* key) { return engine::Director::instance().store().getInt(key); }

struct ClockEndCase {
  int level;
  int lastTickSecond;  // 84 + 5 x level
};

class ClockEnd : public ::testing::TestWithParam<ClockEndCase> {};

TEST_P(ClockEnd, LastTickThenTheResultTwoSecondsLater) {
  const ClockEndCase c = GetParam();
  PlayRun run({1920, 1080});
  run.openLevel(c.level);
  PlayArea& p = run.play();
  run.run("frames " + std::to_string(c.lastTickSecond * 60 - 1) + "\n");
  EXPECT_EQ(p.timeLeft, 1);
  EXPECT_EQ(p.timeLabel->text(), "01");
  EXPECT_TRUE(p.touchSwitch());

  run.run("frames 1\n");
  EXPECT_EQ(p.timeLeft, 0);
  EXPECT_EQ(p.secondsLeft, 0);
  EXPECT_EQ(p.timeLabel->text(), "00");
  EXPECT_EQ(p.timeBar->percentage(), 0);
  EXPECT_EQ(p.timeArrow->positionX(), 336 * scaleX);
  EXPECT_FALSE(p.touchSwitch());
  EXPECT_FALSE(p.isScheduled(&PlayArea::Timer));
  EXPECT_TRUE(p.isScheduled(&PlayArea::LevelCompleted));

  run.run("frames 119\n");
  EXPECT_EQ(p.resultPanel, nullptr);
  EXPECT_EQ(p.timeLeft, 0) << "no tick after the last";
  run.run("frames 1\n");
  ASSERT_NE(p.resultPanel, nullptr);
  EXPECT_EQ(p.resultPanel->pictureName(), "level_complete_pop.png");
  EXPECT_EQ(p.resultPanel->position(), run.design(512, 414));
  EXPECT_EQ(p.resultShade->position(), run.design(512, 384));
  EXPECT_EQ(p.resultShade->localZOrder(), 1000);
  EXPECT_FALSE(p.backKeySwitch());
}

INSTANTIATE_TEST_SUITE_P(Levels, ClockEnd, ::testing::Values(ClockEndCase{0, 84}, ClockEndCase{3, 99}));

// Each tick takes a second and timeStep off, and slides the arrow left by
// 1.3 times timeStep, worked in double precision.
TEST(Clock, EveryTickMovesTheBarAndTheArrow) {
  PlayRun run({1920, 1080});
  run.openLevel(0);
  PlayArea& p = run.play();
  const float arrow = p.timeArrow->positionX();
  run.run("wait 5\n");
  EXPECT_EQ(p.timeLeft, 79);
  EXPECT_EQ(p.timeLabel->text(), "79");
  EXPECT_FLOAT_EQ(p.timePercent, 98.75f);
  EXPECT_FLOAT_EQ(p.timeBar->percentage(), 98.75f);
  EXPECT_EQ(p.timeArrow->positionX(),
            static_cast<float>(static_cast<double>(arrow) - static_cast<double>(scaleX) * (1.25 * 1.3)));
}

// One level-end's numbers, from what the level has collected by then.
struct ResultCase {
  const char* name;
  int levelCoins, tipCoins;
  int servedCustomers, lostCustomers;
  int litStars;  // stars on the coin bar when the level ends
  int savedStars, savedScore, coinsBefore;
  // expected
  int resultStars, shownCoins, shownTips, shownScore, starKey, scoreKey, coinsAfter;
};

class Result : public ::testing::TestWithParam<ResultCase> {};

TEST_P(Result, ShowsAndSavesTheLevel) {
  const ResultCase c = GetParam();
  PlayRun run;
  run.openLevel(0, "store int globleStar_0 " + std::to_string(c.savedStars) + "\nstore int globleLevelScore_0 " +
                       std::to_string(c.savedScore) + "\nstore int globleCoin " + std::to_string(c.coinsBefore) +
                       "\n");
  PlayArea& p = run.play();
  run.run("frames " + std::to_string(85 * 60) + "\n");
  p.levelCoins = c.levelCoins;
  p.tipCoins = c.tipCoins;
  p.levelScore = c.levelCoins + c.tipCoins;
  p.servedCustomers = c.servedCustomers;
  p.lostCustomers = c.lostCustomers;
  for (int k = 0; k < 3; ++k) p.starLit[k]->setScale(k < c.litStars ? scaleX : 0, k < c.litStars ? scaleY : 0);
  auto& director = engine::Director::instance();
  std::vector<std::string> ops;
  // One store owns a save at a time: the runner's lets go of it first.
  director.setStore(engine::SaveStore::openInMemory());
  director.setStore(std::make_unique<test_support::RecordingStore>(
      engine::SaveStore::open(run.runner().savePath(), kSaveIdentity), ops));
  run.runner().headlessAudio()->clearRequests();
  run.run("frames 60\n");
  ASSERT_NE(p.resultMenu, nullptr);

  EXPECT_EQ(p.resultStars, c.resultStars);
  EXPECT_EQ(p.resultCoinsLabel->text(), std::to_string(c.shownCoins));
  EXPECT_EQ(p.resultTipsLabel->text(), std::to_string(c.shownTips));
  EXPECT_EQ(p.resultServedLabel->text(), std::to_string(c.servedCustomers));
  EXPECT_EQ(p.resultLostLabel->text(), std::to_string(c.lostCustomers));
  EXPECT_EQ(p.resultScoreLabel->text(), std::to_string(c.shownScore));
  EXPECT_EQ(p.resultWalletLabel->text(), std::to_string(c.coinsAfter));
  EXPECT_EQ(stored("globleStar_0"), c.starKey);
  EXPECT_EQ(stored("globleLevelScore_0"), c.scoreKey);
  EXPECT_EQ(stored("globleCoin"), c.coinsAfter);
  EXPECT_EQ(COINS, c.coinsAfter);
  EXPECT_EQ(run.runner().headlessAudio()->requests().front().file, "cheer.mp3");
  EXPECT_EQ(run.runner().hostCalls().back(), "ApplovinFullScreenAds");

  // Mended: the result is committed by one flush after the balance, so it is
  // saved whole or not at all.
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops.back(), "flush");
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "flush"), 1);
  EXPECT_EQ(ops[ops.size() - 2], "globleCoin=" + std::to_string(c.coinsAfter));
  // And it is on disk: a second connection reads it.
  auto reader = engine::SaveStore::open(run.runner().savePath(), kSaveIdentity);
  EXPECT_EQ(reader->getInt("globleCoin"), c.coinsAfter);
  EXPECT_EQ(reader->getInt("globleLevelScore_0"), c.scoreKey);
  EXPECT_EQ(reader->getInt("globleStar_0"), c.starKey);

  // Result stars pop at 0.8, 1.2 and 1.6 s, the numbers from 2 s, the buttons by 5.3 s.
  run.run("wait 5.4\n");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.resultStar[k]->scaleX(), k < c.resultStars ? scaleX : 0) << k;
  EXPECT_EQ(p.resultStarBack[1]->pictureName(), "middle_star_back.png");
  EXPECT_EQ(p.resultStar[0]->pictureName(), "small_star_up.png");
  for (engine::Node* n : {static_cast<engine::Node*>(p.resultCoinsLabel), static_cast<engine::Node*>(p.resultScoreLabel)}) {
    EXPECT_EQ(n->scaleX(), scaleX);
  }
  for (engine::Node* n : {static_cast<engine::Node*>(p.resultWalletLabel), static_cast<engine::Node*>(p.resultHomeButton),
                          static_cast<engine::Node*>(p.resultNextButton)}) {
    EXPECT_EQ(n->scaleX(), scaleXY);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Result,
    ::testing::Values(
        // Level 0 at 120 with two stars lit: 2 stars and 120 saved over less.
        ResultCase{"FirstTwoStars", 90, 30, 5, 2, 2, 0, 0, 40, 2, 90, 30, 120, 2, 120, 160},
        ResultCase{"ThreeStars", 120, 40, 7, 0, 3, 1, 100, 0, 3, 120, 40, 160, 3, 160, 160},
        // Above the target with no star lit on the bar still gives one star.
        ResultCase{"OneStarByScore", 101, 0, 4, 3, 0, 0, 0, 0, 1, 101, 0, 101, 1, 101, 101},
        ResultCase{"NoStar", 60, 10, 3, 4, 0, 0, 0, 25, 0, 60, 10, 70, 0, 70, 95},
        // A lower replay leaves the bests but still adds to the balance.
        ResultCase{"LowerReplay", 80, 20, 5, 1, 0, 3, 150, 500, 0, 80, 20, 100, 3, 150, 600},
        // Penalties below zero: nothing shown, nothing saved, nothing added.
        ResultCase{"BelowZero", 0, 0, 0, 6, 0, 0, 0, 70, 0, 0, 0, 0, 0, 0, 70},
        // A balance at the top of the int range stays there; one below it
        // fills up to it.
        ResultCase{"BalanceAtTheTop", 90, 30, 5, 2, 2, 0, 0, 2147483647, 2, 90, 30, 120, 2, 120, 2147483647},
        ResultCase{"BalanceNearTheTop", 90, 30, 5, 2, 2, 0, 0, 2147483600, 2, 90, 30, 120, 2, 120, 2147483647},
        ResultCase{"BalanceAtTheBottom", 90, 30, 5, 2, 2, 0, 0, -2147483648, 2, 90, 30, 120, 2, 120, -2147483528}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Result, ScoreBelowZeroCountsAsNothing) {
  PlayRun run;
  run.openLevel(0, "store int globleCoin 70\n");
  PlayArea& p = run.play();
  p.levelCoins = 3;
  p.tipCoins = 0;
  p.levelScore = -7;  // penalties after the last payout
  p.LevelCompleted(0);
  EXPECT_EQ(p.levelScore, 0);
  EXPECT_EQ(p.levelCoins, 0);
  EXPECT_EQ(p.tipCoins, 0);
  EXPECT_EQ(p.resultCoinsLabel->text(), "0");
  EXPECT_EQ(stored("globleLevelScore_0"), 0);
  EXPECT_EQ(stored("globleCoin"), 70);
}

// The dump shows the popup's nodes once they exist.
TEST(Result, PopupNodesAppearInTheDump) {
  PlayRun run;
  run.openLevel(0);
  PlayArea& p = run.play();
  EXPECT_NE(run.runner().dump({"resultShade"}).find("\"resultShade\":null"), std::string::npos);
  p.LevelCompleted(0);
  const std::string json = run.runner().dump({"resultShade", "resultNextButton", "resultStar"});
  EXPECT_NE(json.find("\"picture\":\"bg_popup.png\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"callback\":\"goNext\""), std::string::npos) << json;
  EXPECT_NE(json.find("small_star_up.png"), std::string::npos) << json;
}

TEST(ResultButtons, HomeGoesToTheLevelSelectAndRemembersTheLevel) {
  PlayRun run;
  run.openLevel(4);
  PlayArea& p = run.play();
  p.LevelCompleted(0);
  ASSERT_EQ(p.resultHomeButton->callbackName(), "goHome");
  run.runner().headlessAudio()->clearRequests();
  p.resultHomeButton->activate();
  EXPECT_FALSE(p.touchSwitch());
  EXPECT_EQ(p.resultRestartButton->scaleX(), 0);
  EXPECT_EQ(stored("currentLevel"), 4);
  EXPECT_EQ(run.runner().headlessAudio()->takeEffects(), std::vector<std::string>{"Button Tap.wav"});
  run.run("wait 1.1\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), "LevelScene");
}

TEST(ResultButtons, RestartPlaysTheSameLevelAgain) {
  PlayRun run;
  run.openLevel(6);
  PlayArea* first = &run.play();
  first->LevelCompleted(0);
  ASSERT_EQ(first->resultRestartButton->callbackName(), "Restart");
  first->resultRestartButton->activate();
  run.run("wait 1.1\n");
  ASSERT_NE(&run.play(), first);
  EXPECT_EQ(whichLevel, 6);
  EXPECT_EQ(stored("currentLevel"), 6);
}

struct NextCase {
  const char* name;
  int level;
  int savedScore;
  const char* scene;
  int whichLevelAfter;  // the level select takes it from currentLevel
  int currentLevelAfter;
};

class NextButton : public ::testing::TestWithParam<NextCase> {};

// On only above the target, else the same level again; the last level only
// goes back to the level select and saves nothing.
TEST_P(NextButton, GoesOnAboveTheTarget) {
  const NextCase c = GetParam();
  PlayRun run;
  run.openLevel(c.level, "store int currentLevel 7\nstore int globleLevelScore_" + std::to_string(c.level) + " " +
                             std::to_string(c.savedScore) + "\n");
  PlayArea* p = &run.play();
  p->LevelCompleted(0);
  ASSERT_EQ(p->resultNextButton->callbackName(), "goNext");
  run.runner().headlessAudio()->clearRequests();
  p->resultNextButton->activate();
  EXPECT_EQ(run.runner().headlessAudio()->takeEffects().front(), "Button Tap.wav");
  run.run("wait 1.1\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), c.scene);
  EXPECT_EQ(whichLevel, c.whichLevelAfter);
  EXPECT_EQ(stored("currentLevel"), c.currentLevelAfter);
  if (std::string(c.scene) == "PlayArea") {
    EXPECT_NE(&run.play(), p);
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, NextButton,
                         ::testing::Values(NextCase{"AboveTarget", 0, 101, "LevelScene", 1, 1},
                                           NextCase{"AtTarget", 0, 100, "PlayArea", 0, 0},
                                           NextCase{"AboveTargetLevel12", 12, 221, "LevelScene", 13, 13},
                                           NextCase{"BelowTargetLevel12", 12, 150, "PlayArea", 12, 12},
                                           NextCase{"LastLevel", 999, 50000, "LevelScene", 7, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WholeLevelCase {
  int level;
  bool upgraded;
};

class WholeLevel : public ::testing::TestWithParam<WholeLevelCase> {};

// No touch at all: customers come, order, run out of patience and leave for
// the whole clock, and the level ends with its popup and its saves.
TEST_P(WholeLevel, RunsToTheResultWithoutTouches) {
  const WholeLevelCase c = GetParam();
  PlayRun run;
  run.openLevel(c.level, c.upgraded ? fullyUpgradedStore() : "");
  PlayArea& p = run.play();
  const int end = 80 + 5 * c.level + 4 + 2;
  run.run("frames " + std::to_string(end * 60 - 1) + "\n");
  EXPECT_EQ(p.resultPanel, nullptr);
  run.run("frames 1\n");
  ASSERT_NE(p.resultPanel, nullptr);
  EXPECT_GE(p.lostCustomers, 4);
  EXPECT_EQ(p.servedCustomers, 0);
  EXPECT_EQ(p.levelScore, 0);
  EXPECT_EQ(p.resultStars, 0);
  EXPECT_EQ(p.resultLostLabel->text(), std::to_string(p.lostCustomers));
  EXPECT_EQ(stored("globleCoin"), 0);
  EXPECT_EQ(stored(("globleLevelScore_" + std::to_string(c.level)).c_str()), 0);
  EXPECT_EQ(run.runner().hostCalls().back(), "ApplovinFullScreenAds");
  run.run("wait 6\n");
  EXPECT_STREQ(run.runner().screen()->screenName(), "PlayArea") << "the popup waits for a button";
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevel,
                         ::testing::Values(WholeLevelCase{0, false}, WholeLevelCase{20, true}));

// Mended elsewhere before: a screen whose set-up fails leaves its scene empty.
class FailingScreen : public engine::Layer {
 public:
  static FailingScreen* create() { return createScreen(new FailingScreen()); }
  bool init() override { return false; }
};

TEST(SceneFunction, AFailedSetUpGivesTheEmptyScene) {
  PlayRun run;
  run.run("launch\n");
  engine::Scene* scene = sceneWithScreen<FailingScreen>();
  EXPECT_TRUE(scene->children().empty());
  EXPECT_EQ(scene->screen(), nullptr);
}

}  // namespace
}  // namespace fryvale::testing
