// The saves of play survive a kill whole: a child process runs the real game
// on a real save file up to one save (a level's result, a purchase in the
// shop) and is killed with SIGKILL at a random moment around it. The file
// must then hold everything the save writes or none of it: best stars, best
// score and balance together; an upgrade together with its price.
//
// Each kill is placed at a random moment of the save, picked over the
// stretches between its writes and flushes as the last save that returned
// took them, and the child's trace says where in the save it died. FRYVALE_KILLS sets the
// number of kills of each campaign; FRYVALE_CRASH_SEED replays one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/globals.h"
#include "game/app/save_identity.h"
#include "game/play/play_area.h"
#include "game/upgrades/kitchen_upgrade.h"
#include "kill_run.h"
#include "store_test_support.h"
#include "tools/sim/runner.h"

namespace {

using engine::SaveStore;
using Entry = SaveStore::Entry;
using store_test::SaveTrace;

// Every key of the file: "int 5", "bool 1".
using Snapshot = std::map<std::string, std::string>;

std::string shown(SaveStore::Type type, int32_t value) {
  return std::string(type == SaveStore::Type::Bool ? "bool " : "int ") + std::to_string(value);
}

Snapshot snapshotOf(SaveStore& store) {
  Snapshot out;
  for (const Entry& e : store.entries()) out[e.key] = shown(e.type, e.value);
  return out;
}

Entry intKey(std::string key, int32_t value) { return {std::move(key), SaveStore::Type::Int, value}; }
Entry boolKey(std::string key, bool value) { return {std::move(key), SaveStore::Type::Bool, value ? 1 : 0}; }

// How the file differs from what it should hold, one key a line.
std::string differences(const Snapshot& file, const Snapshot& expected) {
  std::string out;
  for (const auto& [key, value] : expected) {
    auto found = file.find(key);
    if (found == file.end()) {
      out += "  " + key + ": missing, " + value + " expected\n";
    } else if (found->second != value) {
      out += "  " + key + ": " + found->second + ", " + value + " expected\n";
    }
  }
  for (const auto& [key, value] : file) {
    if (expected.count(key) == 0) out += "  " + key + ": " + value + ", not expected at all\n";
  }
  return out;
}

// One save to kill the game in: what the test writes into the file before
// the child starts, the screen the child opens, what the child then does,
// and what the save writes by the text.
struct PlaySave {
  std::string description;
  std::vector<Entry> setUp;
  std::string screenLines;  // scenario lines after `launch`
  std::function<void(engine::Layer& screen)> act;
  std::vector<Entry> changes;
};

using DrawSave = std::function<PlaySave(std::mt19937& random, SaveStore& store)>;

// The child: the game on the file, killed somewhere in or after act.
[[noreturn]] void playUntilKilled(const std::string& path, const PlaySave& save, SaveTrace& trace, int reportFd) {
  fryvale::sim::Options options;
  options.savePath = path;
  options.assetDir = FRYVALE_ASSET_DIR;
  options.output = [](const std::string&) {};
  fryvale::sim::Runner runner(std::move(options));
  std::string error = runner.runScript("launch\n" + save.screenLines);
  engine::Layer* screen = runner.screen();
  if (!error.empty() || screen == nullptr) {
    std::fprintf(stderr, "child: %s\n", error.empty() ? "no screen runs" : error.c_str());
    _exit(3);
  }
  auto& director = engine::Director::instance();
  director.setStore(std::make_unique<store_test::TracingStore>(SaveStore::open(path, fryvale::kSaveIdentity), trace));
  char ready = 1;
  if (write(reportFd, &ready, 1) != 1) _exit(4);
  while (!trace.go) {
  }
  trace.beganNs = store_test::nowNs();
  save.act(*screen);
  trace.returnedNs = store_test::nowNs();
  for (;;) pause();
}

struct Tally {
  std::array<int, 4> stages{};
  int returned = 0;
  int keptOld = 0;
  int savedNew = 0;
  int64_t slowestNs = 0;
};

void report(const char* what, unsigned seed, int kills, const Tally& t) {
  std::printf("%s: %d kills (seed %u): %d %s, %d %s, %d %s, %d %s (%d of them after it returned); "
              "the file kept the old save %d times and held the new one %d times; the save took up to %.0f us\n",
              what, kills, seed, t.stages[0], store_test::stageName(SaveTrace::Stage::BeforeWrites), t.stages[1],
              store_test::stageName(SaveTrace::Stage::WritesWaiting), t.stages[2],
              store_test::stageName(SaveTrace::Stage::InFlush), t.stages[3],
              store_test::stageName(SaveTrace::Stage::Flushed), t.returned, t.keptOld, t.savedNew,
              static_cast<double>(t.slowestNs) / 1000.0);
}

void killDuringSaves(const char* what, int kills, const DrawSave& draw) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  const unsigned seed = store_test::killSeed();
  SCOPED_TRACE(store_test::replayHint(seed));
  std::mt19937 random(seed);
  {
    // The first run, once: every kill then lands in a game that has a save.
    fryvale::sim::Options options;
    options.savePath = path;
    options.assetDir = FRYVALE_ASSET_DIR;
    options.output = [](const std::string&) {};
    fryvale::sim::Runner runner(std::move(options));
    ASSERT_EQ(runner.runScript("launch\n"), "");
  }
  store_test::SharedTrace trace = store_test::mapSharedTrace();
  Tally tally;
  // Empty until a save returned: the first kill waits for the return, so
  // that the save's stretches are known.
  std::vector<int64_t> timeline;
  for (int k = 0; k < kills; ++k) {
    PlaySave save;
    Snapshot before;
    {
      auto store = SaveStore::open(path, fryvale::kSaveIdentity);
      ASSERT_TRUE(store->persistent());
      save = draw(random, *store);
      for (const Entry& e : save.setUp) {
        if (e.type == SaveStore::Type::Bool) {
          store->setBool(e.key, e.value != 0);
        } else {
          store->setInt(e.key, e.value);
        }
      }
      store->flush();
      before = snapshotOf(*store);
    }
    Snapshot after = before;
    for (const Entry& e : save.changes) after[e.key] = shown(e.type, e.value);
    SCOPED_TRACE("kill " + std::to_string(k) + ": " + save.description);

    new (trace.get()) SaveTrace;
    store_test::Child child([&](int fd) { playUntilKilled(path, save, *trace, fd); });
    char ready = 0;
    if (child.read(&ready, 1)) {
      store_test::KillPoint point;
      point.afterReturn = timeline.empty();
      if (!timeline.empty()) point = store_test::drawKillPoint(random, timeline);
      store_test::waitForKillPoint(*trace, point);
    }
    const int64_t killedAfterNs = store_test::nowNs() - trace->beganNs;
    ASSERT_EQ(child.kill(), "") << "the child did not live until the kill";

    const SaveTrace::Stage stage = trace->stage();
    ++tally.stages[static_cast<size_t>(stage)];
    if (trace->returnedNs != 0) {
      ++tally.returned;
      // The save with the most writes and flushes shows the most stretches.
      std::vector<int64_t> measured = store_test::timelineOf(*trace);
      tally.slowestNs = std::max(tally.slowestNs, measured.back());
      if (measured.size() >= timeline.size()) timeline = std::move(measured);
    }
    SCOPED_TRACE(std::string("killed ") + store_test::stageName(stage) + " (" +
                 std::to_string(killedAfterNs / 1000) + " us after it began, " +
                 std::to_string(trace->writes) + " writes, " + std::to_string(trace->flushesFinished) +
                 " flushes finished)");

    Snapshot file;
    {
      store_test::LogCapture log;
      auto store = SaveStore::open(path, fryvale::kSaveIdentity);
      ASSERT_TRUE(store->persistent());
      file = snapshotOf(*store);
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    const bool old = file == before;
    const bool whole = file == after;
    ASSERT_TRUE(old || whole) << "the save is neither whole nor absent; against the whole save:\n"
                              << differences(file, after) << "against the save before:\n"
                              << differences(file, before);
    if (trace->flushesStarted == 0) {
      EXPECT_TRUE(old) << "nothing was flushed, yet the file changed";
    }
    if (stage == SaveTrace::Stage::Flushed) {
      EXPECT_TRUE(whole) << "the flush returned, yet the save is not on disk";
    }
    tally.keptOld += old ? 1 : 0;
    tally.savedNew += whole && !old ? 1 : 0;
  }
  report(what, seed, kills, tally);
  const int inside = tally.stages[1] + tally.stages[2];
  if (kills >= 50) {
    EXPECT_GT(inside, 0) << "no kill landed between the save's first write and its flush's end";
  }
  for (const std::string& name : dir.names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
}

// The level's result: LevelCompleted on one of a few levels, so that bests
// are met again and beaten or not, with a random score and stars on the bar.
PlaySave drawLevelEnd(std::mt19937& random, SaveStore& store) {
  static constexpr int kLevels[] = {0, 1, 2, 9, 99, 999};
  const int level = kLevels[std::uniform_int_distribution<size_t>(0, std::size(kLevels) - 1)(random)];
  const int target = level * 10 + 100;
  const int coins = std::uniform_int_distribution<int>(0, 2 * target)(random);
  const int tips = std::uniform_int_distribution<int>(0, target / 3)(random);
  int score = coins + tips;
  // Now and then the dustbin's penalties took the score below zero.
  if (std::uniform_int_distribution<int>(0, 7)(random) == 0) score = -std::uniform_int_distribution<int>(1, 40)(random);
  const int lit = std::uniform_int_distribution<int>(0, 3)(random);

  // The result by the text: the bar's stars, else one for a score above the
  // target; a score below zero counts as nothing.
  int stars = lit == 3 ? 3 : lit == 2 ? 2 : score > target ? 1 : 0;
  const int counted = std::max(score, 0);
  const std::string starKey = engine::format("globleStar_%d", level);
  const std::string scoreKey = engine::format("globleLevelScore_%d", level);
  // Bests from earlier results, often below this one, so that most results
  // write all three keys.
  const int savedStars = std::uniform_int_distribution<int>(0, 3)(random);
  const int savedScore = std::uniform_int_distribution<int>(0, 2 * target)(random);
  PlaySave save;
  save.description = engine::format("level %d, %d coins, %d tips, score %d, %d stars lit; best before %d stars, %d",
                                    level, coins, tips, score, lit, savedStars, savedScore);
  save.setUp = {intKey(starKey, savedStars), intKey(scoreKey, savedScore)};
  save.screenLines = engine::format("open PlayArea %d\n", level);
  if (stars > savedStars) save.changes.push_back(intKey(starKey, stars));
  if (counted > savedScore) save.changes.push_back(intKey(scoreKey, counted));
  save.changes.push_back(intKey("globleCoin", store.getInt("globleCoin") + counted));
  save.act = [coins, tips, score, lit](engine::Layer& screen) {
    auto& p = dynamic_cast<fryvale::PlayArea&>(screen);
    p.levelCoins = coins;
    p.tipCoins = tips;
    p.levelScore = score;
    for (int k = 0; k < 3; ++k) p.starLit[k]->setScale(k < lit ? fryvale::scaleX : 0, k < lit ? fryvale::scaleY : 0);
    p.LevelCompleted(0);
  };
  return save;
}

// Steps of the shop's rows as the text gives them: the stored state the step
// applies to, its price, and every key it writes.
struct ShopStep {
  const char* name;
  int row;
  int price;
  std::vector<Entry> before;
  std::vector<Entry> after;
};

const std::vector<ShopStep>& shopSteps() {
  static const std::vector<ShopStep> steps = {
      {"COLA to level 2", 1, 750, {intKey("globleSoda", 1)}, {intKey("globleSoda", 2)}},
      {"the last BURGER FRY PAN", 2, 3000, {intKey("globleBurgerBurn", 3), intKey("globleBurgerPan", 2)},
       {intKey("globleBurgerBurn", 4), intKey("globleBurgerPan", 3)}},
      {"HOT DOG GRILL PAN with its tabletop", 6, 1000,
       {intKey("globleHotdogBurn", 0), intKey("globleHotdogPan", 1), intKey("globleHotdogLock", 0)},
       {intKey("globleHotdogBurn", 1), intKey("globleHotdogPan", 1), intKey("globleHotdogLock", 1)}},
      {"HOT DOG TABLETOP with its pan", 7, 1000,
       {intKey("globleHotdogLock", 0), intKey("globleHotdogBurn", 0), intKey("globleHotdogPan", 1)},
       {intKey("globleHotdogLock", 1), intKey("globleHotdogBurn", 1), intKey("globleHotdogPan", 1)}},
      {"FOOD WARMER to level 3", 10, 3000, {intKey("globleWarmerBurn", 2), intKey("globleWarmer", 1)},
       {intKey("globleWarmerBurn", 3), intKey("globleWarmer", 2)}},
      {"LETTUCE LEAVES bought", 12, 1000, {boolKey("globleFlagCabage", false)}, {boolKey("globleFlagCabage", true)}},
      {"FRENCH FRIES to level 2", 15, 1000, {intKey("globleChips", 1), intKey("globleChipsUpgrade", 1)},
       {intKey("globleChips", 2), intKey("globleChipsUpgrade", 2)}},
      {"CUPCAKES to level 2", 16, 2000,
       {boolKey("globleFlagCupcake", true), intKey("globleCupcake", 1), intKey("globleRemainCupcake", 3)},
       {intKey("globleCupcake", 2), intKey("globleRemainCupcake", 11)}},
      {"the last CUPCAKES", 16, 3000,
       {boolKey("globleFlagCupcake", true), intKey("globleCupcake", 2), intKey("globleRemainCupcake", 0)},
       {intKey("globleCupcake", 3), intKey("globleRemainCupcake", 11)}},
      {"the FRY MACHINE, switched on", 17, 5000,
       {boolKey("globleFlagFryMachine", false), boolKey("globleFlagTogal", false)},
       {boolKey("globleFlagFryMachine", true), boolKey("globleFlagTogal", true)}},
  };
  return steps;
}

// A purchase in the shop, sometimes with a coin or a hundred too few.
PlaySave drawPurchase(std::mt19937& random, SaveStore&) {
  const std::vector<ShopStep>& steps = shopSteps();
  const ShopStep& step = steps[std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random)];
  const int coins = std::uniform_int_distribution<int>(step.price - 100, step.price + 2000)(random);
  PlaySave save;
  save.description = engine::format("%s for %d with %d coins", step.name, step.price, coins);
  save.setUp = step.before;
  save.setUp.push_back(intKey("globleCoin", coins));
  save.screenLines = "open KitchenUpgrade\n";
  if (coins >= step.price) {
    save.changes = step.after;
    save.changes.push_back(intKey("globleCoin", coins - step.price));
  }
  const int row = step.row;
  save.act = [row](engine::Layer& screen) { dynamic_cast<fryvale::KitchenUpgrade&>(screen).purchase(row); };
  return save;
}

TEST(PlayKills, LevelResultIsSavedWholeOrNotAtAll) {
  killDuringSaves("LevelCompleted", store_test::killCount(100), drawLevelEnd);
}

TEST(PlayKills, PurchaseIsSavedWholeOrNotAtAll) {
  killDuringSaves("purchase", store_test::killCount(100), drawPurchase);
}

}  // namespace
