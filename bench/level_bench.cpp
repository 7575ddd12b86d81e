// A level played headless from its opening to the result popup, frame steps
// only (no dump), against the goal of 5000 x real time (an 80 s level in
// under 16 ms); one order tick with four customers seated; and the texture
// cache's drop of unused pictures that every seated customer asks for once
// a tick.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/upgraded_level.h"
#include "engine/director.h"
#include "engine/texture_cache.h"
#include "game/play/play_area.h"
#include "tools/sim/runner.h"

namespace {


fryvale::PlayArea* playArea(fryvale::sim::Runner& runner) {
  return dynamic_cast<fryvale::PlayArea*>(runner.screen());
}

// Arg: the level. The run ends in the frame that shows the result popup.
void BM_WholeLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const int64_t frames = int64_t{secondsToResult(level)} * 60;
  int64_t dropped = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runner = openUpgradedLevel(level);
    if (runner == nullptr) {
      state.SkipWithError("the level did not open");
      return;
    }
    auto& cache = engine::Director::instance().textureCache();
    cache.onDrop = [&dropped](engine::Texture&) { ++dropped; };
    state.ResumeTiming();
    runner->advanceFrames(frames);
    state.PauseTiming();
    if (playArea(*runner) == nullptr || playArea(*runner)->resultPanel == nullptr) {
      state.SkipWithError("no result popup at the end");
      return;
    }
    cache.onDrop = nullptr;
    runner.reset();
    state.ResumeTiming();
  }
  state.counters["simulated_s_per_wall_s"] =
      benchmark::Counter(static_cast<double>(frames) / 60.0, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pictures_dropped_per_level"] =
      benchmark::Counter(static_cast<double>(dropped), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeLevel)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

// 22 s in, all four customers sit with an order. Their patience and the
// clock are put back before each tick so that every tick is alike.
void BM_TimerTickFourSeated(benchmark::State& state) {
  auto runner = openUpgradedLevel(20);
  runner->advanceFrames(22 * 60);
  fryvale::PlayArea* p = playArea(*runner);
  for (auto _ : state) {
    for (auto* bar : p->patienceBar) bar->setPercentage(50);
    p->timeLeft = 100;
    p->Timer(1);
  }
  state.counters["seated"] = 0;
  for (int s = 0; s < 4; ++s) state.counters["seated"] += p->customer[s]->position() == p->seatPos[s] ? 1 : 0;
}
BENCHMARK(BM_TimerTickFourSeated)->Unit(benchmark::kMicrosecond);

// The drop alone over the running level's cache, with nothing to drop (the
// state of every tick after the first).
void BM_DropUnusedPicturesNothingToDrop(benchmark::State& state) {
  auto runner = openUpgradedLevel(20);
  runner->advanceFrames(22 * 60);
  auto& cache = engine::Director::instance().textureCache();
  cache.removeUnusedTextures();
  for (auto _ : state) cache.removeUnusedTextures();
  state.counters["pictures_in_cache"] = static_cast<double>(cache.size());
}
BENCHMARK(BM_DropUnusedPicturesNothingToDrop)->Unit(benchmark::kMicrosecond);

// What a drop costs later: a dropped picture asked for again is read from
// its file once more (an animation frame, the next order's icon).
void BM_ReloadDroppedPicture(benchmark::State& state) {
  auto runner = openUpgradedLevel(0);
  auto& cache = engine::Director::instance().textureCache();
  for (auto _ : state) {
    benchmark::DoNotOptimize(cache.addImage("emoji_3.png"));
    cache.removeUnusedTextures();
  }
}
BENCHMARK(BM_ReloadDroppedPicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
