// fryvale --record end to end: a desktop session in an offscreen window, on a
// display of uneven frames (a fake clock), fed synthetic SDL events — mouse,
// two fingers, focus lost and regained — is written as a scenario, and the
// built fryvale-sim, run with the command line the file starts with, reaches
// the very state the desktop was left in.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/save_store.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/sdl_system.h"
#include "game/app/globals.h"
#include "game/app/save_identity.h"
#include "shell_command.h"
#include "tests/sim/json_reader.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tools/fryvale/desktop_session.h"
#include "tools/record/session_recorder.h"
#include "tools/sim/dump.h"
#include "tools/sim/runner.h"

namespace fryvale::testing {
namespace {

namespace sdl = engine::sdl;

// Not 1024 x 768: design points do not land on whole window points, so the
// written coordinates have to be exact, not merely close.
constexpr float kWidth = 1300, kHeight = 900;

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string lastLine(const std::string& text) {
  std::string trimmed = text.substr(0, text.find_last_not_of('\n') + 1);
  size_t start = trimmed.rfind('\n');
  return start == std::string::npos ? trimmed : trimmed.substr(start + 1);
}

// A design point as SDL's window coordinates (top left, y down) in the window
// of the game's own size.
SDL_Point windowAt(float x, float y) {
  return {static_cast<int>(x * kWidth / 1024), static_cast<int>(kHeight - y * kHeight / 768)};
}

SDL_Event rawMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

SDL_Event mouse(Uint32 type, float x, float y) {
  SDL_Point at = windowAt(x, y);
  return rawMouse(type, at.x, at.y);
}

// A finger at a design point, as SDL gives it: a fraction of the window.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x / 1024;
  e.tfinger.y = 1 - y / 768;
  return e;
}

std::function<void()> push(std::vector<SDL_Event> events) {
  return [events] {
    for (SDL_Event e : events) SDL_PushEvent(&e);
  };
}

SDL_Event escape() {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_ESCAPE;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// The paths of the values where two dumps differ, leaving out the given
// member names wherever they stand, and the content size of labels.
void differences(const Json& a, const Json& b, const std::string& path, const std::vector<std::string>& skipped,
                 std::vector<std::string>& out) {
  if (a.type != b.type) {
    out.push_back(path + " (type)");
    return;
  }
  switch (a.type) {
    case Json::Type::Object: {
      if (a.keys() != b.keys()) {
        out.push_back(path + " (members)");
        return;
      }
      const bool label = a.has("text");
      for (const auto& [key, value] : a.members) {
        bool skip = label && (key == "w" || key == "h");
        for (const std::string& s : skipped) skip = skip || s == key;
        if (!skip) differences(value, b[key], path + "." + key, skipped, out);
      }
      return;
    }
    case Json::Type::Array:
      if (a.items.size() != b.items.size()) {
        out.push_back(path + " (length)");
        return;
      }
      for (size_t i = 0; i < a.items.size(); ++i) {
        differences(a.items[i], b.items[i], path + "[" + std::to_string(i) + "]", skipped, out);
      }
      return;
    case Json::Type::Number:
    case Json::Type::String:
      if (a.text != b.text) out.push_back(path + ": " + a.text + " / " + b.text);
      return;
    case Json::Type::Bool:
      if (a.boolean != b.boolean) out.push_back(path);
      return;
    case Json::Type::Null:
      return;
  }
}

// fryvale-sim's standard output and exit status.
Outcome runSim(const std::string& arguments) {
  return runShellCommand(std::string("'") + FRYVALE_SIM_BINARY + "' --assets '" + FRYVALE_ASSET_DIR + "' " +
                         arguments + " 2>/dev/null");
}

class RecordedSession : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::instance().reset();
    resetGlobals();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    sdl::useOffscreenVideo();
    system_ = std::make_unique<sdl::SdlSystem>();
    ASSERT_TRUE(system_->ok()) << system_->error();
    std::string error;
    window_ = sdl::DesktopWindow::open({"Fryvale test", {kWidth, kHeight}, true}, &error);
    ASSERT_NE(window_, nullptr) << error;
  }
  void TearDown() override {
    window_.reset();
    system_.reset();
    unsetenv("SDL_AUDIODRIVER");
    resetGlobals();
  }

  // Plays displayed frames of the given lengths in turn, doing what is due
  // at a frame (pushing its events) just before it runs; answers the
  // desktop's dump at the end.
  std::string play(desktop::DesktopSession& session, const std::vector<double>& frameLengths, int frames,
                   const std::map<int, std::function<void()>>& due) {
    for (int i = 0; i < frames; ++i) {
      auto at = due.find(i);
      if (at != due.end()) at->second();
      now_ += frameLengths[static_cast<size_t>(i) % frameLengths.size()];
      if (!session.runFrame()) break;
    }
    sim::DumpInput in;
    in.frames = session.steps();
    in.t = static_cast<double>(in.frames) * sim::Runner::kFrame;
    return sim::writeDump(in, {}, nullptr);
  }

