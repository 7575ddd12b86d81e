// The title screen: sound switch, play button, back key, glints.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/headless/headless_audio.h"
#include "game/app/globals.h"
#include "game/menus/glint_positions.h"
#include "game/menus/main_screen.h"
#include "tests/menus/menu_test_support.h"

namespace fryvale::testing {
namespace {

class MainScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    start();
    run("launch");
    ASSERT_NE(mainScreen(), nullptr);
    effects();
  }
};

TEST_F(MainScreenTest, SoundSwitchSilencesWithoutATapAndTapsWhenTurnedOn) {
  MainScreen* s = mainScreen();
  run("tap 742 215");
  EXPECT_FALSE(MUSIC);
  EXPECT_EQ(s->soundButton->pictureName(), "music_off_button.png");
  EXPECT_EQ(audio().backgroundMusicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 0);
  EXPECT_TRUE(effects().empty());

  run("wait 0.5\ntap 742 215");
  EXPECT_TRUE(MUSIC);
  EXPECT_EQ(s->soundButton->pictureName(), "music_on_button.png");
  EXPECT_EQ(audio().backgroundMusicVolume(), 1);
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
}

TEST_F(MainScreenTest, SoundStaysOffOnTheLevelSelect) {
  run("tap 742 215\nwait 0.5\ntap 512 270\nwait 1.5");
  ASSERT_STREQ(sceneName(), "LevelScene");
  EXPECT_EQ(audio().backgroundMusicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 0);
  EXPECT_EQ(audio().currentMusic(), "2home_music.mp3");
}

TEST_F(MainScreenTest, PlayButtonFadesToTheLevelSelectAfterAShortDelay) {
  MainScreen* s = mainScreen();
  auto& d = engine::Director::instance();
  run("tap 512 270");
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_FALSE(s->touchSwitch());
  run("wait 0.25\ntap 512 270\ntap 742 215");
  // Further taps do nothing: no sound, the sound switch untouched.
  EXPECT_TRUE(effects().empty());
  EXPECT_TRUE(MUSIC);
  EXPECT_STREQ(sceneName(), "MainScreen");
  EXPECT_FALSE(d.isTransitioning());
  run("wait 0.1");
  EXPECT_STREQ(sceneName(), "LevelScene");
  EXPECT_TRUE(d.isTransitioning());
  run("tap 163 499");
  EXPECT_TRUE(effects().empty());
  run("wait 1");
  EXPECT_FALSE(d.isTransitioning());
  EXPECT_STREQ(sceneName(), "LevelScene");
}

TEST_F(MainScreenTest, PressShrinksTheButtonAndBringsItBack) {
  MainScreen* s = mainScreen();
  run("tap 742 215\nframes 12");
  EXPECT_EQ(s->soundButton->scaleX(), 0.9f);
  EXPECT_EQ(s->soundButton->scaleY(), 0.9f);
  run("frames 12");
  EXPECT_EQ(s->soundButton->scaleX(), 1.0f);
}

TEST_F(MainScreenTest, TouchElsewhereIsClaimedAndChangesNothing) {
  MainScreen* s = mainScreen();
  engine::Touch touch(0, {100, 100}, {100, 668});
  EXPECT_TRUE(s->onTouchBegan(&touch));
  EXPECT_EQ(s->touchPoint, engine::Vec2(100, 100));
  EXPECT_TRUE(s->touchSwitch());
  EXPECT_TRUE(MUSIC);
  EXPECT_TRUE(effects().empty());
}

TEST_F(MainScreenTest, BackKeyEndsTheApplication) {
  run("key 5");
  EXPECT_FALSE(engine::Director::instance().hasEnded());
  run("key back");
  EXPECT_TRUE(engine::Director::instance().hasEnded());
  EXPECT_EQ(runner->screen(), nullptr);
}

TEST_F(MainScreenTest, SetUpStartsTheMenuMusicAndLogs) {
  EXPECT_EQ(audio().currentMusic(), "2home_music.mp3");
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_TRUE(logged("Demo_3 : 1"));
  MainScreen* s = mainScreen();
  EXPECT_EQ(s->restaurant->localZOrder(), 3);
  EXPECT_EQ(s->background->position(), engine::Vec2(512, 384));
}

TEST_F(MainScreenTest, GlintsSitOnTheirPlacesWithTheirPictures) {
  MainScreen* s = mainScreen();
  for (int i = 0; i < MainScreen::kGlintCount; ++i) {
    ASSERT_NE(s->glints[i], nullptr);
    EXPECT_EQ(s->glints[i]->pictureName(), i < 35 ? "partical_1.png" : "partical_2.png") << i;
    EXPECT_EQ(s->glints[i]->position(), kGlintPositions[i]) << i;
    EXPECT_EQ(s->glints[i]->localZOrder(), 2);
  }
}

// Each glint falls for (r mod 4) + 4 seconds, r its own random draw.
using GlintTest = MenuTest;

TEST_F(GlintTest, EachGlintFallsForItsOwnPeriod) {
  start();
  run("rand 4 1 6 3\nlaunch");
  MainScreen* s = mainScreen();
  ASSERT_NE(s, nullptr);
  run("wait 4.05");
  EXPECT_LT(s->glints[0]->opacity(), 255);  // period 4: fading out
  EXPECT_EQ(s->glints[1]->opacity(), 255);  // period 5
  run("wait 1");
  EXPECT_LT(s->glints[1]->opacity(), 255);
  EXPECT_EQ(s->glints[2]->opacity(), 255);  // period 6
  run("wait 2");
  EXPECT_LT(s->glints[3]->opacity(), 255);  // period 7
}

}  // namespace
}  // namespace fryvale::testing
