// The saves of play survive a kill whole: a child process runs the real game
// on a real save file up to one save (a level's result, a purchase in the
// shop, a cupcake refill) and is killed with SIGKILL at a random moment
// around it. The file must then hold everything the save writes or none of
// it: best stars, best score and balance together; an upgrade together with
// its price; the coins together with the cupcake stock.
//
// Each kill is placed at a random moment of the save: a random stretch
// between two of its writes and flushes, then a random moment in it, as a
// save that returned took them. The child's trace says where in the save it
// died. FRYVALE_KILLS sets the number of kills of each campaign;
// FRYVALE_CRASH_SEED replays one.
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
  std::function<void(fryvale::sim::Runner& game)> act;
  std::vector<Entry> changes;
};

using DrawSave = std::function<PlaySave(std::mt19937& random, SaveStore& store)>;

// The child: the game on the file, killed somewhere in or after act.
[[noreturn]] void playUntilKilled(const std::string& path, const PlaySave& save, SaveTrace& trace, int reportFd) {
  fryvale::sim::Runner game(store_test::gameOn(path));
  std::string error = game.runScript("launch\n" + save.screenLines);
  if (!error.empty() || game.screen() == nullptr) {
    std::fprintf(stderr, "child: %s\n", error.empty() ? "no screen runs" : error.c_str());
    _exit(3);
  }
  auto& director = engine::Director::instance();
  // One store owns a save at a time: the runner's lets go of it first.
  director.setStore(SaveStore::openInMemory());
  director.setStore(std::make_unique<store_test::TracingStore>(SaveStore::open(path, fryvale::kSaveIdentity), trace));
  char ready = 1;
  if (write(reportFd, &ready, 1) != 1) _exit(4);
  while (!trace.go) {
  }
  trace.beganNs = store_test::nowNs();
  save.act(game);
  trace.returnedNs = store_test::nowNs();
  for (;;) pause();
}

// One kill: the save, the file before it, and the file the whole save leaves.
struct Round {
  PlaySave save;
  Snapshot before;
  Snapshot after;
};

// Draws the next save and writes what it starts from into the file.
Round prepareRound(std::mt19937& random, const DrawSave& draw, SaveStore& store) {
  Round round;
  round.save = draw(random, store);
  for (const Entry& e : round.save.setUp) {
    if (e.type == SaveStore::Type::Bool) {
      store.setBool(e.key, e.value != 0);
    } else {
      store.setInt(e.key, e.value);
    }
  }
  store.flush();
  round.before = snapshotOf(store);
  round.after = round.before;
  for (const Entry& e : round.save.changes) round.after[e.key] = shown(e.type, e.value);
  return round;
}

struct Tally {
  std::array<int, 4> stages{};
  int returned = 0;
  int keptOld = 0;
  int savedNew = 0;
  int64_t slowestNs = 0;
  // The moments of the save with the most writes and flushes that returned
  // (it shows the most stretches); empty until one returned.
  std::vector<int64_t> timeline;
};

// Runs the round's save in a child and kills it at a random point of it.
// The first kill waits for the save to return, so that its stretches are
// known.
void killInSave(const std::string& path, const Round& round, SaveTrace& trace, std::mt19937& random, Tally& tally) {
  new (&trace) SaveTrace;
  store_test::Child child([&](int fd) { playUntilKilled(path, round.save, trace, fd); });
  char ready = 0;
  if (child.read(&ready, 1)) {
    store_test::KillPoint point;
    point.afterReturn = tally.timeline.empty();
    if (!tally.timeline.empty()) point = store_test::drawKillPoint(random, tally.timeline);
    store_test::waitForKillPoint(trace, point);
  }
  ASSERT_EQ(child.kill(), "") << "the child did not live until the kill";
  ++tally.stages[static_cast<size_t>(trace.stage())];
  if (trace.returnedNs != 0) {
    ++tally.returned;
    std::vector<int64_t> measured = store_test::timelineOf(trace);
    tally.slowestNs = std::max(tally.slowestNs, measured.back());
    if (measured.size() >= tally.timeline.size()) tally.timeline = std::move(measured);
  }
}

