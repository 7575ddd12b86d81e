// A recording kept in memory (the page's FV.record()): read mid-session it
// is what a recording in a file holds once finished, and reading it stops
// nothing; the text replays in the runner to the state it was read in.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/input_target.h"
#include "game/app/globals.h"
#include "tests/support/temp_dir.h"
#include "tools/record/session_recorder.h"
#include "tools/sim/runner.h"

namespace fryvale::sim {
namespace {

using record::SessionRecorder;

// A phone's landscape window, so that design and window points differ.
constexpr engine::Size kPhone{844, 390};
constexpr uint32_t kSeed = 4242;

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A short session on the way to the level select: frames, a tap on PLAY,
// another touch; play() answers the dump at its end and gives what the
// recorder read mid-way.
struct Session {
  std::unique_ptr<Runner> runner;
  std::vector<std::string> dumps;

  Session() {
    Options o;
    o.size = kPhone;
    o.seed = kSeed;
    o.output = [this](const std::string& line) { dumps.push_back(line); };
    runner = std::make_unique<Runner>(std::move(o));
  }

  std::string play(SessionRecorder& recorder, std::string* midway) {
    auto& d = engine::Director::instance();
    engine::GameInput game(d, nullptr);
    recorder.begin(d, kSeed, kPhone, game);
    EXPECT_EQ(runner->runLine("launch", 1), "");
    runner->advanceFrames(90);
    const engine::Vec2 play = designPoint(512, 270);
    recorder.touchBegan(0, play);
    runner->advanceFrames(6);
    recorder.touchEnded(0, play);
    runner->advanceFrames(40);
    if (midway != nullptr) *midway = recorder.text();
    recorder.touchBegan(1, designPoint(300, 300));
    recorder.touchEnded(1, designPoint(300, 300));
    runner->advanceFrames(120);
    return runner->dump();
  }
};

TEST(MemoryRecording, ReadsAsTheFinishedFileAndGoesOnRecording) {
  test_support::TempDir dir;
  std::string error;
  std::string fileDump, memoryDump, midway;
  {
    Session session;
    auto file = SessionRecorder::open(dir.file("session.txt"), &error);
    ASSERT_NE(file, nullptr) << error;
    fileDump = session.play(*file, nullptr);
    file->finish();
  }
  std::string whole;
  {
    Session session;
    auto memory = SessionRecorder::inMemory("session.txt", "the desktop game");
    memoryDump = session.play(*memory, &midway);
    whole = memory->text();
  }
  // Alike but for the first line's file name.
  const std::string written = slurp(dir.file("session.txt"));
  const auto body = [](const std::string& text) { return text.substr(text.find('\n')); };
  EXPECT_EQ(body(whole), body(written));
  EXPECT_EQ(memoryDump, fileDump);
  // What was read mid-way is the start of the rest, but for its closing lines.
  const std::string closing = "# The state the session was left in:\ndump\n";
  ASSERT_GE(midway.size(), closing.size());
  EXPECT_EQ(midway.substr(midway.size() - closing.size()), closing);
  EXPECT_EQ(whole.compare(0, midway.size() - closing.size(), midway, 0, midway.size() - closing.size()), 0);
  EXPECT_NE(whole.find("frames 40\ndown"), std::string::npos) << whole;
  EXPECT_EQ(whole.substr(whole.size() - closing.size() - 11), "frames 120\n" + closing);
}

TEST(MemoryRecording, ReplaysToTheStateItWasReadIn) {
  std::string midway, replayedDump;
  std::string atReading;
  {
    Session session;
    auto memory = SessionRecorder::inMemory("session.txt", "the browser game");
    auto& d = engine::Director::instance();
    engine::GameInput game(d, nullptr);
    memory->begin(d, kSeed, kPhone, game);
    ASSERT_EQ(session.runner->runLine("launch", 1), "");
    session.runner->advanceFrames(90);
    memory->touchBegan(0, designPoint(512, 270));
    session.runner->advanceFrames(3);
    memory->touchEnded(0, designPoint(512, 270));
    session.runner->advanceFrames(70);
    midway = memory->text();
    atReading = session.runner->dump();
  }
  EXPECT_EQ(midway.rfind("# fryvale-sim --seed 4242 --size 844x390 session.txt\n", 0), 0u) << midway;
  EXPECT_NE(midway.find("# A session of the browser game:"), std::string::npos);
  Session replay;
  ASSERT_EQ(replay.runner->runScript(midway), "");
  ASSERT_FALSE(replay.dumps.empty());
  EXPECT_EQ(replay.dumps.back(), atReading);
}

}  // namespace
}  // namespace fryvale::sim
