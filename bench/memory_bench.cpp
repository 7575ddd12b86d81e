// Memory of long headless runs: plays of the last level (an 85-minute
// clock) one after the other in one runner, played by the automatic player
// and never dumped. What the runner holds must not grow with the plays
// beyond what the next dump reports: a few bytes a sound. Counted by the
// program's own allocation counter, since a process's peak resident size
// only ever rises from one benchmark to the next.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "tools/sim/runner.h"

namespace {

std::atomic<int64_t> liveBytes{0};
std::atomic<int64_t> peakBytes{0};

void counted(void* p) {
  if (p == nullptr) return;
  int64_t now = liveBytes += static_cast<int64_t>(malloc_usable_size(p));
  int64_t peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

constexpr int kLastLevel = 999;
constexpr double kPlaySeconds = 80 + 5 * kLastLevel + 10;
constexpr double kMegabyte = 1024.0 * 1024.0;

// Arg: the plays in one run.
void BM_PlaysOfTheLastLevel(benchmark::State& state) {
  const int plays = static_cast<int>(state.range(0));
  double peakGrowth = 0, heldGrowth = 0;
  for (auto _ : state) {
    fryvale::sim::Options options;
    options.output = [](const std::string&) {};
    fryvale::sim::Runner runner(std::move(options));
    if (!runner.runScript("launch\nopen PlayArea " + std::to_string(kLastLevel) + "\nframes 1").empty()) {
      state.SkipWithError("the level did not open");
      return;
    }
    const int64_t start = liveBytes.load();
    peakBytes = start;
    std::string play = "open PlayArea " + std::to_string(kLastLevel) + "\nautoplay " + std::to_string(kPlaySeconds);
    for (int k = 0; k < plays; ++k) {
      if (!runner.runScript(play).empty()) {
        state.SkipWithError("a play did not run");
        return;
      }
    }
    heldGrowth = static_cast<double>(liveBytes.load() - start) / kMegabyte;
    peakGrowth = static_cast<double>(peakBytes.load() - start) / kMegabyte;
  }
  state.counters["peak_growth_MB"] = peakGrowth;
  state.counters["held_growth_MB"] = heldGrowth;
}
BENCHMARK(BM_PlaysOfTheLastLevel)->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// The counter replaces the global operators on malloc and free; GCC cannot
// see that the two below are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  counted(p);
  return p;
}

void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  liveBytes -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

BENCHMARK_MAIN();
