// The launch after a damaged save was rebuilt: the marker sorts near the end
// of the keys, so damage to the last pages often takes it, and the launch
// then runs the first run. Its defaults fill in only what the damage lost;
// every value still readable in the damaged file stays the player's.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "engine/director.h"
#include "engine/save_store.h"
#include "store_test_support.h"
#include "tools/sim/runner.h"

namespace {

using engine::SaveStore;
using store_test::readFile;
using store_test::writeFile;

// Every key a launched save holds: the marker, the coins, both families of
// 1000 levels and the 33 keys after them.
constexpr size_t kLaunchedKeys = 2035;

// A save launched once and then played a little; the game closes it, so
// everything is in the file itself.
std::map<std::string, int32_t> playSave(const std::string& path, const std::string& play) {
  fryvale::sim::Runner game(store_test::gameOn(path));
  EXPECT_EQ(game.runScript("launch\n" + play), "");
  return store_test::heldBy(engine::Director::instance().store());
}

struct Launched {
  std::map<std::string, int32_t> held;
  std::vector<std::string> log;
};

Launched launchOn(const std::string& path) {
  fryvale::sim::Runner game(store_test::gameOn(path));
  Launched out;
  out.log = game.log();
  EXPECT_EQ(game.runScript("launch"), "");
  for (const std::string& line : game.log()) out.log.push_back(line);
  out.held = store_test::heldBy(engine::Director::instance().store());
  return out;
}

TEST(SalvagedLaunch, TheFirstRunNeverOverwritesAValueTheDamagedFileStillHeld) {
  store_test::TempDir dir;
  const std::string played = dir.file("played.db");
  const std::map<std::string, int32_t> before =
      playSave(played, "store int globleCoin 1771\nstore int globleStar_0 3\nstore int globleLevelScore_0 210\n");
  ASSERT_EQ(before.size(), kLaunchedKeys);
  const std::string bytes = readFile(played);

  int markerLost = 0;
  for (size_t keep : {bytes.size() / 2, bytes.size() / 3, bytes.size() * 2 / 3, bytes.size() * 3 / 4,
                      bytes.size() - 4096}) {
    SCOPED_TRACE("cut to " + std::to_string(keep) + " of " + std::to_string(bytes.size()) + " bytes");
    const std::string path = dir.file("cut-" + std::to_string(keep) + ".db");
    writeFile(path, bytes.substr(0, keep));
    const std::map<std::string, int32_t> readable = store_test::readableRows(path, before);
    ASSERT_FALSE(readable.empty());
    markerLost += readable.count("isRunMoreThanOnce") == 0 ? 1 : 0;

    Launched after = launchOn(path);
    for (const auto& [key, value] : readable) {
      auto kept = after.held.find(key);
      ASSERT_TRUE(kept != after.held.end()) << key << " was readable but is gone";
      EXPECT_EQ(kept->second, value) << key << " was readable but is not kept";
    }
    // What was lost is back at its default, the marker included, so the
    // kitchen has all its keys and the next launch is an ordinary one.
    EXPECT_EQ(after.held.size(), kLaunchedKeys);
    EXPECT_EQ(after.held["isRunMoreThanOnce"], 1);
    EXPECT_EQ(after.held["globleSoda"], before.at("globleSoda"));

    // The count is that of the save before the damage, not of what survived.
    std::smatch m;
    std::string said;
    for (const std::string& line : after.log) said += line + "\n";
    ASSERT_TRUE(std::regex_search(said, m, std::regex(R"(recovered (\d+) of (\d+) saved values)"))) << said;
    EXPECT_EQ(std::stoul(m[2]), kLaunchedKeys) << said;
    EXPECT_GE(std::stoul(m[1]), readable.size()) << said;
    EXPECT_LT(std::stoul(m[1]), kLaunchedKeys) << said;
  }
  EXPECT_GT(markerLost, 0) << "no cut took the marker: the case this guards against never came up";
}

// The rows a damaged save lost may include keys the kitchen cannot do
// without, while the marker survived: they are filled in all the same.
TEST(SalvagedLaunch, AMarkerThatSurvivedStillGetsTheLostKeysBack) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  const std::map<std::string, int32_t> before = playSave(path, "store int globleCoin 1771\n");
  // Damage that loses the cola machine's row but keeps the marker: the row
  // holds a value its type cannot have, which only a damaged file shows.
  store_test::runSql(path, "UPDATE entries SET type = 'bool', value = 7 WHERE key = 'globleSodaMachine'");
  const std::string bytes = readFile(path);
  writeFile(path, bytes.substr(0, bytes.size() - 1));

  Launched after = launchOn(path);
  EXPECT_EQ(after.held["globleSodaMachine"], 1);
  EXPECT_EQ(after.held["globleCoin"], 1771);
  EXPECT_EQ(after.held.size(), kLaunchedKeys);
}

}  // namespace
