// `autoplay S` inside a scenario: its lines, its time, that it only acts by
// touch, and a level played by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sim/json_reader.h"
#include "tests/support/quiet_runner.h"
#include "tools/sim/runner.h"

namespace fryvale::sim {
namespace {

using fryvale::testing::Json;

// The dump lines a script prints; the script must run to its end.
std::vector<std::string> dumpsOf(const std::string& script) {
  std::vector<std::string> dumps;
  Options o;
  o.output = [&](const std::string& line) { dumps.push_back(line); };
  Runner runner(std::move(o));
  EXPECT_EQ(runner.runScript(script), "");
  return dumps;
}

Json parsed(const std::string& line) {
  Json j;
  EXPECT_TRUE(fryvale::testing::parseJson(line, j)) << line;
  return j;
}

TEST(AutoplayScenarioTest, LinesItCannotRun) {
  struct Case {
    const char* script;
    const char* error;
  };
  for (Case c :
       {Case{"autoplay 5\n", "line 1: autoplay before launch"},
        Case{"launch\nautoplay -1\n", "line 2: autoplay: S must not be negative"},
        Case{"launch\nautoplay soon\n", "line 2: autoplay: S 'soon' is not a number"},
        Case{"launch\nautoplay\n", "line 2: autoplay: missing S"},
        Case{"launch\nautoplay 864001\n", "line 2: autoplay: S must be at most 864000 (ten simulated days)"},
        Case{"launch\nkey back\nautoplay 1\n", "line 3: the application has ended; only dump runs after the end"}}) {
    Runner runner(test_support::quietOptions());
    EXPECT_EQ(runner.runScript(c.script), c.error);
  }
}

// Where the player has nothing to do (no level; a level whose touches are
// still off) it must leave the game exactly as waiting would: looking
// changes nothing.
TEST(AutoplayScenarioTest, LeavesTheGameAsWaitingWouldWhereItCannotAct) {
  for (const char* screen : {"open MainScreen\n", "open LevelScene\n", "open PlayArea 3\n"}) {
    std::string start = std::string("launch\n") + screen;
    std::vector<std::string> played = dumpsOf(start + "autoplay 4.5\ndump\n");
    std::vector<std::string> waited = dumpsOf(start + "wait 4.5\ndump\n");
    ASSERT_EQ(played.size(), 1u);
    ASSERT_EQ(waited.size(), 1u);
    EXPECT_EQ(played[0], waited[0]) << screen;
    EXPECT_EQ(parsed(played[0])["frames"].number, 270) << screen;
  }
}

TEST(AutoplayScenarioTest, PlaysTheFirstLevelToAStarAndTheScenarioGoesOn) {
  std::vector<std::string> dumps = dumpsOf(
      "launch\nopen PlayArea 0\nautoplay 40\ndump servedCustomers levelScore\nautoplay 55\n"
      "dump resultStars levelScore\n");
  ASSERT_EQ(dumps.size(), 2u);
  Json half = parsed(dumps[0]);
  EXPECT_EQ(half["t"].number, 40);
  EXPECT_GT(half["fields"]["servedCustomers"].number, 0);
  Json end = parsed(dumps[1]);
  EXPECT_EQ(end["t"].number, 95);
  EXPECT_GE(end["fields"]["resultStars"].number, 1) << dumps[1];
  EXPECT_GT(end["fields"]["levelScore"].number, 100);
}

}  // namespace
}  // namespace fryvale::sim