// The file after the kill holds the whole save or none of it.
void checkWholeOrNone(const Round& round, const Snapshot& file, const SaveTrace& trace, Tally& tally) {
  const bool old = file == round.before;
  const bool whole = file == round.after;
  ASSERT_TRUE(old || whole) << "the save is neither whole nor absent; against the whole save:\n"
                            << differences(file, round.after) << "against the save before:\n"
                            << differences(file, round.before);
  if (trace.flushesStarted == 0) {
    EXPECT_TRUE(old) << "nothing was flushed, yet the file changed";
  }
  if (trace.stage() == SaveTrace::Stage::Flushed) {
    EXPECT_TRUE(whole) << "the flush returned, yet the save is not on disk";
  }
  tally.keptOld += old ? 1 : 0;
  tally.savedNew += whole && !old ? 1 : 0;
}

void report(const char* what, unsigned seed, int kills, const Tally& t) {
  std::printf("%s: %d kills (seed %u): %d %s, %d %s, %d %s, %d %s; %d after the save had returned; "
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
    fryvale::sim::Runner game(store_test::gameOn(path));
    ASSERT_EQ(game.runScript("launch\n"), "");
  }
  store_test::SharedTrace trace = store_test::mapSharedTrace();
  Tally tally;
  // Each opening of the file checks one kill and prepares the next.
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  Round round = prepareRound(random, draw, *store);
  store.reset();
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k) + ": " + round.save.description);
    killInSave(path, round, *trace, random, tally);
    if (::testing::Test::HasFatalFailure()) return;
    SCOPED_TRACE(std::string("killed ") + store_test::stageName(trace->stage()) + " after " +
                 std::to_string(trace->writes) + " writes and " + std::to_string(trace->flushesFinished) +
                 " finished flushes");
    {
      // As the game's next start opens it: nothing to set aside, nothing to log.
      store_test::LogCapture log;
      store = SaveStore::open(path, fryvale::kSaveIdentity);
      ASSERT_TRUE(store->persistent());
      EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
    checkWholeOrNone(round, snapshotOf(*store), *trace, tally);
    if (::testing::Test::HasFatalFailure()) return;
    if (k + 1 < kills) round = prepareRound(random, draw, *store);
    store.reset();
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
  save.act = [coins, tips, score, lit](fryvale::sim::Runner& game) {
    auto& p = dynamic_cast<fryvale::PlayArea&>(*game.screen());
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
  save.act = [row](fryvale::sim::Runner& game) {
    dynamic_cast<fryvale::KitchenUpgrade&>(*game.screen()).purchase(row);
  };
  return save;
}

// A tap on the empty cupcake stand's refill button, once the level takes
// touches (5 s in); sometimes with fewer than its 100 coins.
PlaySave drawRefill(std::mt19937& random, SaveStore&) {
  const int coins = std::uniform_int_distribution<int>(60, 400)(random);
  PlaySave save;
  save.description = engine::format("a cupcake refill for 100 with %d coins", coins);
  save.setUp = {boolKey("globleFlagCupcake", true), intKey("globleRemainCupcake", 0), intKey("globleCoin", coins)};
  save.screenLines = "open PlayArea 0\nwait 5.1\n";
  if (coins >= 100) save.changes = {intKey("globleCoin", coins - 100), intKey("globleRemainCupcake", 11)};
  save.act = [](fryvale::sim::Runner& game) { game.runLine("tap 476.66 59.83", 1); };
  return save;
}

TEST(PlayKills, LevelResultIsSavedWholeOrNotAtAll) {
  killDuringSaves("LevelCompleted", store_test::killCount(100), drawLevelEnd);
}

TEST(PlayKills, PurchaseIsSavedWholeOrNotAtAll) {
  killDuringSaves("purchase", store_test::killCount(100), drawPurchase);
}

TEST(PlayKills, CupcakeRefillIsSavedWholeOrNotAtAll) {
  killDuringSaves("cupcake refill", store_test::killCount(100), drawRefill);
}

}  // namespace