  desktop::SessionSetup setup(const std::string& recording) {
    desktop::SessionSetup s;
    s.size = {kWidth, kHeight};
    s.savePath = folder_.file("save.db");
    s.assetDir = FRYVALE_ASSET_DIR;
    s.seed = 3141592653u;
    std::string error;
    s.recorder = record::SessionRecorder::open(recording, &error);
    EXPECT_NE(s.recorder, nullptr) << error;
    s.now = [this] { return now_; };
    return s;
  }

  // Runs the recording with the fryvale-sim command line its first comment
  // gives and compares the dump it ends with to the desktop's.
  void expectReplayReaches(const std::string& scenario, const Json& desktop) {
    const std::string head = "# fryvale-sim ";
    ASSERT_EQ(scenario.compare(0, head.size(), head), 0) << scenario;
    const std::string arguments = scenario.substr(head.size(), scenario.find('\n') - head.size());
    EXPECT_NE(arguments.find("--seed 3141592653 --size 1300x900 "), std::string::npos) << arguments;
    Outcome replay = runSim(arguments);
    ASSERT_EQ(replay.status, 0) << scenario;
    Json replayed;
    ASSERT_TRUE(parseJson(lastLine(replay.output), replayed)) << replay.output;

    // Left out, as they cannot match: the log and the host calls (the
    // desktop host answers the advertisements with a log line, the runner
    // lists them in `host`), the sound effects played (only the runner's
    // audio keeps a list), and the content size of labels (measured by the
    // desktop's fonts, estimated headless).
    // And what the desktop shows a new player beyond the game's state (the
    // hint hand, the notices), which the runner shows only when asked.
    Json shown = desktop;
    for (auto& [key, value] : shown.members) {
      if (key != "fields") continue;
      std::erase_if(value.members, [](const auto& field) {
        return field.first == "hintHand" || field.first == "resultVerdictLabel" ||
               field.first == "shopNoticeLabel" || field.first == "shopOwnedLabel";
      });
    }
    std::vector<std::string> differ;
    differences(shown, replayed, "", {"log", "host", "effects"}, differ);
    std::string list;
    for (const std::string& d : differ) list += d + "\n";
    EXPECT_TRUE(differ.empty()) << list;
  }

  test_support::TempDir folder_;
  double now_ = 100;
  std::unique_ptr<sdl::SdlSystem> system_;
  std::unique_ptr<sdl::DesktopWindow> window_;
};

TEST_F(RecordedSession, ReplaysToTheStateTheDesktopWasLeftIn) {
  const std::string recording = folder_.file("session with space.txt");
  // Uneven display frames: steps of none, one, two; one stall of 0.6 s.
  const std::vector<double> lengths = {1.0 / 60, 1.0 / 144, 1.0 / 30, 0.012, 0.021, 0.0071, 0.6,
                                       1.0 / 60, 0.019,     0.014,    1.0 / 60, 0.025, 1.0 / 120, 0.017};
  std::map<int, std::function<void()>> due = {
      // The title screen's play button, then the first level's button.
      {20, push({mouse(SDL_MOUSEBUTTONDOWN, 512, 270), mouse(SDL_MOUSEBUTTONUP, 512, 270)})},
      {140, push({mouse(SDL_MOUSEBUTTONDOWN, 163, 499)})},
      {141, push({mouse(SDL_MOUSEBUTTONUP, 163, 499)})},
      // In the level, once touches are on: the bun and patty trays by finger ...
      {600, push({finger(SDL_FINGERDOWN, 41, 393.65f, 141.7f), finger(SDL_FINGERUP, 41, 393.65f, 141.7f)})},
      {610, push({finger(SDL_FINGERDOWN, 42, 783.08f, 126.78f)})},
      // ... a second finger while the first is down ...
      {612, push({finger(SDL_FINGERDOWN, 43, 300.3f, 400.7f), finger(SDL_FINGERMOTION, 43, 320.1f, 410.9f)})},
      {614, push({finger(SDL_FINGERUP, 42, 783.08f, 126.78f), finger(SDL_FINGERUP, 43, 330.5f, 420.2f)})},
      // ... away and back ...
      {650, push({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)})},
      {700, push({windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)})},
      // ... a drag with the mouse across the kitchen ...
      {760, push({mouse(SDL_MOUSEBUTTONDOWN, 783.08f, 126.78f), mouse(SDL_MOUSEMOTION, 700, 200)})},
      {762, push({mouse(SDL_MOUSEMOTION, 600, 250), mouse(SDL_MOUSEMOTION, 500, 300)})},
      {765, push({mouse(SDL_MOUSEBUTTONUP, 500, 300)})},
      // ... and, in a window made half as large again, the mouse held down
      // at a point that no design point lands on exactly (466.67 points):
      // the game must get the point the replay will compute.
      {1080, [this] { SDL_SetWindowSize(window_->window(), 1950, 1350); }},
      {1090, push({rawMouse(SDL_MOUSEBUTTONDOWN, 700, 600), rawMouse(SDL_MOUSEMOTION, 702, 604)})},
  };
  std::string desktopDump;
  uint64_t steps = 0;
  {
    desktop::DesktopSession session(setup(recording), *window_);
    desktopDump = play(session, lengths, 1100, due);
    steps = session.steps();
    session.finish();
  }
  const std::string scenario = slurp(recording);

  // The session was really played, through touches of both kinds, at uneven steps.
  Json desktop;
  ASSERT_TRUE(parseJson(desktopDump, desktop)) << desktopDump;
  EXPECT_EQ(desktop["scene"].text, "PlayArea");
  EXPECT_NE(steps, 1100u);
  EXPECT_EQ(scenario.find("\nstore "), std::string::npos) << "a fresh save holds nothing";
  for (const char* line : {"\nlaunch\n", "\ndown ", " 0\n", "\nmove ", "\nup ", "\nbackground\n", "\nforeground\n",
                           "\nframes ", "\ndump\n"}) {
    EXPECT_NE(scenario.find(line), std::string::npos) << line << " missing from:\n" << scenario;
  }

  expectReplayReaches(scenario, desktop);
}

