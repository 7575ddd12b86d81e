// Start-up: scale, first-run defaults, second launches, MUSIC, background.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/save_store.h"
#include "game/app/first_run.h"
#include "game/app/globals.h"
#include "game/app/save_keys.h"
#include "game/menus/main_screen.h"
#include "tests/menus/menu_test_support.h"

namespace fryvale::testing {
namespace {

// Copies the running game's store into a map. The copy stays valid when start() replaces the
// runner, so a test can compare the save before and after a second launch.
std::map<std::string, engine::SaveStore::Entry> storeByKey() {
  std::map<std::string, engine::SaveStore::Entry> m;
  for (auto& e : engine::Director::instance().store().entries()) m[e.key] = e;
  return m;
}

// The first-run defaults after the level keys, in the order they are
// written: the test's own copy, so that a changed default in the game shows.
struct Default {
  const char* key;
  // Selects the expected entry type. Flags are compared through the same integer value, as 0 or 1.
  bool isBool;
  int value;
};
constexpr Default kDefaults[] = {
    {"currentLevel", false, 0},        {"globleSoda", false, 1},         {"globleSodaMachine", false, 1},
    {"globleChips", false, 1},         {"globleChipsMachine", false, 1}, {"globleChipsUpgrade", false, 1},
    {"globleFlagChips", true, 0},      {"globleBurger", false, 1},       {"globleBurgerUpgrade", false, 1},
    {"globleBurgerLock", false, 1},    {"globleHotdog", false, 1},       {"globleHotdogUpgrade", false, 1},
    {"globleHotdogLock", false, 0},    {"globleCupcake", false, 1},      {"globleRemainCupcake", false, 11},
    {"globleFlagCupcake", true, 0},    {"globleBeef", false, 1},         {"globleTomatoo", false, 1},
    {"globleFlagTomatoo", true, 0},    {"globleCabage", false, 1},       {"globleFlagCabage", true, 0},
    {"globleSausage", false, 1},       {"globleBurgerPan", false, 1},    {"globleHotdogPan", false, 1},
    {"globleWarmer", false, 1},        {"globleSos", false, 1},          {"globleFlagSos", true, 0},
    {"globleBurgerBurn", false, 1},    {"globleHotdogBurn", false, 0},   {"globleWarmerBurn", false, 0},
    {"globleFlagFryMachine", true, 0}, {"globleFlagTogal", true, 0},     {"time_from_background", false, 0},
};
// One star and one score key for each of 1000 levels. With the coins, the marker and the 33 rows
// above, a first run writes 2035 keys.
constexpr size_t kLevelKeys = 2000;
// The marker, the coins, both level families and the rest of the table.
constexpr size_t kFirstRunKeys = 2 + kLevelKeys + std::size(kDefaults);

using StartupTest = MenuTest;

TEST_F(StartupTest, FirstLaunchWritesEveryKeyWithItsDefault) {
  start();
  run("launch");
  auto store = storeByKey();
  ASSERT_TRUE(store.count(keys::isRunMoreThanOnce));
  EXPECT_EQ(store[keys::isRunMoreThanOnce].type, engine::SaveStore::Type::Bool);
  EXPECT_EQ(store[keys::isRunMoreThanOnce].value, 1);
  EXPECT_EQ(store[keys::globleCoin].value, 0);
  for (int i = 0; i < 1000; ++i) {
    const std::string star = "globleStar_" + std::to_string(i);
    const std::string score = "globleLevelScore_" + std::to_string(i);
    // Asked before the lookup with brackets, which would insert a missing key and so hide it from
    // the size check at the end.
    ASSERT_TRUE(store.count(star)) << i;
    ASSERT_TRUE(store.count(score)) << i;
    EXPECT_EQ(store[star].value, 0);
    EXPECT_EQ(store[score].value, 0);
  }
  // Level numbers run from 0 to 999, so 1000 is the first that must not exist.
  EXPECT_FALSE(store.count("globleStar_1000"));
  EXPECT_FALSE(store.count("globleLevelScore_1000"));
  for (const Default& d : kDefaults) {
    ASSERT_TRUE(store.count(d.key)) << d.key;
    EXPECT_EQ(store[d.key].type, d.isBool ? engine::SaveStore::Type::Bool : engine::SaveStore::Type::Int) << d.key;
    EXPECT_EQ(store[d.key].value, d.value) << d.key;
  }
  // Nothing else.
  EXPECT_EQ(store.size(), kFirstRunKeys);
  // A fresh install: no hot dogs, no warmer, one pan, every flag off, a full cupcake stand.
  EXPECT_EQ(store[keys::globleHotdogLock].value, 0);
  EXPECT_EQ(store[keys::globleHotdogBurn].value, 0);
  EXPECT_EQ(store[keys::globleWarmerBurn].value, 0);
  EXPECT_EQ(store[keys::globleBurgerBurn].value, 1);
  EXPECT_EQ(store[keys::globleRemainCupcake].value, 11);
  // The first line reads 0 on a first run and 1 on a later launch; the second reads 1 in both
  // cases.
  EXPECT_TRUE(logged("Demo : 0"));
  EXPECT_TRUE(logged("Demo_2 : 1"));
}

TEST_F(StartupTest, SecondLaunchKeepsWhatThePlayerHas) {
  start();
  // Every value differs from its first-run default, for example 777 coins against 0 and 3 against
  // 1 for globleBurgerBurn, so a launch that wrote the defaults again would be noticed.
  run("launch\nstore int globleCoin 777\nstore int globleBurgerBurn 3\nstore int globleStar_5 2\n"
      "store bool globleFlagSos true\nstore int currentLevel 42");
  auto before = storeByKey();
  start();
  run("launch");
  auto after = storeByKey();
  // Equal sizes, together with each old key being found below, mean that the two launches hold
  // exactly the same keys.
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [key, entry] : before) {
    ASSERT_TRUE(after.count(key)) << key;
    EXPECT_EQ(after[key].value, entry.value) << key;
  }
  EXPECT_TRUE(logged("Demo : 1"));
  // The first launch did log this line, so the check also relies on a new runner starting with an
  // empty log.
  EXPECT_FALSE(logged("Demo : 0"));
  EXPECT_TRUE(logged("Demo_2 : 1"));
}

// A launch killed half-way through the first run must not leave a save that
// claims to be set up: the marker is written last, so the next launch redoes it.
TEST_F(StartupTest, InterruptedFirstRunIsDoneAgain) {
  start();
  // Stores the first three keys that a first run writes, without the marker, which is the state
  // left by a run cut off at that point.
  run("store int globleCoin 0\nstore int globleStar_0 0\nstore int globleLevelScore_0 0\nlaunch");
  EXPECT_TRUE(logged("Demo : 0"));
  auto store = storeByKey();
  EXPECT_EQ(store[keys::globleBurgerBurn].value, 1);
  EXPECT_EQ(store[keys::time_from_background].value, 0);
  // The full count shows that the missing keys were added and the three existing ones written
  // over, not doubled.
  EXPECT_EQ(store.size(), kFirstRunKeys);
}

// Records the order of writes and flushes.
class RecordingStore : public engine::SaveStore {
 public:
  std::vector<std::string> ops;
  bool getBool(const std::string&) override { return false; }
  int32_t getInt(const std::string&) override { return 0; }
  void setBool(const std::string& key, bool) override { ops.push_back("set " + key); }
  void setInt(const std::string& key, int32_t) override { ops.push_back("set " + key); }
  void flush() override { ops.push_back("flush"); }
  std::vector<Entry> entries() override { return {}; }
  bool persistent() const override { return false; }
  const std::string& path() const override { return path_; }

