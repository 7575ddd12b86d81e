#pragma once
// Runs the real game on the engine's Director from scenario commands and
// describes its state as JSON (the dump). One Runner at a time: it owns the
// Director singleton for its life, resetting it when made and when gone.
//
// The Runner decides what a command does; how a frame is advanced is the
// stepper's (by default Director::step). A desktop host that wants to draw
// makes the Runner first, then installs its renderer, text measurer or
// audio on the Director, and may wrap the stepper.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/sim/monkey.h"
#include "tools/sim/scenario.h"

namespace engine {
class HeadlessAudio;
class Layer;
}  // namespace engine

namespace fryvale {
class AppDelegate;
}

namespace fryvale::sim {

// The asset folder built beside the tools.
std::string defaultAssetDir();

struct Options {
  engine::Size size{1024, 768};  // window size in points for the start-up handler
  std::string savePath;          // the store's file; "" = a fresh temporary one, removed at the end
  uint32_t seed = 1;             // of the Director's random source
  std::string assetDir = defaultAssetDir();
  bool echoLog = false;          // also copy the game's log lines to stderr
  bool recordAudioRequests = false;  // keep every audio request, for tests that read them
  // The new player's aids (game/app/player_aids.h): the hint hand on every
  // level, and the verdict and shop notices. Off, the game is its rules alone.
  bool hints = false;
  bool notices = false;
  autoplay::PlayerOptions player;  // of the `autoplay` command
  // Told what each `monkey` did once it stops (nothing by default).
  std::function<void(uint32_t seed, const MonkeyCounts&)> monkeyDone;
  // Receives each dump line (without newline). Default: stdout, flushed.
  std::function<void(const std::string&)> output;
};

class Runner {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Runner(Options options);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // Each returns "" when done, else "line N: reason": a line that cannot run
  // (nothing of it ran), or a promise of the game that a `monkey` saw broken
  // (brokenInvariant() tells which). Once the application has ended only
  // `dump` runs.
  std::string run(const Command& command);
  std::string runLine(std::string_view text, int lineNumber);
  // Every line in order; stops at the first one that fails.
  std::string runScript(std::string_view text);

  // The dump's JSON line. With names, `fields` holds only those; a name the
  // screen lacks is reported in *error (when given) as "no field ...".
  // Effects, log lines and host calls are those since the previous dump.
  std::string dump(const std::vector<std::string>& names = {}, std::string* error = nullptr);

  // Advances frames through the stepper, counting them from launch.
  void advanceFrames(int64_t frames);
  void setStepper(std::function<void(double dt)> stepper);

  bool launched() const { return launched_; }
  // The last failure was a broken promise of the game, not a bad line.
  bool brokenInvariant() const { return brokenInvariant_; }
  // What the last `monkey` did.
  const MonkeyCounts& monkeyCounts() const { return monkeyCounts_; }
  uint64_t frames() const { return frames_; }
  double time() const { return static_cast<double>(frames_) * kFrame; }
  // The log lines and host calls the next dump reports: those since the
  // previous dump. Nothing older is kept, so a long run does not grow.
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<std::string>& hostCalls() const { return host_; }
  // Drops what the next dump would report, for a driver that never dumps
  // (a campaign), so its run stays as small as one level's.
  void forgetReports();
  // The headless audio the runner installed, or null once replaced.
  engine::HeadlessAudio* headlessAudio() const;
  // The running screen's layer (the incoming one during a fade), or null.
  engine::Layer* screen() const;
  AppDelegate& app() { return *app_; }
  const std::string& savePath() const { return savePath_; }

 private:
  std::string fail(const Command& c, std::string_view reason) const;
  std::string runTouch(const Command& c);
  std::string runOpen(const Command& c);
  std::string runGlobal(const Command& c);
  std::string runDump(const Command& c);
  std::string runAutoplay(const Command& c);
  std::string runMonkey(const Command& c);
  void callApp(void (AppDelegate::*fn)());
  engine::Vec2 windowPoint(float x, float y) const;

  Options options_;
  std::unique_ptr<AppDelegate> app_;
  std::function<void(double)> stepper_;
  std::string tempDir_;
  std::string savePath_;
  engine::HeadlessAudio* audio_ = nullptr;
  bool launched_ = false;
  bool brokenInvariant_ = false;
  MonkeyCounts monkeyCounts_;
  uint64_t frames_ = 0;
  std::vector<std::string> log_;
  std::vector<std::string> host_;
};

}  // namespace fryvale::sim
