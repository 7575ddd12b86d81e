// Building the menus and the shop headless: the level select makes 8000 level
// nodes and reads 1999 level keys, and should fit in one 16.7 ms frame; a
// purchase in the shop commits its keys with one flush.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/headless/headless_audio.h"
#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/scene.h"
#include "engine/view.h"
#include "game/app/first_run.h"
#include "game/app/globals.h"
#include "game/app/save_identity.h"
#include "game/app/save_keys.h"
#include "game/app/screen_scale.h"
#include "game/menus/level_scene.h"
#include "game/menus/main_screen.h"
#include "game/upgrades/kitchen_upgrade.h"

namespace {

// A Director with the headless audio, the real assets and a first-run save
// in a SQLite file of its own.
class MenuBench {
 public:
  MenuBench() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fryvale-menus-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    auto& d = engine::Director::instance();
    d.reset();
    fryvale::resetGlobals();
    engine::setLogSink([](const std::string&) {});
    d.setAudio(std::make_unique<engine::HeadlessAudio>());
    d.setStore(engine::SaveStore::open(dir_ + "/save.sqlite", fryvale::kSaveIdentity));
    d.textureCache().setAssetDir(FRYVALE_ASSET_DIR);
    d.setView(engine::View::create("Fryvale", engine::Size(1024, 768)));
    fryvale::applyWindowSize(d.winSize());
    fryvale::writeFirstRunDefaults(d.store());
  }
  ~MenuBench() {
    engine::Director::instance().reset();
    engine::setLogSink({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string dir_;
};

template <class Screen>
void buildScreen(benchmark::State& state) {
  MenuBench bench;
  auto& d = engine::Director::instance();
  for (auto _ : state) {
    engine::Scene* scene = Screen::scene();
    benchmark::DoNotOptimize(scene);
    state.PauseTiming();
    d.drainPools();  // the unused scene is freed here
    state.ResumeTiming();
  }
}

void BM_BuildLevelScene(benchmark::State& state) { buildScreen<fryvale::LevelScene>(state); }
BENCHMARK(BM_BuildLevelScene)->Unit(benchmark::kMillisecond);

void BM_BuildMainScreen(benchmark::State& state) { buildScreen<fryvale::MainScreen>(state); }
BENCHMARK(BM_BuildMainScreen)->Unit(benchmark::kMicrosecond);

void BM_BuildKitchenUpgrade(benchmark::State& state) { buildScreen<fryvale::KitchenUpgrade>(state); }
BENCHMARK(BM_BuildKitchenUpgrade)->Unit(benchmark::kMicrosecond);

// Buying the hot-dog grill pan with its partner: four key writes and one
// flush to the SQLite file. The keys are put back outside the timing.
void BM_PurchaseWithPartner(benchmark::State& state) {
  MenuBench bench;
  auto& d = engine::Director::instance();
  auto& store = d.store();
  // Held by the pool, which is not drained until the bench ends.
  fryvale::KitchenUpgrade* shop = fryvale::KitchenUpgrade::create();
  for (auto _ : state) {
    state.PauseTiming();
    store.setInt(fryvale::keys::globleHotdogBurn, 0);
    store.setInt(fryvale::keys::globleHotdogLock, 0);
    store.setInt(fryvale::keys::globleCoin, 1000);
    store.flush();
    state.ResumeTiming();
    shop->purchase(6);
  }
  if (store.getInt(fryvale::keys::globleHotdogLock) != 1) state.SkipWithError("the purchase did not apply");
}
BENCHMARK(BM_PurchaseWithPartner)->Unit(benchmark::kMicrosecond);

// The store's share of building the level select: the stars of 1000 levels and the
// best scores of levels 0 to 998.
void BM_LevelSceneStoreReads(benchmark::State& state) {
  MenuBench bench;
  auto& store = engine::Director::instance().store();
  for (auto _ : state) {
    int sum = 0;
    for (int i = 0; i < fryvale::keys::kLevelCount; ++i) {
      sum += store.getInt(fryvale::keys::starKey(i));
      if (i >= 1) sum += store.getInt(fryvale::keys::levelScoreKey(i - 1));
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_LevelSceneStoreReads)->Unit(benchmark::kMicrosecond);

// Leaving the level select: destroying its scene with the 8000 level nodes.
void BM_DestroyLevelScene(benchmark::State& state) {
  MenuBench bench;
  auto& d = engine::Director::instance();
  for (auto _ : state) {
    state.PauseTiming();
    engine::Scene* scene = fryvale::LevelScene::scene();
    benchmark::DoNotOptimize(scene);
    state.ResumeTiming();
    d.drainPools();
  }
}
BENCHMARK(BM_DestroyLevelScene)->Unit(benchmark::kMillisecond);

// The first run: 2035 writes, each flushed to the SQLite file.
void BM_FirstRunDefaults(benchmark::State& state) {
  MenuBench bench;
  auto& store = engine::Director::instance().store();
  for (auto _ : state) fryvale::writeFirstRunDefaults(store);
}
BENCHMARK(BM_FirstRunDefaults)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