 private:
  // Backs the reference that path() returns, which must outlive the call.
  std::string path_;
};

TEST(FirstRunOrder, EveryWriteIsFlushedAndTheMarkerComesLast) {
  RecordingStore store;
  writeFirstRunDefaults(store);
  const auto& ops = store.ops;
  // 2035 keys with a flush each make 4070 entries. This has to stop the test on failure, because
  // the checks below index right up to the end.
  ASSERT_EQ(ops.size(), 2 * kFirstRunKeys);
  for (size_t i = 0; i < ops.size(); i += 2) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(ops[i].rfind("set ", 0), 0u) << i;
    EXPECT_EQ(ops[i + 1], "flush") << i;
  }
  EXPECT_EQ(ops[0], "set globleCoin");
  for (int i = 0; i < 1000; ++i) {
    // The coins and their flush take entries 0 and 1, and each level takes four: star, flush,
    // score, flush. Level 1 therefore has its star at 6 and its score at 8.
    ASSERT_EQ(ops[2 + 4 * i], "set globleStar_" + std::to_string(i));
    ASSERT_EQ(ops[4 + 4 * i], "set globleLevelScore_" + std::to_string(i));
  }
  // The rest in the table's order, the marker last.
  for (size_t k = 0; k < std::size(kDefaults); ++k) {
    // The table starts at 2 + 4000 = 4002 and its 33rd row is at 4066, which leaves 4068 for the
    // marker and 4069 for its flush.
    EXPECT_EQ(ops[2 + 2 * kLevelKeys + 2 * k], std::string("set ") + kDefaults[k].key) << k;
  }
  EXPECT_EQ(ops[ops.size() - 2], "set isRunMoreThanOnce");
}

