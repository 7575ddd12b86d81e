// The save store against plain SQLite running the same statements, on the
// two heavy patterns of the game: the first run, which flushes after every
// one of its writes (2035 flushes, the game's own sequence), and the level
// select's 1999 reads of level keys. The summary at the end gives both times,
// their ratio and the slowest single flush; it reads the aggregates only, so
// it is the same with --benchmark_report_aggregates_only.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/store/save_layout.h"
#include "game/app/first_run.h"
#include "game/app/save_identity.h"

namespace {

namespace fs = std::filesystem;
namespace layout = engine::save_layout;
using Clock = std::chrono::steady_clock;

struct Write {
  std::string key;
  bool isBool;
  int32_t value;
  bool flushAfter;
};

// Takes down what the game's own first run writes and where it flushes.
class RecordingStore final : public engine::SaveStore {
 public:
  std::vector<Write> writes;
  bool getBool(const std::string&) override { return false; }
  int32_t getInt(const std::string&) override { return 0; }
  void setBool(const std::string& key, bool value) override { writes.push_back({key, true, value ? 1 : 0, false}); }
  void setInt(const std::string& key, int32_t value) override { writes.push_back({key, false, value, false}); }
  void flush() override {
    if (!writes.empty()) writes.back().flushAfter = true;
  }
  std::vector<Entry> entries() override { return {}; }
  bool persistent() const override { return false; }
  const std::string& path() const override { return path_; }

 private:
  std::string path_;
};

// The first run's writes in order, as the game makes them: one flush each,
// the marker last.
std::vector<Write> firstRunWrites() {
  RecordingStore recording;
  fryvale::writeFirstRunDefaults(recording);
  return recording.writes;
}

int flushCount(const std::vector<Write>& writes) {
  return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const Write& w) { return w.flushAfter; }));
}

// What the level select reads: every level's stars, and the scores that
// decide whether the next level is open.
std::vector<std::string> levelReads() {
  std::vector<std::string> keys;
  for (int i = 0; i < 1000; ++i) keys.push_back(engine::format("globleStar_%d", i));
  for (int i = 0; i < 999; ++i) keys.push_back(engine::format("globleLevelScore_%d", i));
  return keys;
}

class BenchFile {
 public:
  BenchFile() {
    std::string pattern = (fs::temp_directory_path() / "fryvale-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    path_ = dir_ + "/save.db";
  }
  ~BenchFile() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const std::string& path() const { return path_; }
  void removeFiles() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path_ + suffix).c_str());
  }

 private:
  std::string dir_;
  std::string path_;
};

