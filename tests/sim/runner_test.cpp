// The runner: lines it cannot run, the dump, seeds, saves and touches.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/events.h"
#include "engine/headless/headless_audio.h"
#include "engine/layer.h"
#include "game/app/globals.h"
#include "tests/sim/json_reader.h"
#include "tools/sim/json_writer.h"
#include "tools/sim/runner.h"

namespace fryvale::sim {
namespace {

using testing::Json;

// Drives a Runner inside the test process and collects its dump lines. Scripts run one after
// another carry on in the same game until start() replaces the runner.
class RunnerTest : public ::testing::Test {
 protected:
  void start(Options o = {}) {
    // The old runner has to go first: assigning alone would build the new one while the old still
    // lived, and both would meet in the one Director::instance(). It also lets a kept save be
    // closed before it is opened again.
    runner.reset();
    // This replaces any output the caller put into the options, since dumpOf reads its result from
    // dumps.
    o.output = [this](const std::string& line) { dumps.push_back(line); };
    runner = std::make_unique<Runner>(std::move(o));
  }
  void SetUp() override { start(); }

  // Runs the script; it must succeed and print exactly one dump, returned parsed.
  Json dumpOf(const std::string& script) {
    // Clearing first makes the count below cover this script alone. The game itself is not
    // restarted, so a second dumpOf continues where the first stopped.
    dumps.clear();
    std::string error = runner->runScript(script);
    EXPECT_EQ(error, "");
    EXPECT_EQ(dumps.size(), 1u);
    Json j;
    // The emptiness check must stay in front, because back() on an empty vector is undefined. If
    // parsing is skipped, j stays a null value and lookups by key in the caller give null too.
    EXPECT_TRUE(!dumps.empty() && testing::parseJson(dumps.back(), j)) << (dumps.empty() ? "" : dumps.back());
    return j;
  }