// A window size and the two scales expected for it.
struct ScaleCase {
  float w, h;
  float scaleX, scaleY;
};

class ScaleTest : public MenuTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTest, ScaleFollowsTheWindow) {
  const ScaleCase& c = GetParam();
  start(engine::Size(c.w, c.h));
  run("launch");
  EXPECT_EQ(fryvale::scaleX, c.scaleX);
  EXPECT_EQ(fryvale::scaleY, c.scaleY);
  EXPECT_EQ(fryvale::scaleXY, (c.scaleX + c.scaleY) / 2);
  EXPECT_EQ(Winsize, engine::Size(c.w, c.h));
  // The title screen is laid out with it.
  MainScreen* s = mainScreen();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->playButton->position(), engine::Vec2(512 * c.scaleX, 270 * c.scaleY));
  EXPECT_EQ(s->playButton->scaleX(), c.scaleX);
  EXPECT_EQ(s->playButton->scaleY(), c.scaleY);
}

// A wide window is measured against 1024 x 768, giving 1920 / 1024 = 1.875 and 1080 / 768 =
// 1.40625. A tall one is measured against 768 x 1024, and the square case goes with the tall one.
INSTANTIATE_TEST_SUITE_P(Windows, ScaleTest,
                         ::testing::Values(ScaleCase{1920, 1080, 1.875f, 1.40625f},
                                           ScaleCase{1080, 1920, 1.40625f, 1.875f},
                                           ScaleCase{1000, 1000, 1000.0f / 768, 1000.0f / 1024},
                                           ScaleCase{1024, 768, 1, 1}));

TEST_F(StartupTest, LandscapeScaleOfAFullHdWindow) {
  start(engine::Size(1920, 1080));
  run("launch");
  // The mean of 1.875 and 1.40625, written out as a number here where ScaleTest computes it.
  EXPECT_EQ(fryvale::scaleXY, 1.640625f);
}

TEST_F(StartupTest, LaunchPreparesTheEngine) {
  start();
  run("launch");
  auto& d = engine::Director::instance();
  // The interval is a float widened to double, which differs slightly from 1.0 / 60, so the exact
  // comparison needs the same cast.
  EXPECT_EQ(d.animationInterval(), static_cast<double>(0.016666668f));
  EXPECT_FALSE(d.displayStats());
  EXPECT_STREQ(sceneName(), "MainScreen");
  EXPECT_FALSE(d.isTransitioning());
}

TEST_F(StartupTest, SoundIsOnAtEveryLaunch) {
  start();
  run("launch\ntap 742 215");
  // The second launch proves something only if the first one really left the sound off.
  ASSERT_FALSE(MUSIC);
  start();
  run("launch");
  EXPECT_TRUE(MUSIC);
  // Fetched anew, since the first launch's screen belonged to the runner that start() destroyed.
  EXPECT_EQ(mainScreen()->soundButton->pictureName(), "music_on_button.png");
  EXPECT_EQ(audio().effectsVolume(), 1);
  EXPECT_EQ(audio().backgroundMusicVolume(), 1);
}

TEST_F(StartupTest, BackgroundFreezesTimersAndActions) {
  start();
  // The play button's newGame is a timer; the press is an action.
  run("launch\ntap 512 270\nframes 6\nbackground");
  MainScreen* s = mainScreen();
  // Taken part-way through the press, so a single further step of the action would change it.
  float pressed = s->playButton->scaleX();
  EXPECT_FALSE(audio().isBackgroundMusicPlaying());
  // Far longer than the delay before the scene change, which would have happened by now if the
  // timer were running.
  run("wait 3");
  EXPECT_STREQ(sceneName(), "MainScreen");
  EXPECT_FALSE(engine::Director::instance().isTransitioning());
  EXPECT_EQ(s->playButton->scaleX(), pressed);
  run("foreground");
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  // With the 0.1 s before the pause this makes 0.35 s, enough for the scene change, while 0.25 s
  // alone is not. The timer therefore has to go on from where it stopped and not start over.
  run("wait 0.25");
  EXPECT_STREQ(sceneName(), "LevelScene");
  EXPECT_TRUE(engine::Director::instance().isTransitioning());
}

// Coming back restarts playback whatever the switch says; the volume of 0 is what keeps the music
// unheard.
TEST_F(StartupTest, ForegroundResumesTheMusicEvenWhenSwitchedOff) {
  start();
  run("launch\ntap 742 215\nbackground\nforeground");
  EXPECT_TRUE(audio().isBackgroundMusicPlaying());
  EXPECT_EQ(audio().backgroundMusicVolume(), 0);
}

}  // namespace
}  // namespace fryvale::testing
