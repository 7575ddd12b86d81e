// One whole level autoplayed headless, from its opening to the result popup,
// on a fully upgraded save: simulated seconds per wall second (goal 5000 x
// real time, a 180 s level in under 36 ms), the gestures made, and the peak
// of the process's memory. Levels 0, 20 and 200.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>

#include "bench/upgraded_level.h"
#include "engine/director.h"
#include "engine/layer.h"
#include "tools/autoplay/autoplayer.h"
#include "tools/sim/runner.h"

namespace {

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Arg: the level (0-based). The clock, then 2 s to the result popup.
void BM_AutoplayedLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const double seconds = secondsToResult(level);
  double gestures = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runner = openUpgradedLevel(level);
    if (runner == nullptr) {
      state.SkipWithError("the level did not open");
      return;
    }
    fryvale::autoplay::Autoplayer player;
    state.ResumeTiming();
    player.play(seconds, [&runner] { runner->advanceFrames(1); });
    state.PauseTiming();
    gestures += player.stats().gestures;
    runner.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["gestures_per_level"] = benchmark::Counter(gestures, benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_AutoplayedLevel)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