  std::unique_ptr<Runner> runner;
  std::vector<std::string> dumps;
};

// A scenario and the exact error it must give; the last line run is the one at fault.
struct Unrunnable {
  const char* script;
  const char* error;
};

class UnrunnableLineTest : public RunnerTest, public ::testing::WithParamInterface<Unrunnable> {};

TEST_P(UnrunnableLineTest, StopsTheScenarioWithItsReason) {
  EXPECT_EQ(runner->runScript(GetParam().script), GetParam().error);
  // A refused line must not take the application down with it, not even when a key back follows it
  // in the script.
  EXPECT_FALSE(engine::Director::instance().hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, UnrunnableLineTest,
    ::testing::Values(Unrunnable{"tap 1 2", "line 1: touch before launch"},
                      Unrunnable{"# first\ndown 1 2", "line 2: touch before launch"},
                      Unrunnable{"drag 1 2 3 4", "line 1: touch before launch"},
                      Unrunnable{"key back", "line 1: key before launch"},
                      Unrunnable{"open MainScreen", "line 1: open before launch (the screens need the window scale)"},
                      Unrunnable{"background", "line 1: background before launch"},
                      Unrunnable{"foreground", "line 1: foreground before launch"},
                      Unrunnable{"launch\nlaunch", "line 2: launch: the game has already been launched"},
                      Unrunnable{"launch\ndump glints nothing", "line 2: dump: no field nothing on MainScreen"},
                      Unrunnable{"launch\ndump \x1b[2J", "line 2: dump: no field \\x1b[2J on MainScreen"},
                      // A line of a million unknown names says how many.
                      Unrunnable{"launch\ndump a b c d e f g h i j k l",
                                 "line 2: dump: no field a, b, c, d, e, f, g, h, i, j and 2 more on MainScreen"},
                      // A malformed line stops the run before the lines after it.
                      Unrunnable{"launch\nbogus\nkey back", "line 2: unknown command 'bogus'"}));

// No wait stands between the opens, so each screen must stand being replaced as soon as it is
// built.
TEST_F(RunnerTest, EveryScreenOpens) {
  EXPECT_EQ(runner->runScript("launch\nopen KitchenUpgrade\nopen PlayArea 0\nopen LevelScene\nopen MainScreen"), "");
}

TEST_F(RunnerTest, DumpDescribesTheShop) {
  Json j = dumpOf("launch\nopen KitchenUpgrade\ndump");
  EXPECT_EQ(j["scene"].text, "KitchenUpgrade");
  const Json& f = j["fields"];
  // The vectors compare in order, so moving a field in the dump fails here just as adding or
  // dropping one does.
  EXPECT_EQ(f.keys(), (std::vector<std::string>{"popupBackground", "popupFrame", "backButton", "coinPanel", "coinLabel",
                                                 "itemBox", "line", "machineSwitch", "pageTab", "listButton",
                                                 "listTitle", "buyButton", "detailTitle", "coinIcon", "priceText",
                                                 "picture", "selectedRow"}));
  EXPECT_EQ(f["pageTab"].items.size(), 3u);
  for (const char* rows : {"listButton", "listTitle", "buyButton", "detailTitle", "coinIcon", "priceText", "picture"}) {
    EXPECT_EQ(f[rows].items.size(), 18u) << rows;
  }
  // Index 17 is the last of the 18 rows.
  EXPECT_EQ(f["priceText"][17]["text"].text, "5000");
  EXPECT_EQ(f["selectedRow"].number, 0);
}

// Without a launch the object keeps its full set of keys, with null for the scene and its fields.
// The store holds just the two keys written here, as launch has not filled it yet.
TEST_F(RunnerTest, DumpBeforeLaunchShowsTheStoreOnly) {
  Json j = dumpOf("store int globleCoin 5\nstore bool globleFlagSos true\ndump");
  EXPECT_EQ(j.keys(), (std::vector<std::string>{"t", "frames", "scene", "transition", "ended", "switches", "globals",
                                                 "fields", "store", "audio", "log", "host"}));
  EXPECT_EQ(j["scene"].type, Json::Type::Null);
  EXPECT_EQ(j["fields"].type, Json::Type::Null);
  EXPECT_EQ(j["store"].keys(), (std::vector<std::string>{"globleCoin", "globleFlagSos"}));
  EXPECT_EQ(j["store"]["globleCoin"].number, 5);
  EXPECT_TRUE(j["store"]["globleFlagSos"].boolean);
  EXPECT_EQ(j["t"].number, 0);
}

TEST_F(RunnerTest, DumpDescribesTheMainScreen) {
  Json j = dumpOf("launch\nwait 12.5\ndump");
  // Comparing text rather than number also fixes how the value is written: 12.5 s at 60 frames a
  // second is 750 frames, with no trailing ".0".
  EXPECT_EQ(j["t"].text, "12.5");
  EXPECT_EQ(j["frames"].text, "750");
  EXPECT_EQ(j["scene"].text, "MainScreen");
  EXPECT_FALSE(j["transition"].boolean);
  EXPECT_TRUE(j["switches"]["touch"].boolean);
  EXPECT_TRUE(j["switches"]["backKey"].boolean);
  const Json& g = j["globals"];
  EXPECT_EQ(g.keys(), (std::vector<std::string>{"scaleX", "scaleY", "scaleXY", "Winsize", "whichLevel", "MUSIC",
                                                 "COINS", "globleKitchen"}));
  EXPECT_EQ(g["Winsize"][0].number, 1024);
  EXPECT_EQ(g["Winsize"][1].number, 768);
  const Json& f = j["fields"];
  for (const char* name : {"background", "titleLogo", "restaurant", "playButton", "soundButton", "glints"}) {
    EXPECT_TRUE(f.has(name)) << name;
  }
  ASSERT_EQ(f["glints"].items.size(), 50u);
  const Json& play = f["playButton"];
  EXPECT_EQ(play.keys(), (std::vector<std::string>{"picture", "x", "y", "sx", "sy", "rotation", "opacity", "visible",
                                                    "z", "actions", "w", "h"}));
  EXPECT_EQ(play["picture"].text, "main_play_button.png");
  EXPECT_EQ(play["x"].number, 512);
  EXPECT_EQ(j["store"]["isRunMoreThanOnce"].type, Json::Type::Bool);
  // The count covers what a launch leaves in a fresh store, so a change to the keys written there
  // has to be matched here.
  EXPECT_EQ(j["store"].members.size(), 2035u);
  EXPECT_EQ(j["audio"]["music"].text, "2home_music.mp3");
  EXPECT_TRUE(j["audio"]["musicPlaying"].boolean);
  // The whole log is searched because the line's place among the others is not part of the
  // promise.
  bool demo = false;
  for (const Json& line : j["log"].items) demo = demo || line.text == "Demo : 0";
  EXPECT_TRUE(demo);
}

TEST_F(RunnerTest, DumpNamesSelectFieldsInTheScreensOrder) {
  // The names are asked for in the opposite order to the one expected, so echoing the request
  // would fail.
  Json j = dumpOf("launch\ndump soundButton titleLogo");
  EXPECT_EQ(j["fields"].keys(), (std::vector<std::string>{"titleLogo", "soundButton"}));
  // The rest of the object stays whole.
  EXPECT_TRUE(j["store"].has("globleCoin"));
}

TEST_F(RunnerTest, EffectsLogAndHostAreThoseSinceTheLastDump) {
  // The 2.1 s carry the level select past the 2 s at which it asks for its advertisement, which
  // gives the one host call; the tap then turns the page to 10 and makes the one sound.
  ASSERT_EQ(runner->runScript("launch\nopen LevelScene\nwait 2.1\ntap 904 145\ndump pageStart"), "");
  Json first;
  ASSERT_TRUE(testing::parseJson(dumps.back(), first));
  EXPECT_EQ(first["fields"]["pageStart"].number, 10);
  EXPECT_EQ(first["host"].items.size(), 1u);
  EXPECT_EQ(first["host"][0].text, "AdmobFullScreenAds");
  ASSERT_EQ(first["audio"]["effects"].items.size(), 1u);
  EXPECT_EQ(first["audio"]["effects"][0].text, "Button Tap.wav");
  // Only one more second has passed since the first dump, so anything found here would be a report
  // given twice.
  Json second = dumpOf("wait 1\ndump pageStart");
  EXPECT_TRUE(second["host"].items.empty());
  EXPECT_TRUE(second["log"].items.empty());
  EXPECT_TRUE(second["audio"]["effects"].items.empty());
}

TEST_F(RunnerTest, AScreenLeftThroughAFadeRunsNoMore) {
  // The level select asks for its advertisement 2 s after it opens; left
  // through the back button's 1 s fade at 1.5 s, it is only drawn after that.
  Json leaving = dumpOf("launch\nopen LevelScene\nwait 1.5\ntap 50 720\nwait 0.8\ndump");
  EXPECT_EQ(leaving["scene"].text, "MainScreen");
  EXPECT_TRUE(leaving["transition"].boolean);
  // With the tap at 1.5 s and 0.8 s more, the level select is about 2.3 s old: past its 2 s
  // request, yet still inside the fade. An empty host shows that its timer stopped when it was
  // left.
  EXPECT_TRUE(leaving["host"].items.empty());
  // Another second outlasts the fade, so this catches a request that was merely put off until the
  // fade's end.
  Json after = dumpOf("wait 1\ndump");
  EXPECT_FALSE(after["transition"].boolean);
  EXPECT_TRUE(after["host"].items.empty());
}

TEST_F(RunnerTest, DumpFollowsFadesAndTheEnd) {
  Json fading = dumpOf("launch\ntap 512 270\nwait 0.5\ndump pageStart");
  // During the fade the dump is of the incoming screen.
  EXPECT_EQ(fading["scene"].text, "LevelScene");
  EXPECT_TRUE(fading["transition"].boolean);
  // The field comes from the level select, so naming it also works while that screen is still
  // fading in.
  EXPECT_EQ(fading["fields"].keys(), std::vector<std::string>{"pageStart"});
}

TEST_F(RunnerTest, DumpAfterTheEnd) {
  Json ended = dumpOf("launch\nkey back\ndump");
  EXPECT_EQ(ended["scene"].type, Json::Type::Null);
  EXPECT_TRUE(ended["ended"].boolean);
}

// Once the main screen's back key has ended the application, nothing but a
// dump may run: an `open` would build a screen with no application under it.
TEST_F(RunnerTest, CommandsAfterTheEndAreRefused) {
  for (const char* line : {"open LevelScene", "open PlayArea 0", "tap 512 270", "down 1 2", "key back", "wait 1",
                           "frames 1", "background", "foreground", "launch", "store int globleCoin 5",
                           "global COINS 3", "rand 1"}) {
    // Each command gets a newly ended game, so that one wrongly accepted cannot affect the next.
    start();
    ASSERT_EQ(runner->runScript("launch\nkey back"), "");
    EXPECT_EQ(runner->runScript(std::string("# ended\n") + line),
              "line 2: the application has ended; only dump runs after the end")
        << line;
    // For the open lines this is the real check: an error alone would not show that no screen was
    // built.
    EXPECT_EQ(runner->screen(), nullptr) << line;
  }
  start();
  ASSERT_EQ(runner->runScript("launch\nkey back"), "");
  Json j = dumpOf("dump");
  EXPECT_TRUE(j["ended"].boolean);
  // The store can still be read once the application has ended, and this fresh save has no coins.
  EXPECT_EQ(j["store"]["globleCoin"].number, 0);
}

// A store key is whatever bytes the scenario gave; the dump stays UTF-8.
TEST_F(RunnerTest, DumpIsValidUtf8WhateverTheStoreKeysHold) {
  // The three keys cover a byte that can't occur in UTF-8, a well-formed two-byte letter, and the
  // first two bytes of a three-byte sequence cut short.
  Json j = dumpOf("store int k\xff 1\nstore int caf\xc3\xa9 2\nstore int half\xe2\x82 3\ndump");
  ASSERT_FALSE(dumps.empty());
  EXPECT_TRUE(testing::isUtf8(dumps.back())) << dumps.back();
  // These look at the raw text, since parsing would turn the escapes back into characters. Bytes
  // that form no character are escaped one by one, so e2 82 gives two escapes, while the
  // well-formed c3 a9 passes unchanged.
  EXPECT_NE(dumps.back().find("\"k\\u00ff\":1"), std::string::npos) << dumps.back();
  EXPECT_NE(dumps.back().find("\"caf\xc3\xa9\":2"), std::string::npos) << dumps.back();
  EXPECT_NE(dumps.back().find("\"half\\u00e2\\u0082\":3"), std::string::npos) << dumps.back();
  EXPECT_EQ(j["store"].members.size(), 3u);
}

// The runner holds only what the next dump reports, however many screens
// a long run opens.
TEST_F(RunnerTest, KeepsOnlyTheLogLinesTheNextDumpReports) {
  ASSERT_EQ(runner->runScript("launch\nopen LevelScene\nwait 2.1\ntap 904 145"), "");
  EXPECT_FALSE(runner->log().empty());
  EXPECT_FALSE(runner->hostCalls().empty());
  // This has to be a copy taken before the dump, because the dump empties the runner's log.
  std::vector<std::string> held = runner->log();
  Json first = dumpOf("dump pageStart");
  ASSERT_EQ(first["log"].items.size(), held.size());
  for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(first["log"][i].text, held[i]);
  EXPECT_TRUE(runner->log().empty());
  EXPECT_TRUE(runner->hostCalls().empty());
  // These opens run without a dump between them, so their log lines gather and the next dump must
  // report them all.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(runner->runScript("open LevelScene\nwait 0.1"), "");
  held = runner->log();
  Json later = dumpOf("dump pageStart");
  EXPECT_EQ(later["log"].items.size(), held.size());
  EXPECT_TRUE(runner->log().empty());
}

// The sounds of a played level are held only until the next dump reports
// them, and a driver that never dumps can let them go.
TEST_F(RunnerTest, KeepsNoSoundRequestsBeyondTheNextDump) {
  ASSERT_EQ(runner->runScript("launch\nopen PlayArea 0\nautoplay 90"), "");
  engine::HeadlessAudio* audio = runner->headlessAudio();
  ASSERT_NE(audio, nullptr);
  // The level has made sounds, yet the audio object holds none: the runner has already taken them
  // over, and the dump below reports them from there.
  EXPECT_TRUE(audio->requests().empty());
  Json played = dumpOf("dump levelScore");
  EXPECT_GT(played["audio"]["effects"].items.size(), 10u);
  ASSERT_EQ(runner->runScript("open PlayArea 0\nautoplay 90"), "");
  EXPECT_FALSE(runner->log().empty());
  // This lets go of the log, the host calls and the sounds together without printing; the dump
  // after it must find all three empty.
  runner->forgetReports();
  EXPECT_TRUE(runner->log().empty());
  EXPECT_TRUE(runner->hostCalls().empty());
  Json after = dumpOf("dump levelScore");
  EXPECT_TRUE(after["audio"]["effects"].items.empty());
  EXPECT_TRUE(after["log"].items.empty());
  EXPECT_TRUE(after["host"].items.empty());
}

TEST_F(RunnerTest, LevelSelectFieldsAreArraysOfNodes) {
  Json j = dumpOf("launch\nstore int globleStar_0 2\nopen LevelScene\ndump levelButton levelStar walletLabel sparkle");
  ASSERT_EQ(j["fields"]["levelButton"].items.size(), 1000u);
  ASSERT_EQ(j["fields"]["levelStar"].items.size(), 1000u);
  // Each level has its own array of three stars. With 2 stored for level 0, index 1 is shown and
  // index 2 is hidden.
  ASSERT_EQ(j["fields"]["levelStar"][0].items.size(), 3u);
  EXPECT_TRUE(j["fields"]["levelStar"][0][1]["visible"].boolean);
  EXPECT_FALSE(j["fields"]["levelStar"][0][2]["visible"].boolean);
  EXPECT_EQ(j["fields"]["walletLabel"]["text"].text, "0");
  EXPECT_TRUE(j["fields"]["sparkle"].has("active"));
  EXPECT_EQ(j["fields"]["levelButton"][1]["opacity"].number, 150);
}

TEST_F(RunnerTest, FloatFieldsPrintTheValueTheGameHolds) {
  Options o;
  // A square window does not have the 4:3 shape of the default, so the scales are no longer plain
  // 1 or 2.
  o.size = engine::Size(1000, 1000);
  start(std::move(o));
  Json j = dumpOf("launch\ndump");
  // The text is compared with what the writer makes of the game's own variable, and the next line
  // checks the way back: the parsed double, narrowed to float, must be the same value.
  EXPECT_EQ(j["globals"]["scaleX"].text, jsonNumber(fryvale::scaleX));
  EXPECT_EQ(static_cast<float>(j["globals"]["scaleX"].number), fryvale::scaleX);
  // 0.9765625 is 125/128, which a float holds exactly, so it can be written out here.
  EXPECT_EQ(j["globals"]["scaleY"].text, "0.9765625");
}

TEST_F(RunnerTest, GlobalsAreSetByName) {
  // No launch is needed for these, and nothing runs after them that could change the values before
  // the dump.
  Json j = dumpOf("global whichLevel 12\nglobal MUSIC false\nglobal COINS 99\nglobal globleKitchen 1\ndump");
  EXPECT_EQ(j["globals"]["whichLevel"].number, 12);
  EXPECT_FALSE(j["globals"]["MUSIC"].boolean);
  EXPECT_EQ(j["globals"]["COINS"].number, 99);
  EXPECT_EQ(j["globals"]["globleKitchen"].number, 1);
}

TEST_F(RunnerTest, RandomDrawsFollowTheSeedAfterQueuedValues) {
  Options o;
  o.seed = 42;
  start(std::move(o));
  // The script does not launch, so the game has drawn nothing and the generator is still at its
  // start. 4294967295 is the largest 32-bit value and must come through whole.
  ASSERT_EQ(runner->runScript("rand 7 4294967295"), "");
  auto& random = engine::Director::instance().random();
  std::mt19937 expected(42);
  EXPECT_EQ(random.next(), 7u);
  EXPECT_EQ(random.next(), 4294967295u);
  // The third draw equals the first output of a fresh mt19937 with the same seed, so the queued
  // values were served without using up any of the seeded sequence.
  EXPECT_EQ(random.next(), expected());
  EXPECT_EQ(random.next(), expected());
}

TEST_F(RunnerTest, TemporarySaveIsRemovedAndAGivenOneKept) {
  // The path is read now because the runner that owns this save is gone by the time its removal is
  // checked.
  std::string temp = runner->savePath();
  ASSERT_EQ(runner->runScript("launch"), "");
  EXPECT_TRUE(std::filesystem::exists(temp));
  std::string kept = (std::filesystem::temp_directory_path() /
                      ("fryvale-sim-kept-save-" + std::to_string(::getpid()) + ".sqlite"))
                         .string();
  // A file left by an earlier process with the same id would otherwise supply its own values.
  std::filesystem::remove(kept);
  Options o;
  o.savePath = kept;
  start(std::move(o));
  EXPECT_FALSE(std::filesystem::exists(temp));
  ASSERT_EQ(runner->runScript("launch\nstore int globleCoin 31"), "");
  // Starting again destroys the runner that used the kept save, the point at which a temporary one
  // would be deleted.
  start();
  EXPECT_TRUE(std::filesystem::exists(kept));
  Options again;
  again.savePath = kept;
  start(std::move(again));
  Json j = dumpOf("dump");
  // This runner has only opened the file and dumped, so the 31 was read back from disk.
  EXPECT_EQ(j["store"]["globleCoin"].number, 31);
  // The runner goes first so that the save is no longer in use when its files are deleted. The
  // suffixes are those of SQLite's side files, and removing one that does not exist is no error.
  runner.reset();
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(kept + suffix);
}

// Records the window points of every touch event reaching the screen.
struct TouchLog {
  std::vector<std::string> events;
  // The callbacks keep a pointer to this log, so it must outlive every touch sent to the screen.
  // They go to the screen showing now; one opened later needs its own call.
  void listenOn(engine::Layer* screen) {
    auto l = engine::TouchListener::make();
    // The comma runs add, which returns nothing, and then makes true the callback's answer.
    l->onTouchBegan = [this](engine::Touch* t) { return add("down", t), true; };
    l->onTouchMoved = [this](engine::Touch* t) { add("move", t); };
    l->onTouchEnded = [this](engine::Touch* t) { add("up", t); };
    engine::Director::instance().eventDispatcher().addListener(std::move(l), screen);
  }
  // One event becomes a line such as "move 50 25 #0": the kind, the window point and the touch id.
  void add(const char* what, engine::Touch* t) {
    events.push_back(std::string(what) + " " + jsonNumber(t->location().x) + " " + jsonNumber(t->location().y) +
                     " #" + std::to_string(t->id()));
  }
};

TEST_F(RunnerTest, TouchesArriveInWindowPointsOfTheDesignSpace) {
  Options o;
  o.size = engine::Size(2048, 1536);
  start(std::move(o));
  ASSERT_EQ(runner->runScript("launch\ntap 800 100"), "");  // off every button
  TouchLog log;
  // The screen exists only after the launch, so the log is attached here, and the tap before it is
  // not among the events.
  log.listenOn(runner->screen());
  ASSERT_EQ(runner->runScript("drag 0 0 100 50 4\ndown 10 20 3\nmove 11 21 3\nup 12 22 3\ntap 1.5 2"), "");
  // Each point is doubled, as the window is twice 1024x768. The drag's four steps move by 25 and
  // 12.5, which arrive as 50 and 25, and the up repeats the last point. The third number of down,
  // move and up is the touch id; drag and tap use 0.
  EXPECT_EQ(log.events, (std::vector<std::string>{"down 0 0 #0", "move 50 25 #0", "move 100 50 #0", "move 150 75 #0",
                                                  "move 200 100 #0", "up 200 100 #0", "down 20 40 #3",
                                                  "move 22 42 #3", "up 24 44 #3", "down 3 4 #0", "up 3 4 #0"}));
}

}  // namespace
}  // namespace fryvale::sim
