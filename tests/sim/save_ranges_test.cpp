// The save's promises the monkey holds the game to: each key's type and
// range, and bests that are only ever raised.
#include <gtest/gtest.h>

#include <memory>

#include "engine/save_store.h"
#include "game/app/globals.h"
#include "tools/sim/save_ranges.h"
#include "tools/sim/save_watch.h"

namespace fryvale::sim {
namespace {

using Entry = engine::SaveStore::Entry;
using Type = engine::SaveStore::Type;

// One saved entry, given as key, type and value, with the complaint checkSavedValue must return
// for it. The whole text is compared, so rewording a message there means changing the rows here. A
// Bool entry carries its value as 0 or 1.
struct SavedCase {
  Entry entry;
  const char* broken;  // "" when the value is one the game may save
};

// Each row of the table below runs as its own test, named by its position (Case0, Case1 and so
// on), so a row put in the middle renumbers those after it. A range printed without an upper end,
// such as "0..", has no limit of its own: globleCoin passes at 2147483647 and fails at -1.
class SavedValueTest : public ::testing::TestWithParam<SavedCase> {};

TEST_P(SavedValueTest, IsJudgedByTheKeysTypeAndRange) { EXPECT_EQ(checkSavedValue(GetParam().entry), GetParam().broken); }

// The ranges as the description of the save gives them, at and past each end.
INSTANTIATE_TEST_SUITE_P(
    Keys, SavedValueTest,
    ::testing::Values(
        SavedCase{{"isRunMoreThanOnce", Type::Bool, 1}, ""},
        SavedCase{{"globleCoin", Type::Int, 0}, ""},
        SavedCase{{"globleCoin", Type::Int, 2147483647}, ""},
        SavedCase{{"globleCoin", Type::Int, -1}, "key globleCoin is -1, outside 0.."},
        SavedCase{{"globleStar_0", Type::Int, 3}, ""},
        SavedCase{{"globleStar_999", Type::Int, 0}, ""},
        SavedCase{{"globleStar_7", Type::Int, 4}, "key globleStar_7 is 4, outside 0..3"},
        SavedCase{{"globleStar_7", Type::Int, -1}, "key globleStar_7 is -1, outside 0..3"},
        SavedCase{{"globleLevelScore_12", Type::Int, 5000}, ""},
        SavedCase{{"globleLevelScore_12", Type::Int, -3}, "key globleLevelScore_12 is -3, outside 0.."},
        // The families hold levels 0..999 in plain decimal only.
        SavedCase{{"globleStar_1000", Type::Int, 0}, "key globleStar_1000 is not one of the game's save keys"},
        SavedCase{{"globleLevelScore_07", Type::Int, 0}, "key globleLevelScore_07 is not one of the game's save keys"},
        SavedCase{{"globleStar_-1", Type::Int, 0}, "key globleStar_-1 is not one of the game's save keys"},
        SavedCase{{"globleStar_", Type::Int, 0}, "key globleStar_ is not one of the game's save keys"},
        SavedCase{{"currentLevel", Type::Int, 999}, ""},
        SavedCase{{"currentLevel", Type::Int, 1000}, "key currentLevel is 1000, outside 0..999"},
        SavedCase{{"globleSoda", Type::Int, 1}, ""},
        SavedCase{{"globleSoda", Type::Int, 0}, "key globleSoda is 0, outside 1..3"},
        SavedCase{{"globleChipsUpgrade", Type::Int, 4}, "key globleChipsUpgrade is 4, outside 1..3"},
        SavedCase{{"globleBurger", Type::Int, 2}, "key globleBurger is 2, outside 1..1"},
        SavedCase{{"globleHotdog", Type::Int, 1}, ""},
        SavedCase{{"globleHotdogLock", Type::Int, 0}, ""},
        SavedCase{{"globleHotdogLock", Type::Int, 4}, "key globleHotdogLock is 4, outside 0..3"},
        SavedCase{{"globleRemainCupcake", Type::Int, 11}, ""},
        SavedCase{{"globleRemainCupcake", Type::Int, 12}, "key globleRemainCupcake is 12, outside 0..11"},
        SavedCase{{"globleBurgerBurn", Type::Int, 4}, ""},
        SavedCase{{"globleBurgerBurn", Type::Int, 0}, "key globleBurgerBurn is 0, outside 1..4"},
        SavedCase{{"globleHotdogBurn", Type::Int, 0}, ""},
        SavedCase{{"globleWarmerBurn", Type::Int, 5}, "key globleWarmerBurn is 5, outside 0..4"},
        SavedCase{{"globleWarmer", Type::Int, 3}, ""},
        SavedCase{{"time_from_background", Type::Int, -2147483647 - 1}, ""},
        SavedCase{{"globleFlagTogal", Type::Int, 1}, "key globleFlagTogal is saved as an integer, not as a boolean"},
        SavedCase{{"globleSos", Type::Bool, 1}, "key globleSos is saved as a boolean, not as an integer"},
        // The historical spellings are the keys; the plain ones are not.
        SavedCase{{"globleTomato", Type::Int, 1}, "key globleTomato is not one of the game's save keys"},
        SavedCase{{"globleFlagCabage", Type::Bool, 0}, ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// COINS is a global that outlives a test, so it is zeroed before and after each one; otherwise a
// balance left by one test could change what the next check reports. The store lives in memory and
// is new for each test, because the framework builds a fresh fixture object every time.
class SaveWatchTest : public ::testing::Test {
 protected:
  void SetUp() override { COINS = 0; }
  void TearDown() override { COINS = 0; }
  std::unique_ptr<engine::SaveStore> store = engine::SaveStore::openInMemory();
};

TEST_F(SaveWatchTest, BestsMayRiseButNeverFall) {
  store->setInt("globleLevelScore_3", 120);
  store->setInt("globleStar_3", 2);
  // The watch is made after the first values are stored, so 120 and 2 are already there when it
  // starts.
  SaveWatch watch(*store);
  EXPECT_EQ(watch.check(), "");
  store->setInt("globleLevelScore_3", 150);
  store->setInt("globleStar_3", 3);
  // A best that first appears after the watch was made is not a fall from anything and must pass.
  store->setInt("globleLevelScore_4", 10);
  EXPECT_EQ(watch.check(), "");
  // 149 is still above the 120 the watch began with. It counts as a fall only because the check
  // before it saw 150, so the comparison is with the bests seen so far, not with the starting
  // ones.
  store->setInt("globleLevelScore_3", 149);
  EXPECT_EQ(watch.check(), "best globleLevelScore_3 fell from 150 to 149");
  // The score goes back to 150 so that the star is the only best left below its mark. One star is
  // within 0..3, so the complaint comes from the fall and not from the range.
  store->setInt("globleLevelScore_3", 150);
  store->setInt("globleStar_3", 1);
  EXPECT_EQ(watch.check(), "best globleStar_3 fell from 3 to 1");
}

// The balance in memory and the saved globleCoin are checked separately, each with its own
// message.
TEST_F(SaveWatchTest, CoinsStayAtZeroOrMore) {
  SaveWatch watch(*store);
  store->setInt("globleCoin", 0);
  EXPECT_EQ(watch.check(), "");
  COINS = -100;
  EXPECT_EQ(watch.check(), "the balance COINS is -100, below 0");
  // COINS is made valid again so that the saved key is the only thing wrong; its message has the
  // same form as the range messages in the table above.
  COINS = 5;
  store->setInt("globleCoin", -95);
  EXPECT_EQ(watch.check(), "key globleCoin is -95, outside 0..");
}

}  // namespace
}  // namespace fryvale::sim
