// The one door between screens: each way in shows the screen it names, at
// once for a cut and through a fade otherwise; fryvale-sim's names open the
// same screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/scene.h"
#include "game/app/screen_door.h"
#include "tests/menus/menu_test_support.h"

namespace fryvale::testing {
namespace {

// Pairs a way in with the name that sceneName() must report once it has been used.
struct Door {
  const char* screen;
  void (*show)(float fade);
};

// The order of the rows counts: the last test compares these names with screenNames() element by
// element.
constexpr Door kDoors[] = {
    {"MainScreen", showMainScreen},
    {"LevelScene", showLevelSelect},
    {"PlayArea", showPlayArea},
    {"KitchenUpgrade", showKitchenUpgrade},
};

constexpr int kFramesPerSecond = 60;

class ScreenDoorTest : public MenuTest {
 protected:
  // A script that fails here is a fatal failure in SetUp, so gtest skips the test body.
  void SetUp() override {
    start();
    run("launch\nwait 1\n");
  }
};

TEST_F(ScreenDoorTest, EachWayInShowsItsScreenAtOnceOnACut) {
  auto& d = engine::Director::instance();
  // No frame runs between two doors, so each cut has to be complete when the call returns.
  for (const Door& door : kDoors) {
    door.show(kCut);
    EXPECT_FALSE(d.isTransitioning()) << door.screen;
    EXPECT_STREQ(sceneName(), door.screen);
  }
}

TEST_F(ScreenDoorTest, EachWayInFadesForTheSecondsGiven) {
  auto& d = engine::Director::instance();
  for (const Door& door : kDoors) {
    door.show(1.0f);
    EXPECT_TRUE(d.isTransitioning()) << door.screen;
    EXPECT_STREQ(sceneName(), door.screen) << "the incoming screen runs during the fade";
    // One second is 60 frames. After 58 the fade must still be running, and 3 more make 61, just
    // past its end, which also leaves no transition open when the next door is tried.
    run("frames " + std::to_string(kFramesPerSecond - 2) + "\n");
    EXPECT_TRUE(d.isTransitioning()) << door.screen << " fades for the whole second";
    run("frames 3\n");
    EXPECT_FALSE(d.isTransitioning()) << door.screen;
  }
}

TEST_F(ScreenDoorTest, TheNamesMakeTheSameScreensAndNothingElse) {
  std::vector<std::string> expected;
  for (const Door& door : kDoors) expected.emplace_back(door.screen);
  EXPECT_EQ(screenNames(), expected);
  for (const Door& door : kDoors) {
    run(std::string("open ") + door.screen + "\n");
    EXPECT_STREQ(sceneName(), door.screen);
  }
  // Near misses show that the lookup is exact: an empty name, the wrong case, the name used by the
  // show function instead of the screen's, and a trailing space.
  for (const char* unknown : {"", "levelscene", "LevelSelect", "MainScreen "}) {
    EXPECT_EQ(makeScreenScene(unknown), nullptr) << "'" << unknown << "'";
  }
}

}  // namespace
}  // namespace fryvale::testing
