// The title screen: sound switch, play button, back key, glints.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/headless/headless_audio.h"
#include "game/app/globals.h"
#include "game/menus/main_screen.h"
#include "tests/menus/menu_test_support.h"
#include "tests/support/window_scale.h"

namespace fryvale::testing {
namespace {

// Launches the game at the default 1024 x 768 window, where the scale is 1, so the tap coordinates
// in these tests equal the design points that the layout tests expect.
class MainScreenTest : public MenuTest {
 protected:
  void SetUp() override {
    start();
    run("launch");
    ASSERT_NE(mainScreen(), nullptr);
    // Reading the effects also empties the list, so whatever the launch played is dropped here and
    // each test sees just the sounds it causes itself.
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

  // The pause lets the first press finish: it takes 12 frames down and 12 back, about 0.4 s at 60
  // frames a second.
  run("wait 0.5\ntap 742 215");
  EXPECT_TRUE(MUSIC);
  EXPECT_EQ(s->soundButton->pictureName(), "music_on_button.png");
  EXPECT_EQ(audio().backgroundMusicVolume(), 1);
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
}

TEST_F(MainScreenTest, SoundStaysOffOnTheLevelSelect) {
  // The last wait outlasts both the short delay after the play button and the fade, so the checks
  // below see the level select at rest.
  run("tap 742 215\nwait 0.5\ntap 512 270\nwait 1.5");
  ASSERT_STREQ(sceneName(), "LevelScene");
  EXPECT_EQ(audio().backgroundMusicVolume(), 0);
  EXPECT_EQ(audio().effectsVolume(), 0);
  // The track stays current while silent, because the switch works on the volumes and not on which
  // music is loaded.
  EXPECT_EQ(audio().currentMusic(), "2home_music.mp3");
}

TEST_F(MainScreenTest, PlayButtonFadesToTheLevelSelectAfterAShortDelay) {
  MainScreen* s = mainScreen();
  auto& d = engine::Director::instance();
  run("tap 512 270");
  EXPECT_EQ(effects(), std::vector<std::string>{"Button Tap.wav"});
  EXPECT_FALSE(s->touchSwitch());
  // Together with the 0.1 s wait below this brackets the delay: the scene has not changed 0.25 s
  // after the tap and has changed by 0.35 s.
  run("wait 0.25\ntap 512 270\ntap 742 215");
  // Further taps do nothing: no sound, the sound switch untouched.
  EXPECT_TRUE(effects().empty());
  EXPECT_TRUE(MUSIC);
  EXPECT_STREQ(sceneName(), "MainScreen");
  EXPECT_FALSE(d.isTransitioning());
  run("wait 0.1");
  // The level select becomes the current scene as soon as the fade begins, so its name shows while
  // the transition still runs.
  EXPECT_STREQ(sceneName(), "LevelScene");
  EXPECT_TRUE(d.isTransitioning());
  // A tap during the fade must not reach anything on the incoming scene that would play a sound.
  run("tap 163 499");
  EXPECT_TRUE(effects().empty());
  run("wait 1");
  EXPECT_FALSE(d.isTransitioning());
  EXPECT_STREQ(sceneName(), "LevelScene");
}

TEST_F(MainScreenTest, TouchElsewhereIsClaimedAndChangesNothing) {
  MainScreen* s = mainScreen();
  // Both points are the same spot, with y counted from opposite edges of the 768 high window: 768
  // - 100 = 668.
  engine::Touch touch(0, {100, 100}, {100, 668});
  // The handler is called directly, since a scripted tap would not give back its return value. The
  // touch point is stored even though no button was hit.
  EXPECT_TRUE(s->onTouchBegan(&touch));
  EXPECT_EQ(s->touchPoint, engine::Vec2(100, 100));
  EXPECT_TRUE(s->touchSwitch());
  EXPECT_TRUE(MUSIC);
  EXPECT_TRUE(effects().empty());
}

TEST_F(MainScreenTest, BackKeyEndsTheApplication) {
  // An ordinary key comes first, to show that the ending depends on the back key and not on just
  // any key press.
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

// Each glint falls for (r mod 4) + 4 seconds, r its own random draw.
using GlintTest = MenuTest;

// Uses the plain fixture because the random draws have to be queued before the launch that creates
// the glints; MainScreenTest would already have launched.
TEST_F(GlintTest, EachGlintFallsForItsOwnPeriod) {
  start();
  // The draws give the periods 4 mod 4 + 4 = 4, 1 + 4 = 5, 6 mod 4 + 4 = 6 and 3 + 4 = 7 seconds
  // for glints 0 to 3.
  run("rand 4 1 6 3\nlaunch");
  MainScreen* s = mainScreen();
  ASSERT_NE(s, nullptr);
  // The waits add up to 4.05, 5.05 and 7.05 s, each just past the end of one fall. A glint has to
  // be caught there, as it is back at its place soon afterwards.
  run("wait 4.05");
  EXPECT_LT(s->glints[0]->opacity(), 255);  // period 4: fading out
  EXPECT_EQ(s->glints[1]->opacity(), 255);  // period 5
  run("wait 1");
  EXPECT_LT(s->glints[1]->opacity(), 255);
  EXPECT_EQ(s->glints[2]->opacity(), 255);  // period 6
  run("wait 2");
  EXPECT_LT(s->glints[3]->opacity(), 255);  // period 7
}

// The title screen's own copy of the glint places, in design points.
constexpr engine::Vec2 kGlints[50] = {
    {235.41f, 717.42f}, {180.61f, 711.42f}, {174.13f, 662.94f}, {199.42f, 647.54f}, {238, 657.59f},
    {291.83f, 719.36f}, {344.36f, 714.5f},  {284.05f, 668.94f}, {316.47f, 649.48f}, {343.39f, 676.56f},
    {398.83f, 706.88f}, {441.64f, 718.88f}, {459.79f, 681.91f}, {439.04f, 651.59f}, {411.16f, 657.1f},
    {508.11f, 720.01f}, {559.02f, 722.93f}, {537.62f, 683.04f}, {511.03f, 650.46f}, {563.88f, 654.02f},
    {617.38f, 728.44f}, {613.49f, 701.04f}, {628.41f, 684.02f}, {615.44f, 666.99f}, {626.79f, 648.03f},
    {679.32f, 720.5f},  {733.14f, 713.53f}, {707.85f, 688.56f}, {680.94f, 662.45f}, {727.63f, 663.59f},
    {794.1f, 720.98f},  {834.63f, 714.5f},  {790.21f, 691.48f}, {833.66f, 678.02f}, {817.45f, 653.05f},
    {382.3f, 600.68f},  {364.14f, 572.15f}, {401.75f, 564.21f}, {448.77f, 597.6f},  {468.23f, 541.18f},
    {487.68f, 592.58f}, {535.02f, 595.66f}, {569.39f, 566.15f}, {537.94f, 547.67f}, {620.3f, 600.68f},
    {623.87f, 572.15f}, {659.86f, 600.68f}, {661.16f, 545.24f}, {555.45f, 567.61f}, {363.17f, 570.69f},
};

// The layout at the design window and at a wide and a tall one.
class MainScreenLayout : public MenuTest, public ::testing::WithParamInterface<engine::Size> {
 protected:
  void SetUp() override {
    start(GetParam());
    run("launch");
    ASSERT_NE(mainScreen(), nullptr);
  }
  // The parameter is set before the fixture is constructed, so a member initialiser may already
  // read it.
  test_support::WindowScale scale = test_support::scaleOf(GetParam());
  engine::Vec2 at(float x, float y) const { return test_support::scaled(scale, x, y); }
};

TEST_P(MainScreenLayout, SpritesAtTheirPlacesDepthsAndScales) {
  MainScreen* s = mainScreen();
  struct Row {
    engine::Sprite* sprite;
    engine::Vec2 place;
    int z;
  };
  // The background is centred on the window itself. In a tall window a scaled design point would
  // miss the centre: at 1080 x 1920 x is scaled by 1.40625, and 512 becomes 720 instead of 540.
  const Row rows[] = {
      {s->background, engine::Vec2(GetParam().width / 2, GetParam().height / 2), 0},
      {s->titleLogo, at(512, 625), 0},
      {s->restaurant, at(512, 465), 3},
      {s->playButton, at(512, 270), 0},
      {s->soundButton, at(742, 215), 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.sprite->pictureName());
    EXPECT_EQ(r.sprite->position(), r.place);
    EXPECT_EQ(r.sprite->localZOrder(), r.z);
    EXPECT_EQ(r.sprite->scaleX(), scale.x);
    EXPECT_EQ(r.sprite->scaleY(), scale.y);
  }
}

TEST_P(MainScreenLayout, GlintsSitOnTheirPlacesWithTheirPictures) {
  MainScreen* s = mainScreen();
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    // Stops the test before a missing glint is dereferenced in the lines below.
    ASSERT_NE(s->glints[i], nullptr);
    // The first seven rows of kGlints, indices 0 to 34, use one picture and the last three rows
    // the other.
    EXPECT_EQ(s->glints[i]->pictureName(), i < 35 ? "partical_1.png" : "partical_2.png");
    EXPECT_EQ(s->glints[i]->position(), at(kGlints[i].x, kGlints[i].y));
    // Depth 2 puts the glints above the background at 0 and below the restaurant at 3.
    EXPECT_EQ(s->glints[i]->localZOrder(), 2);
    EXPECT_EQ(s->glints[i]->scaleX(), scale.x);
    EXPECT_EQ(s->glints[i]->scaleY(), scale.y);
  }
}

// A glint falls 150 design points, scaled, then jumps back up.
TEST_P(MainScreenLayout, GlintsFallByTheWindowScale) {
  // Replaces the runner that SetUp launched, because its glints have already made their random
  // draws.
  start(GetParam());
  run("rand 0 1\nlaunch");
  MainScreen* s = mainScreen();
  ASSERT_NE(s, nullptr);
  // Period 4 for glint 0, 5 for glint 1: both have fallen all the way after 4 s.
  run("wait 4");
  EXPECT_NEAR(s->glints[0]->positionY(), scale.y * (717.42f - 150), 0.01);
  // Glint 1 has 4 of its 5 seconds behind it, so it has dropped 150 * 4 / 5 = 120 points, from
  // 711.42 to 591.42 at scale 1.
  EXPECT_NEAR(s->glints[1]->positionY(), scale.y * (711.42f - 150 * 4.0f / 5), 0.01);
  run("wait 0.2");
  EXPECT_EQ(s->glints[0]->position(), at(kGlints[0].x, kGlints[0].y));
}

// The press shrinks a button to 0.9 of its scale and brings it back.
TEST_P(MainScreenLayout, PressFollowsTheWindowScale) {
  MainScreen* s = mainScreen();
  // The tap is written in design points for every window, although the button itself sits at the
  // scaled place. After 12 frames the press is at its smallest.
  run("tap 742 215\nframes 12");
  EXPECT_FLOAT_EQ(s->soundButton->scaleX(), 0.9f * scale.x);
  EXPECT_FLOAT_EQ(s->soundButton->scaleY(), 0.9f * scale.y);
  run("frames 12");
  // Compared exactly, unlike the shrunken size above: the action has to end on the original scale,
  // or repeated presses could make the button drift.
  EXPECT_EQ(s->soundButton->scaleX(), scale.x);
  EXPECT_EQ(s->soundButton->scaleY(), scale.y);
}

INSTANTIATE_TEST_SUITE_P(Windows, MainScreenLayout, ::testing::ValuesIn(test_support::layoutWindowSizes()),
                         [](const auto& info) { return test_support::windowName(info.param); });

}  // namespace
}  // namespace fryvale::testing
