// fryvale: the desktop game on SDL2.
//   fryvale [--size WxH] [--save FILE] [--assets DIR] [--record FILE]
//   fryvale --screenshot OUT.png --scenario FILE [--size WxH] [--save FILE] [--assets DIR] [--hints] [--notices]
//   fryvale --version | --help
// The second form needs no display: it runs a scenario of fryvale-sim on the
// real renderer (SDL's offscreen driver) and writes the last frame as PNG.
// --record writes the played session as a scenario of fryvale-sim.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/director.h"
#include "engine/save_store.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/frame_capture.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_system.h"
#include "game/start/game_host.h"
#include "tools/fryvale/about.h"
#include "tools/fryvale/asset_folder.h"
#include "tools/fryvale/desktop_options.h"
#include "tools/fryvale/desktop_session.h"
#include "tools/record/session_recorder.h"
#include "tools/sim/runner.h"

namespace {

namespace sdl = engine::sdl;

using fryvale::kGameTitle;

constexpr const char* kNoDisplay =
    "fryvale: there is no display to open a window on; to see the game without one, take a screenshot "
    "of a scenario instead: fryvale --screenshot OUT.png --scenario FILE\n";

bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

int takeScreenshot(const fryvale::DesktopOptions& options, const std::string& assetDir) {
  std::string scenario;
  if (!readFile(options.scenario, scenario)) {
    std::fprintf(stderr, "fryvale: cannot read the scenario %s: %s\n", options.scenario.c_str(),
                 std::strerror(errno));
    return 1;
  }
  sdl::useOffscreenVideo();
  fryvale::sim::Options simOptions;
  simOptions.size = options.size;
  simOptions.savePath = options.savePath;
  simOptions.assetDir = assetDir;
  simOptions.echoLog = true;
  simOptions.hints = options.hints;
  simOptions.notices = options.notices;
  fryvale::sim::Runner runner(std::move(simOptions));

  sdl::SdlSystem system;
  if (!system.ok()) {
    std::fprintf(stderr, "fryvale: SDL could not start its offscreen video driver (%s)\n", system.error().c_str());
    return 1;
  }
  std::string error;
  auto window = sdl::DesktopWindow::open({kGameTitle, options.size, true}, &error);
  if (!window) {
    std::fprintf(stderr, "fryvale: no offscreen frame could be made (%s)\n", error.c_str());
    return 1;
  }
  auto& d = engine::Director::instance();
  sdl::SdlRenderer renderer(window->renderer(), d.textureCache());
  // Only the last frame is kept, so the steps of the scenario draw nothing:
  // drawing is no part of the game's state, and a long scenario stays quick.
  d.setTextMeasurer(&renderer.textMeasurer());
  renderer.showNotice(d.store().standing().notice, fryvale::desktop::kNoticeFont);

  int status = 0;
  error = runner.runScript(scenario);
  if (!error.empty()) {
    std::fprintf(stderr, "fryvale: %s: %s\n", options.scenario.c_str(), error.c_str());
    status = 2;
  } else {
    // The frame as things stand after the last command (which may have been a touch).
    renderer.drawFrame(d);
    if (!sdl::savePng(sdl::captureFrame(window->renderer(), renderer.fit()), options.screenshot, &error)) {
      std::fprintf(stderr, "fryvale: cannot write %s: %s\n", options.screenshot.c_str(), error.c_str());
      status = 1;
    }
  }
  d.setRenderer(nullptr);
  d.setTextMeasurer(nullptr);
  return status;
}

bool noRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || SDL_GetNumVideoDisplays() < 1) return true;
  return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Without a runtime folder no Wayland compositor can be reached, and asking
// for one only makes libwayland print a warning before our own message.
void skipUnreachableWayland() {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr && std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
}

int play(const fryvale::DesktopOptions& options, const std::string& assetDir) {
  fryvale::desktop::SessionSetup setup;
  // A recording that cannot be written is said before any window opens: the
  // session it would have kept is the point of asking for it.
  if (!options.record.empty()) {
    std::string error;
    setup.recorder = fryvale::record::SessionRecorder::open(options.record, &error);
    if (!setup.recorder) {
      std::fprintf(stderr, "fryvale: cannot write the recording %s: %s\n", options.record.c_str(), error.c_str());
      return 1;
    }
  }
  skipUnreachableWayland();
  sdl::SdlSystem system;
  if (!system.ok() || noRealDisplay()) {
    std::fputs(kNoDisplay, stderr);
    return 1;
  }
  std::string error;
  auto window = sdl::DesktopWindow::open({kGameTitle, options.size, false}, &error);
  if (!window) {
    std::fprintf(stderr, "fryvale: no window could be opened (%s); %s", error.c_str(),
                 "a screenshot works without one: fryvale --screenshot OUT.png --scenario FILE\n");
    return 1;
  }
  setup.size = options.size;
  setup.savePath = options.savePath;
  setup.assetDir = assetDir;
  setup.seed = fryvale::desktop::systemSeed();
  fryvale::desktop::DesktopSession session(std::move(setup), *window);
  while (session.runFrame()) session.sleepOutFrame();
  session.finish();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (fryvale::desktop::printVersionOrHelp(argc, argv, fryvale::kDesktopUsage, fryvale::desktop::defaultAssetDir())) {
    return 0;
  }
  fryvale::DesktopOptions options;
  std::string error;
  if (!fryvale::parseDesktopOptions(argc, argv, options, &error)) {
    std::fprintf(stderr, "fryvale: %s\n%s", error.c_str(), fryvale::kDesktopUsage);
    return 2;
  }
  std::string assetDir = options.assetDir.empty() ? fryvale::desktop::defaultAssetDir() : options.assetDir;
  if (!options.screenshot.empty()) return takeScreenshot(options, assetDir);
  return play(options, assetDir);
}
