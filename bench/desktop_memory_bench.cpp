// The desktop game's peak memory at 1920 x 1080 on SDL's software renderer
// after visiting every screen (a fully upgraded kitchen, so every picture of
// the play area is in use), each drawn for a second of frames: the pictures
// SDL holds, the copies kept at their drawn size, the label texts. Read as
// the process's peak resident size, which only ever rises, so the program
// runs this one benchmark; beside it, what is resident once the last screen
// has been drawn for a second (the peak is a screen's first frame, while
// its pictures are read).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/sdl/sdl_system.h"
#include "tools/sim/kitchen_saves.h"
#include "tools/sim/runner.h"

namespace {

constexpr float kWidth = 1920, kHeight = 1080;
constexpr int kFramesAScreen = 60;
constexpr double kMegabyte = 1024.0 * 1024.0;

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte;
}

double residentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  size_t size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

void BM_EveryScreenAt1080(benchmark::State& state) {
  for (auto _ : state) {
    engine::sdl::useOffscreenVideo();
    fryvale::sim::Options options;
    options.size = engine::Size(kWidth, kHeight);
    options.output = [](const std::string&) {};
    auto runner = std::make_unique<fryvale::sim::Runner>(std::move(options));
    auto system = std::make_unique<engine::sdl::SdlSystem>();
    std::string error;
    auto window = engine::sdl::DesktopWindow::open({"bench", {kWidth, kHeight}, true}, &error);
    if (!system->ok() || !window) {
      state.SkipWithError("no offscreen window");
      return;
    }
    auto& d = engine::Director::instance();
    auto renderer = std::make_unique<engine::sdl::SdlRenderer>(window->renderer(), d.textureCache());
    d.setTextMeasurer(&renderer->textMeasurer());
    std::string setUp = "launch\n" + fryvale::sim::fullyUpgradedStoreLines();
    bool ok = runner->runScript(setUp).empty();
    for (const char* screen : {"open MainScreen", "open LevelScene", "open KitchenUpgrade", "open PlayArea 0",
                               "open PlayArea 20", "open LevelScene", "open MainScreen"}) {
      ok = ok && runner->runScript(screen).empty();
      for (int i = 0; ok && i < kFramesAScreen; ++i) {
        ok = runner->runScript("frames 1").empty();
        renderer->drawFrame(d);
        SDL_RenderPresent(window->renderer());
      }
    }
    if (!ok) {
      state.SkipWithError("a screen did not open");
      return;
    }
    state.counters["pictures_MB"] = static_cast<double>(renderer->pictures().bytes()) / kMegabyte;
    state.counters["copies_MB"] = static_cast<double>(renderer->scaledCopies().bytes()) / kMegabyte;
    state.counters["resident_at_end_MB"] = residentMegabytes();
    d.setTextMeasurer(nullptr);
    runner.reset();
    renderer.reset();
    window.reset();
    system.reset();
  }
  state.counters["peak_resident_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_EveryScreenAt1080)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
