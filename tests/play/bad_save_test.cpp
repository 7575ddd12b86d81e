// Saved upgrade values outside their ranges: the station concerned places no
// unit, the pictures named after the value are missing and drawn as
// placeholders, and the level still runs.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/play/play_run.h"

namespace fryvale::testing {
namespace {

// One row per saved key. The sprites come from a function, not a stored list, because the PlayArea
// holding them exists only once the test has opened the level.
struct BadValueCase {
  const char* name;
  // Written without a line end; the test appends it.
  const char* storeLine;
  // The sprites of the station; none of them may be at a place in the kitchen.
  std::function<std::vector<engine::Node*>(PlayArea&)> units;
  // Looked for as a substring, so the log line may hold other text around it.
  const char* missingPicture;  // "" when the value names no picture
};

// The plain TEST of the same name further down does not use this fixture. The prefix Values keeps
// the two suites apart in the test runner.
class OutOfRangeValue : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(OutOfRangeValue, PlacesNoUnitAndDoesNotCrash) {
  const BadValueCase c = GetParam();
  PlayRun run;
  run.openLevel(0, std::string(c.storeLine) + "\n");
  // Checked before any frame is run, so this is the placement made on opening the level. An empty
  // list passes.
  for (engine::Node* n : c.units(run.play())) EXPECT_TRUE(isParked(n)) << n->position().x << "," << n->position().y;
  if (*c.missingPicture != '\0') {
    const auto log = run.log();
    const bool logged = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
      return line.find(c.missingPicture) != std::string::npos;
    });
    EXPECT_TRUE(logged) << c.missingPicture;
  }
  // Through the intro and the first ticks of play.
  run.run("wait 8\ntap 512 300\n");
  // Getting here at all is the crash check; the name shows that the tap and the wait did not leave
  // the level.
  EXPECT_EQ(run.play().screenName(), std::string("PlayArea"));
}

std::vector<engine::Node*> outlets(PlayArea& p) {
  std::vector<engine::Node*> v;
  // Four sprites for each of three outlets, twelve in all.
  for (int k = 0; k < 3; ++k) v.insert(v.end(), {p.cokeStream[k], p.glassBack[k], p.glassLiquid[k], p.glassFront[k]});
  return v;
}

// The last row lists no sprites and so rests on the log check alone. Row names become test name
// suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Values, OutOfRangeValue,
    ::testing::Values(
        BadValueCase{"ColaOutlets", "store int globleSodaMachine 7", outlets, "coke_machine_7.png"},
        BadValueCase{"FriesSlots", "store int globleChips 4",
                     [](PlayArea& p) { return std::vector<engine::Node*>{p.chipsSlot[0], p.chipsSlot[1], p.chipsSlot[2]}; },
                     ""},
        BadValueCase{"BurgerSlots", "store int globleBurgerLock 0",
                     [](PlayArea& p) {
                       return std::vector<engine::Node*>{p.burgerBun[0], p.burgerPaper[0], p.burgerPlate[0],
                                                         p.burgerLock[0], p.burgerLock[1]};
                     },
                     ""},
        BadValueCase{"HotdogSlots", "store int globleHotdogLock -2",
                     [](PlayArea& p) {
                       return std::vector<engine::Node*>{p.hotdogBun[0], p.hotdogPaper[0], p.hotdogLock[0],
                                                         p.hotdogLock[1], p.hotdogLock[2]};
                     },
                     ""},
        BadValueCase{"BurgerPans", "store int globleBurgerBurn 5",
                     [](PlayArea& p) {
                       // Index 0 is included because a 5 cut down to a valid count, instead of
                       // refused, would still place the first pan.
                       return std::vector<engine::Node*>{p.burgerPan[0], p.burgerPan[3], p.beefOnPan[0], p.beefOnPan[3]};
                     },
                     ""},
        BadValueCase{"WarmerSlots", "store int globleWarmerBurn 9",
                     [](PlayArea& p) {
                       return std::vector<engine::Node*>{p.warmer[0], p.warmerSlot[0], p.beefInWarmer[0], p.warmer[3]};
                     },
                     ""},
        BadValueCase{"PattyPictures", "store int globleBeef 0",
                     [](PlayArea&) { return std::vector<engine::Node*>{}; }, "beef_tray_0.png"}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero lies below the range, where the table's 7 lies above it. A working outlet fills its glass
// in 5 s, so by 6 s a wrongly started pour would show as opacity above 0.
TEST(OutOfRangeValue, ColaRunFillsNothingWithoutOutlets) {
  PlayRun run;
  run.openLevel(0, "store int globleSodaMachine 0\n");
  run.run("wait 6\n");
  PlayArea& p = run.play();
  for (int k = 0; k < 3; ++k) EXPECT_EQ(p.glassLiquid[k]->opacity(), 0) << k;
}

}  // namespace
}  // namespace fryvale::testing