// A player with progress: the save at the start goes into the recording. The
// session goes to the level select and back by the back key, which changes
// the screen from within its handler, and ends on the title screen's moving
// glints: a step more or less for the new screen on either side would show.
TEST_F(RecordedSession, CarriesTheSaveItStartedFrom) {
  {
    auto store = engine::SaveStore::open(folder_.file("save.db"), kSaveIdentity);
    store->setBool("isRunMoreThanOnce", true);
    store->setInt("globleCoin", 777);
    store->setInt("globleLevelScore_0", 95);
    store->setInt("globleStar_0", 2);
    store->flush();
  }
  const std::string recording = folder_.file("progress.txt");
  std::string desktopDump;
  {
    desktop::DesktopSession session(setup(recording), *window_);
    desktopDump = play(session, {1.0 / 60, 0.009, 0.027}, 140,
                       {{30, push({mouse(SDL_MOUSEBUTTONDOWN, 512, 270), mouse(SDL_MOUSEBUTTONUP, 512, 270)})},
                        {125, push({escape()})}});
    session.finish();
  }
  const std::string scenario = slurp(recording);
  for (const char* line : {"\nstore int globleCoin 777\n", "\nstore int globleLevelScore_0 95\n",
                           "\nstore bool isRunMoreThanOnce true\n"}) {
    EXPECT_NE(scenario.find(line), std::string::npos) << line << " missing from:\n" << scenario;
  }
  Json desktop;
  ASSERT_TRUE(parseJson(desktopDump, desktop)) << desktopDump;
  EXPECT_EQ(desktop["scene"].text, "MainScreen");
  EXPECT_NE(scenario.find("\nkey back\n"), std::string::npos) << scenario;
  expectReplayReaches(scenario, desktop);
}

// The back key on the title screen ends the game; whatever comes after it in
// the same frame is not written (the runner refuses commands once the game
// has ended), and the recording runs to its end.
TEST_F(RecordedSession, EndsWhereTheGameEndedItself) {
  const std::string recording = folder_.file("ended.txt");
  {
    desktop::DesktopSession session(setup(recording), *window_);
    play(session, {1.0 / 60}, 60,
         {{30, push({escape(), mouse(SDL_MOUSEBUTTONDOWN, 512, 270), mouse(SDL_MOUSEBUTTONUP, 512, 270)})}});
    EXPECT_TRUE(engine::Director::instance().hasEnded());
    EXPECT_FALSE(session.runFrame());
    session.finish();
  }
  const std::string scenario = slurp(recording);
  const std::string ending = "\nlaunch\nframes 30\nkey back\n# The game ended itself here.\n";
  ASSERT_GE(scenario.size(), ending.size());
  EXPECT_EQ(scenario.substr(scenario.size() - ending.size()), ending) << scenario;
  Outcome replay = runSim("'" + recording + "'");
  EXPECT_EQ(replay.status, 0) << scenario;
  EXPECT_EQ(replay.output, "");
}

// A recording that runs out of disk stops with one log line; the game plays on.
TEST_F(RecordedSession, AFullDiskStopsTheRecordingNotTheGame) {
  test_support::LogCapture log;
  {
    desktop::DesktopSession session(setup("/dev/full"), *window_);
    const std::string dump =
        play(session, {1.0 / 60}, 120,
             {{30, push({mouse(SDL_MOUSEBUTTONDOWN, 512, 270), mouse(SDL_MOUSEBUTTONUP, 512, 270)})},
              {40, push({mouse(SDL_MOUSEBUTTONDOWN, 100, 100), mouse(SDL_MOUSEBUTTONUP, 100, 100)})}});
    Json state;
    ASSERT_TRUE(parseJson(dump, state)) << dump;
    EXPECT_EQ(state["scene"].text, "LevelScene");
    session.finish();
  }
  EXPECT_EQ(log.countContaining("the recording /dev/full could not be written on"), 1);
}

}  // namespace
}  // namespace fryvale::testing
