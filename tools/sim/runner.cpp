/*
 * Runs the game from text commands: each line is parsed into a Command, run() dispatches it, and
 * the outcome comes back as an error string, empty on success. The Director and the game's globals
 * are shared by the whole process, so the constructor resets them and the destructor does so
 * again; two Runners alive at once would overwrite each other. Launch must precede open, touches,
 * keys, background trips, autoplay and monkey. Commands that let time pass do it through
 * advanceFrames. Log lines, host calls and sound effects gather between dumps, and each dump takes
 * them away.
 */
#include "tools/sim/runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/host_setup.h"
#include "engine/layer.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "game/app/globals.h"
#include "game/app/player_aids.h"
#include "game/app/save_identity.h"
#include "game/start/app_delegate.h"
#include "game/start/game_host.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/sim/dump.h"
#include "tools/sim/screen_nodes.h"
#include "tools/sim/screens.h"
#include "tools/sim/shown_word.h"

#ifndef FRYVALE_ASSET_DIR
// Used when the build defines no folder; being relative, it resolves against the working
// directory.
#define FRYVALE_ASSET_DIR "assets"
#endif

namespace fryvale::sim {
namespace {

// A dump line of a million unknown names says how many, not each.
constexpr size_t kMissingNamesShown = 10;

// A private folder for a throw-away save: SQLite may put its journal beside the file.
std::string makeTempDir() {
  // The error_code form keeps a missing temporary directory from throwing. mkdtemp overwrites the
  // X's in place, so pattern holds the real name afterwards; an empty result sends the constructor
  // to an in-memory save.
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / "fryvale-sim-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return "";
  return pattern;
}

// Written by length, so a zero byte in the line would not cut it short, and flushed so that a
// reader on a pipe gets each dump at once.
void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

std::string defaultAssetDir() { return FRYVALE_ASSET_DIR; }

// Shared state is cleared before anything is installed. The log sink comes before the save is
// chosen, so the message about a missing temporary folder lands in log_. The sink and onHostMethod
// capture this, so the Runner must stay at its address.
Runner::Runner(Options options) : options_(std::move(options)) {
  auto& d = engine::Director::instance();
  d.reset();
  resetGlobals();
  playerAids() = PlayerAids{};
  playerAids().hints = options_.hints ? HintLevels::Every : HintLevels::None;
  playerAids().notices = options_.notices;
  engine::setLogSink([this](const std::string& line) { log_.push_back(line); }, options_.echoLog);
  if (!options_.output) options_.output = printLine;

  engine::HostSetup host = gameHostSetup();
  auto audio = std::make_unique<engine::HeadlessAudio>();
  audio->setAssetDir(options_.assetDir);
  audio->recordRequests(options_.recordAudioRequests);
  // Keeps a plain pointer before ownership moves to the host; later use goes through
  // headlessAudio(), which checks that it is still the current one.
  audio_ = audio.get();
  host.audio = std::move(audio);

  savePath_ = options_.savePath;
  // tempDir_ is set only for a folder made here, which is how the destructor knows it may delete
  // it; a save path given in the options is left on disk.
  if (savePath_.empty()) {
    tempDir_ = makeTempDir();
    if (tempDir_.empty()) {
      engine::log("fryvale-sim: no temporary folder for the save; keeping it in memory");
    } else {
      savePath_ = tempDir_ + "/save.sqlite";
    }
  }
  host.store = savePath_.empty() ? engine::SaveStore::openInMemory() : engine::SaveStore::open(savePath_, fryvale::kSaveIdentity);
  host.assetDir = options_.assetDir;
  host.points = options_.size;
  host.seed = options_.seed;
  host.onHostMethod = [this](const std::string& name) { host_.push_back(name); };
  engine::setUpHost(d, std::move(host));
  app_ = std::make_unique<AppDelegate>();
  stepper_ = [](double dt) { engine::Director::instance().step(dt); };
}

// The sink is removed after the Director and application are torn down, so lines they log on the
// way out still find log_ alive. The folder goes last, and a failed removal is ignored because
// throwing from a destructor would end the process.
Runner::~Runner() {
  engine::Director::instance().reset();
  app_.reset();
  resetGlobals();
  engine::setLogSink({});
  if (!tempDir_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(tempDir_, ec);
  }
}

// An empty function is ignored, so stepper_ can be called without a check.
void Runner::setStepper(std::function<void(double dt)> stepper) {
  if (stepper) stepper_ = std::move(stepper);
}

// Frames before launch are stepped but not counted, so frames_ counts from launch.
void Runner::advanceFrames(int64_t frames) {
  for (int64_t i = 0; i < frames; ++i) {
    stepper_(kFrame);
    if (launched_) ++frames_;
  }
}

// Compares addresses without touching audio_, which may dangle if the Director has been given
// another audio. Callers take null as nothing recorded.
engine::HeadlessAudio* Runner::headlessAudio() const {
  engine::Audio* current = &engine::Director::instance().audio();
  return current == static_cast<engine::Audio*>(audio_) ? audio_ : nullptr;
}

engine::Layer* Runner::screen() const { return runningScreen(); }

std::string Runner::fail(const Command& c, std::string_view reason) const { return lineError(c.line, reason); }

engine::Vec2 Runner::windowPoint(float x, float y) const { return designPoint(x, y); }

void Runner::callApp(void (AppDelegate::*fn)()) {
  engine::Director::CallbackScope scope(engine::Director::instance());
  (app_.get()->*fn)();
}

std::string Runner::runLine(std::string_view text, int lineNumber) {
  // Cleared here as well as in run(), because a parse error returns first and would otherwise keep
  // the flag of an earlier monkey run.
  brokenInvariant_ = false;
  ParsedLine p = parseLine(text, lineNumber);
  if (!p.ok()) return p.error;
  if (!p.command) return "";
  return run(*p.command);
}

std::string Runner::runScript(std::string_view text) {
  int lineNumber = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string error = runLine(text.substr(start, end - start), ++lineNumber);
    if (!error.empty()) return error;
    start = end + 1;
  }
  return "";
}

std::string Runner::run(const Command& c) {
  auto& d = engine::Director::instance();
  brokenInvariant_ = false;
  // Nothing is left to drive: a screen opened now would run with no application.
  if (d.hasEnded() && c.kind != CommandKind::Dump) {
    return fail(c, "the application has ended; only dump runs after the end");
  }
  switch (c.kind) {
    case CommandKind::StoreInt:
      d.store().setInt(c.name, c.intValue);
      d.store().flush();
      return "";
    case CommandKind::StoreBool:
      d.store().setBool(c.name, c.boolValue);
      d.store().flush();
      return "";
    case CommandKind::Global:
      return runGlobal(c);
    case CommandKind::Rand:
      for (uint32_t v : c.randValues) d.random().queue(v);
      return "";
    case CommandKind::Launch: {
      if (launched_) return fail(c, "launch: the game has already been launched");
      launched_ = true;
      frames_ = 0;
      engine::launchApplication(d, *app_);
      return "";
    }
    case CommandKind::Open:
      return runOpen(c);
    case CommandKind::Wait:
      // The reader bounds S, so the count is exact.
      advanceFrames(std::llround(c.seconds * 60));
      return "";
    case CommandKind::Frames:
      advanceFrames(c.intValue);
      return "";
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Tap:
    case CommandKind::Drag:
    case CommandKind::Key:
      return runTouch(c);
    case CommandKind::Background:
      if (!launched_) return fail(c, "background before launch");
      callApp(&AppDelegate::enteredBackground);
      return "";
    case CommandKind::Foreground:
      if (!launched_) return fail(c, "foreground before launch");
      callApp(&AppDelegate::willEnterForeground);
      return "";
    case CommandKind::Autoplay:
      return runAutoplay(c);
    case CommandKind::Monkey:
      return runMonkey(c);
    case CommandKind::Dump:
      return runDump(c);
  }
  return fail(c, "unknown command");
}

// MUSIC reads boolValue and the others intValue, so a new global needs its branch here to read the
// field the parser fills.
std::string Runner::runGlobal(const Command& c) {
  if (c.name == "MUSIC") {
    MUSIC = c.boolValue;
  } else if (c.name == "whichLevel") {
    whichLevel = c.intValue;
  } else if (c.name == "COINS") {
    COINS = c.intValue;
  } else if (c.name == "globleKitchen") {
    globleKitchen = c.intValue;
  } else {
    return fail(c, "global: unknown global '" + c.name + "'");
  }
  return "";
}

std::string Runner::runOpen(const Command& c) {
  if (!launched_) return fail(c, "open before launch (the screens need the window scale)");
  const SceneFactory* factory = findScreen(c.name);
  if (factory == nullptr) return fail(c, "open: " + c.name + " is not available in this build");
  // Set before the factory runs, so the new screen is built for this level; without one,
  // whichLevel keeps its value. A failed lookup has already returned and changes nothing.
  if (c.hasLevel) whichLevel = c.intValue;
  auto& d = engine::Director::instance();
  engine::Director::CallbackScope scope(d);
  d.replaceScene((*factory)());
  return "";
}

// Tap and Drag use touch id 0 and finish within the command, with no frame stepped between their
// events.
std::string Runner::runTouch(const Command& c) {
  if (!launched_) return fail(c, c.kind == CommandKind::Key ? "key before launch" : "touch before launch");
  auto& d = engine::Director::instance();
  engine::Vec2 from = windowPoint(c.x1, c.y1);
  switch (c.kind) {
    case CommandKind::Down:
      d.touchBegan(c.touchId, from);
      break;
    case CommandKind::Move:
      d.touchMoved(c.touchId, from);
      break;
    case CommandKind::Up:
      d.touchEnded(c.touchId, from);
      break;
    case CommandKind::Tap:
      d.touchBegan(0, from);
      d.touchEnded(0, from);
      break;
    case CommandKind::Drag: {
      engine::Vec2 to = windowPoint(c.x2, c.y2);
      d.touchBegan(0, from);
      for (int k = 1; k <= c.steps; ++k) {
        float f = static_cast<float>(k) / static_cast<float>(c.steps);
        // With 4 steps from x = 0 to 100 the moves land on 25, 50, 75 and then `to` itself, so
        // float rounding cannot shift the end point.
        d.touchMoved(0, k == c.steps ? to : from + (to - from) * f);
      }
      d.touchEnded(0, to);
      break;
    }
    case CommandKind::Key:
      d.keyReleased(c.intValue);
      break;
    default:
      break;
  }
  return "";
}

// Taking the effects and swapping out log_ and host_ leaves them empty, so a report appears in one
// dump only. Missing names do not stop the JSON from being written; they are reported beside it
// through error, and only while a screen runs.
std::string Runner::dump(const std::vector<std::string>& names, std::string* error) {
  DumpInput in;
  in.t = time();
  in.frames = frames_;
  if (engine::HeadlessAudio* audio = headlessAudio()) in.effects = audio->takeEffects();
  in.log.swap(log_);
  in.host.swap(host_);
  std::vector<std::string> missing;
  std::string json = writeDump(in, names, &missing);
  if (error != nullptr && !missing.empty() && screen() != nullptr) {
    std::string list;
    for (size_t k = 0; k < missing.size() && k < kMissingNamesShown; ++k) {
      list += (list.empty() ? "" : ", ") + shownWord(missing[k]);
    }
    // With 13 missing names, ten are listed, followed by " and 3 more".
    if (missing.size() > kMissingNamesShown) list += " and " + std::to_string(missing.size() - kMissingNamesShown) + " more";
    *error = std::string("dump: no field ") + list + " on " + screen()->screenName();
  }
  return json;
}

void Runner::forgetReports() {
  if (engine::HeadlessAudio* audio = headlessAudio()) audio->clearRequests();
  log_.clear();
  host_.clear();
}

std::string Runner::runAutoplay(const Command& c) {
  if (!launched_) return fail(c, "autoplay before launch");
  autoplay::Autoplayer player(options_.player);
  player.play(c.seconds, [this] { advanceFrames(1); });
  return "";
}

std::string Runner::runMonkey(const Command& c) {
  if (!launched_) return fail(c, "monkey before launch");
  MonkeyHands hands;
  // Stepping through advanceFrames keeps the monkey's frames counted and honours a stepper set
  // with setStepper.
  hands.step = [this] { advanceFrames(1); };
  hands.background = [this] { callApp(&AppDelegate::enteredBackground); };
  hands.foreground = [this] { callApp(&AppDelegate::willEnterForeground); };
  hands.time = [this] { return time(); };
  Monkey monkey(c.monkeySeed, std::move(hands));
  // Rounded to whole frames: 2.5 s gives 150, and 0.01 s gives 0.6, so 1.
  std::string broken = monkey.play(std::llround(c.seconds * 60));
  // Stored and reported before the verdict is looked at, so a failed run delivers its counts too.
  monkeyCounts_ = monkey.counts();
  if (options_.monkeyDone) options_.monkeyDone(c.monkeySeed, monkeyCounts_);
  if (broken.empty()) return "";
  // Tells a broken promise apart from a script error, since both come back as text.
  brokenInvariant_ = true;
  return fail(c, broken);
}

std::string Runner::runDump(const Command& c) {
  std::string error;
  std::string json = dump(c.names, &error);
  // With an unknown field nothing is printed, though dump() has already emptied the gathered
  // reports.
  if (!error.empty()) return fail(c, error);
  options_.output(json);
  return "";
}

}  // namespace fryvale::sim
