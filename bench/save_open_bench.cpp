// What opening a played save costs, and how much of it is the check of the
// whole file that catches damage a quick check lets through: the store's
// own open of a launched save (the first run's 2035 keys and 300 levels
// played), and SQLite's quick and full checks of that file on their own.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/first_run.h"
#include "game/app/save_identity.h"

namespace {

namespace fs = std::filesystem;

class PlayedSave {
 public:
  PlayedSave() {
    folder_ = fs::temp_directory_path() / ("fryvale-open-bench-" + std::to_string(getpid()));
    fs::create_directories(folder_);
    path_ = (folder_ / "save.db").string();
    auto store = engine::SaveStore::open(path_, fryvale::kSaveIdentity);
    fryvale::writeFirstRunDefaults(*store);
    for (int i = 0; i < 300; ++i) {
      store->setInt(engine::format("globleStar_%d", i), 1 + i % 3);
      store->setInt(engine::format("globleLevelScore_%d", i), 150 + i);
      store->flush();
    }
  }
  ~PlayedSave() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  fs::path folder_;
  std::string path_;
};

const PlayedSave& save() {
  static PlayedSave played;
  return played;
}

void BM_OpenPlayedSave(benchmark::State& state) {
  const std::string& path = save().path();
  for (auto _ : state) {
    auto store = engine::SaveStore::open(path, fryvale::kSaveIdentity);
    benchmark::DoNotOptimize(store->getInt("globleCoin"));
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(path));
}

void check(benchmark::State& state, const char* pragma) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(save().path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  for (auto _ : state) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, pragma, -1, &st, nullptr);
    benchmark::DoNotOptimize(sqlite3_step(st));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
}

void BM_QuickCheck(benchmark::State& state) { check(state, "PRAGMA quick_check(1)"); }
void BM_IntegrityCheck(benchmark::State& state) { check(state, "PRAGMA integrity_check(1)"); }

BENCHMARK(BM_OpenPlayedSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IntegrityCheck)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