// Plain SQLite set up the way the store sets its file up.
class RawSave {
 public:
  RawSave(const std::string& path, bool defaultCheckpoints) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    exec(layout::kJournalMode);
    exec(layout::kSynchronous);
    if (!defaultCheckpoints) exec(layout::kAutoCheckpoint);
    exec(layout::kJournalSizeLimit);
    if (queryCount("SELECT count(*) FROM sqlite_schema") == 0) {
      exec(engine::format("BEGIN; %s; PRAGMA application_id = %d; PRAGMA user_version = %d; COMMIT",
                          layout::kCreateTable, fryvale::kSaveIdentity.applicationId, layout::kLayoutVersion)
               .c_str());
    }
    exec(layout::kCheckpoint);
    for (auto [stmt, sql] : {std::pair{&begin_, layout::kBegin}, std::pair{&commit_, layout::kCommit},
                             std::pair{&upsert_, layout::kUpsert}, std::pair{&select_, layout::kSelectOne}}) {
      sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    }
  }
  ~RawSave() {
    for (sqlite3_stmt* stmt : {begin_, commit_, upsert_, select_}) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  void write(const Write& w) {
    if (!inTransaction_) {
      stepAndReset(begin_);
      inTransaction_ = true;
    }
    sqlite3_bind_text(upsert_, 1, w.key.data(), static_cast<int>(w.key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, w.isBool ? layout::kTypeBool : layout::kTypeInt, -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 3, w.value);
    stepAndReset(upsert_);
  }
  void flush() {
    if (!inTransaction_) return;
    stepAndReset(commit_);
    inTransaction_ = false;
  }
  int32_t read(const std::string& key) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int32_t value = sqlite3_step(select_) == SQLITE_ROW ? sqlite3_column_int(select_, 1) : 0;
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return value;
  }

 private:
  void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  int64_t queryCount(const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int64_t n = 0;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
      n = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return n;
  }
  static void stepAndReset(sqlite3_stmt* stmt) {
    sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  bool inTransaction_ = false;
};

struct StoreTarget {
  std::unique_ptr<engine::SaveStore> store;
  explicit StoreTarget(const std::string& path) : store(engine::SaveStore::open(path, fryvale::kSaveIdentity)) {}
  void write(const Write& w) {
    if (w.isBool) store->setBool(w.key, w.value != 0);
    else store->setInt(w.key, w.value);
  }
  void flush() { store->flush(); }
  int32_t read(const std::string& key) { return store->getInt(key); }
};

// defaultCheckpoints: SQLite's own automatic checkpoint every 1000 pages,
// to show what moving them to open and close saves.
template <bool defaultCheckpoints>
struct RawTarget {
  RawSave raw;
  explicit RawTarget(const std::string& path) : raw(path, defaultCheckpoints) {}
  void write(const Write& w) { raw.write(w); }
  void flush() { raw.flush(); }
  int32_t read(const std::string& key) { return raw.read(key); }
};

// Times of one pass through a pattern.
struct Pass {
  double seconds = 0;
  double slowestFlush = 0;  // seconds
  double closeSeconds = 0;
};

template <typename Target>
Pass firstRunPass(const std::vector<Write>& writes, const BenchFile& file) {
  file.removeFiles();
  auto target = std::make_unique<Target>(file.path());
  Pass pass;
  auto begin = Clock::now();
  for (const Write& w : writes) {
    target->write(w);
    if (!w.flushAfter) continue;
    auto start = Clock::now();
    target->flush();
    pass.slowestFlush = std::max(pass.slowestFlush, std::chrono::duration<double>(Clock::now() - start).count());
  }
  auto end = Clock::now();
  pass.seconds = std::chrono::duration<double>(end - begin).count();
  target.reset();
  pass.closeSeconds = std::chrono::duration<double>(Clock::now() - end).count();
  return pass;
}

template <typename Target>
double readPass(Target& target, const std::vector<std::string>& keys) {
  auto begin = Clock::now();
  int64_t sum = 0;
  for (const std::string& key : keys) sum += target.read(key);
  benchmark::DoNotOptimize(sum);
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Running totals over the iterations, turned into per-pass counters.
struct Tally {
  double store = 0, raw = 0, storeSlowest = 0, rawSlowest = 0, storeClose = 0;
  void report(benchmark::State& state, double scale) const {
    double n = static_cast<double>(state.iterations());
    state.counters["store"] = store / n * scale;
    state.counters["raw"] = raw / n * scale;
    state.counters["ratio"] = store / raw;
    if (storeSlowest > 0) {
      state.counters["store_slowest_flush_us"] = storeSlowest * 1e6;
      state.counters["raw_slowest_flush_us"] = rawSlowest * 1e6;
      state.counters["store_close_ms"] = storeClose / n * 1e3;
    }
  }
};

// Each iteration runs the store's pass and the baseline's, in turns, on a
// fresh file, so a slow moment of the shared disk falls on both alike.
// Counters: milliseconds per pass. Opening stays out of the timing.
void BM_FirstRun(benchmark::State& state) {
  const std::vector<Write> writes = firstRunWrites();
  BenchFile file;
  Tally tally;
  bool storeFirst = true;
  for (auto _ : state) {
    Pass store, raw;
    if (storeFirst) {
      store = firstRunPass<StoreTarget>(writes, file);
      raw = firstRunPass<RawTarget<false>>(writes, file);
    } else {
      raw = firstRunPass<RawTarget<false>>(writes, file);
      store = firstRunPass<StoreTarget>(writes, file);
    }
    storeFirst = !storeFirst;
    tally.store += store.seconds;
    tally.raw += raw.seconds;
    tally.storeSlowest = std::max(tally.storeSlowest, store.slowestFlush);
    tally.rawSlowest = std::max(tally.rawSlowest, raw.slowestFlush);
    tally.storeClose += store.closeSeconds;
    state.SetIterationTime(store.seconds + raw.seconds);
  }
  tally.report(state, 1e3);
}

// The same baseline with SQLite's automatic checkpoint every 1000 pages,
// to show what moving the checkpoints to open and close is worth.
void BM_FirstRunWithAutomaticCheckpoints(benchmark::State& state) {
  const std::vector<Write> writes = firstRunWrites();
  BenchFile file;
  double slowest = 0;
  for (auto _ : state) {
    Pass pass = firstRunPass<RawTarget<true>>(writes, file);
    slowest = std::max(slowest, pass.slowestFlush);
    state.SetIterationTime(pass.seconds);
  }
  state.counters["raw_slowest_flush_us"] = slowest * 1e6;
}

// The level select's reads on a first-run save, store and baseline open on
// the same file side by side. Counters: microseconds per pass.
void BM_LevelReads(benchmark::State& state) {
  const std::vector<Write> writes = firstRunWrites();
  const std::vector<std::string> keys = levelReads();
  BenchFile file;
  {
    StoreTarget seed(file.path());
    for (const Write& w : writes) seed.write(w);
  }
  StoreTarget store(file.path());
  RawTarget<false> raw(file.path());
  Tally tally;
  for (auto _ : state) {
    double s = readPass(store, keys);
    double r = readPass(raw, keys);
    tally.store += s;
    tally.raw += r;
    state.SetIterationTime(s + r);
  }
  tally.report(state, 1e6);
}

// The slowest flush of all repetitions is their "max" aggregate.
double largest(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

BENCHMARK(BM_FirstRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3)->ComputeStatistics("max", largest);
BENCHMARK(BM_FirstRunWithAutomaticCheckpoints)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(3)
    ->ComputeStatistics("max", largest);
BENCHMARK(BM_LevelReads)->Unit(benchmark::kMicrosecond)->UseManualTime()->Repetitions(3);

// Prints the usual table, then the comparison the store is judged by.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      std::string name = run.run_name.function_name;
      if (run.run_type != Run::RT_Aggregate) continue;
      if (run.aggregate_name == "median") medians_[name] = run;
      if (run.aggregate_name == "max") {
        for (const char* counter : {"store_slowest_flush_us", "raw_slowest_flush_us"}) {
          auto found = run.counters.find(counter);
          if (found != run.counters.end()) slowest_[name + " " + counter] = double(found->second);
        }
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nSummary (medians of the repetitions):\n");
    const std::string firstRun = "first run, " + std::to_string(flushCount(firstRunWrites())) + " flushes";
    compare(firstRun.c_str(), "BM_FirstRun", "ms");
    std::printf("  slowest single flush: store %.0f us, raw sqlite3 %.0f us\n",
                slowest_["BM_FirstRun store_slowest_flush_us"], slowest_["BM_FirstRun raw_slowest_flush_us"]);
    if (medians_.count("BM_FirstRun") != 0) {
      std::printf("  closing the store after it (checkpoint): %.2f ms\n", counter("BM_FirstRun", "store_close_ms"));
    }
    if (medians_.count("BM_FirstRunWithAutomaticCheckpoints") != 0) {
      const Run& run = medians_["BM_FirstRunWithAutomaticCheckpoints"];
      std::printf("  raw sqlite3 with automatic checkpoints: %.2f ms, slowest flush %.0f us\n",
                  run.real_accumulated_time / static_cast<double>(run.iterations) * 1e3,
                  slowest_["BM_FirstRunWithAutomaticCheckpoints raw_slowest_flush_us"]);
    }
    compare("level select, 1999 reads", "BM_LevelReads", "us");
  }

 private:
  double counter(const std::string& name, const char* key) {
    const Run& run = medians_[name];
    auto found = run.counters.find(key);
    return found == run.counters.end() ? 0 : double(found->second);
  }
  void compare(const char* what, const char* name, const char* unit) {
    if (medians_.count(name) == 0) return;
    double store = counter(name, "store");
    double raw = counter(name, "raw");
    std::printf("  %s: store %.2f %s, raw sqlite3 %.2f %s, ratio %.3f\n", what, store, unit, raw, unit, store / raw);
  }

  std::map<std::string, Run> medians_;
  std::map<std::string, double> slowest_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
