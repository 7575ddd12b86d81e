// The campaign's invariant checker over a table of broken saves: each case
// starts from a real first-run save and breaks one promise.
#include "tools/campaign/invariants.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/director.h"
#include "engine/save_store.h"
#include "tests/support/quiet_runner.h"
#include "tools/campaign/save_image.h"
#include "tools/sim/runner.h"

namespace fryvale::campaign {
namespace {

// One row of the table: two scripts of store commands and the outcome that is claimed to lie
// between them. The checker sees the save after each script, so a row needs no level to be really
// played.
struct BrokenSave {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  // Played before the "level": what the save held already.
  std::string before;
  // What the level (and shop) left; the checker compares the two.
  std::string after;
  // In order: the level's index from 0, its score, its stars and the coins spent. {0, 120, 2,
  // 1000} is the first level at 120 points and two stars, with 1000 coins paid.
  LevelOutcome outcome;
  const char* complaint;  // a part of the message; "" when nothing is broken
};

// GoogleTest finds this by argument lookup, so it must stay in the struct's namespace. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const BrokenSave& c, std::ostream* os) { *os << c.name; }

class InvariantTest : public ::testing::TestWithParam<BrokenSave> {};

// Both scripts run on one runner, the second carrying on without another launch. The first image
// has to be taken between them, because the second script overwrites values in the same store. The
// ASSERTs end the case if a script fails, so a mistyped command is not mistaken for a verdict of
// the checker.
TEST_P(InvariantTest, NamesTheFirstBrokenPromise) {
  const BrokenSave& c = GetParam();
  sim::Runner runner(test_support::quietOptions());
  ASSERT_EQ(runner.runScript("launch\n" + c.before), "");
  SaveImage before = SaveImage::of(engine::Director::instance().store());
  ASSERT_EQ(runner.runScript(c.after), "");
  SaveImage after = SaveImage::of(engine::Director::instance().store());

  std::string said = checkInvariants(before, after, c.outcome);
  // A sound save needs its own branch: find("") succeeds at position 0 in every string, so the
  // search below would accept any complaint.
  if (std::string(c.complaint).empty()) {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_NE(said.find(c.complaint), std::string::npos) << said;
  }
}

// Level 1 played for a score of 120 (two stars): best score and stars saved,
// then what the case changes. Every broken case breaks one thing of that.
std::string wellSaved(const std::string& then) {
  // The extra lines run last, so a case may also override the two values set here. Cases about an
  // unsaved score or unsaved stars write their own lines instead, leaving out one of the two.
  return "store int globleLevelScore_0 120\nstore int globleStar_0 2\n" + then;
}

// The expected balance is the old one plus the score, if positive, minus the coins spent: 1500 +
// 120 - 1000 = 620, while a score of -5 leaves 300 at 300. Cases about other keys store 120 coins
// over an empty start so that the balance agrees and only their own fault remains. In
// negativeBalance 50 + 0 - 51 = -1 agrees as well, which leaves the sign as the only thing to
// complain about.
INSTANTIATE_TEST_SUITE_P(
    Saves, InvariantTest,
    ::testing::Values(
        BrokenSave{"sound", "store int globleCoin 50\n", wellSaved("store int globleCoin 170\n"), {0, 120, 2, 0}, ""},
        BrokenSave{"paidInTheShop",
                   "store int globleCoin 1500\n",
                   wellSaved("store int globleCoin 620\nstore int globleBurgerLock 2\n"),
                   {0, 120, 2, 1000},
                   ""},
        BrokenSave{
            "scoreBelowZeroAddsNothing", "store int globleCoin 300\n", "store int globleCoin 300\n", {0, -5, 0, 0}, ""},
        BrokenSave{"balanceTooHigh",
                   "store int globleCoin 50\n",
                   wellSaved("store int globleCoin 180\n"),
                   {0, 120, 2, 0},
                   "balance globleCoin is 180, expected 170"},
        BrokenSave{"negativeScoreTaken",
                   "store int globleCoin 300\n",
                   "store int globleCoin 295\n",
                   {0, -5, 0, 0},
                   "expected 300"},
        BrokenSave{"priceNotTaken",
                   "store int globleCoin 1500\n",
                   wellSaved("store int globleCoin 1620\n"),
                   {0, 120, 2, 1000},
                   "expected 620"},
        BrokenSave{"fourStars",
                   "",
                   wellSaved("store int globleStar_5 4\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleStar_5 is 4, outside 0..3"},
        BrokenSave{"negativeStars",
                   "",
                   wellSaved("store int globleStar_999 -1\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleStar_999 is -1"},
        BrokenSave{"starsFell",
                   "store int globleStar_3 3\n",
                   wellSaved("store int globleStar_3 2\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleStar_3 fell from 3 to 2"},
        BrokenSave{"bestScoreFell",
                   "store int globleLevelScore_7 400\n",
                   wellSaved("store int globleLevelScore_7 399\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleLevelScore_7 fell from 400 to 399"},
        BrokenSave{"scoreNotSaved",
                   "",
                   "store int globleStar_0 2\nstore int globleCoin 120\n",
                   {0, 120, 2, 0},
                   "globleLevelScore_0 is 0, below the score 120"},
        BrokenSave{"starsNotSaved",
                   "",
                   "store int globleLevelScore_0 120\nstore int globleCoin 120\n",
                   {0, 120, 2, 0},
                   "globleStar_0 is 0, below the 2 stars"},
        BrokenSave{"burgerSlotsOutOfRange",
                   "",
                   wellSaved("store int globleBurgerLock 4\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleBurgerLock is 4, outside 1..3"},
        BrokenSave{"hotdogPansOutOfRange",
                   "",
                   wellSaved("store int globleHotdogBurn 5\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleHotdogBurn is 5, outside 0..4"},
        BrokenSave{"cupcakesOutOfRange",
                   "",
                   wellSaved("store int globleRemainCupcake 12\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "globleRemainCupcake is 12, outside 0..11"},
        BrokenSave{"currentLevelOutOfRange",
                   "",
                   wellSaved("store int currentLevel 1000\nstore int globleCoin 120\n"),
                   {0, 120, 2, 0},
                   "currentLevel is 1000, outside 0..999"},
        BrokenSave{"negativeBalance",
                   "store int globleCoin 50\n",
                   wellSaved("store int globleCoin -1\n"),
                   {0, 0, 2, 51},
                   "globleCoin is -1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fryvale::campaign
