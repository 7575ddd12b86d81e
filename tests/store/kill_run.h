#pragma once
// What the kill tests share: the seed of a campaign, how many kills it runs,
// a child process to kill with SIGKILL, and a trace of where the child was in
// its save when it died, kept in memory the child shares with the test.
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace store_test {

// FRYVALE_CRASH_SEED when set, so that a failure can be replayed; else a
// fresh seed. Tests name it in their failure messages.
unsigned killSeed();
std::string replayHint(unsigned seed);

// FRYVALE_KILLS when set (long campaigns by hand), else the count CI runs:
// inCi optimised, a fifth of it under the sanitizers, where a child costs
// about ten times as much and the kills are there to find memory faults.
int killCount(int inCi);

// A forked child running body, which must never return; its pipe carries
// whatever it reports. A child still alive when this goes is killed.
class Child {
 public:
  explicit Child(const std::function<void(int reportFd)>& body);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // One report of n bytes; false when the child closed its end first (what
  // it reported before a kill can still be read after it).
  bool read(void* out, size_t n);
  // SIGKILLs and reaps it. "" when it died of the kill, else how it ended.
  std::string kill();

 private:
  pid_t pid_ = -1;
  int reportFd_ = -1;  // the test's end of the pipe
};

int64_t nowNs();

// Where a child's save stood when it died.
struct SaveTrace {
  static constexpr int kMaxEvents = 64;

  // Set by the test once it is ready to time the kill; the child waits for
  // it with everything set up, so that the test's own wake-up is not part of
  // the save's time.
  std::atomic<bool> go{false};
  std::atomic<int64_t> beganNs{0};     // the operation was called
  std::atomic<int64_t> returnedNs{0};  // the operation returned
  std::atomic<int> writes{0};          // writes since it began
  std::atomic<int> flushesStarted{0};
  std::atomic<int> flushesFinished{0};
  std::atomic<int> writesFlushed{0};  // writes made before the last flush that finished
  // When each write, flush start and flush end came, in order.
  std::atomic<int> events{0};
  std::atomic<int64_t> eventNs[kMaxEvents]{};

  void noteEvent();
  enum class Stage { BeforeWrites, WritesWaiting, InFlush, Flushed };
  Stage stage() const;
};
const char* stageName(SaveTrace::Stage stage);

// The moments of a save that returned, from its beginning: 0, each event,
// the return.
std::vector<int64_t> timelineOf(const SaveTrace& trace);

// Where to kill a child: a random stretch of its save (from its beginning
// to the first event, between two events, or after the return), and a
// random moment in it, measured from the stretch's start as the timeline
// took it. Kills thus reach every stretch between two writes, however short,
// and however slowly this child's save runs.
struct KillPoint {
  int afterEvents = 0;  // events the child must have noted; 0 = the beginning
  bool afterReturn = false;
  int64_t offsetNs = 0;
};
KillPoint drawKillPoint(std::mt19937& random, const std::vector<int64_t>& timeline);
// Lets the child begin its save, then waits until the save reaches the
// point; a save that returns with fewer events is taken from its return.
void waitForKillPoint(SaveTrace& trace, const KillPoint& point);

// A trace in memory shared with children forked later; unmapped when gone.
using SharedTrace = std::unique_ptr<SaveTrace, void (*)(SaveTrace*)>;
SharedTrace mapSharedTrace();

// The real store, noting every write and flush of the game in the trace.
class TracingStore final : public engine::SaveStore {
 public:
  TracingStore(std::unique_ptr<engine::SaveStore> real, SaveTrace& trace) : real_(std::move(real)), trace_(trace) {}
  bool getBool(const std::string& key) override { return real_->getBool(key); }
  int32_t getInt(const std::string& key) override { return real_->getInt(key); }
  void setBool(const std::string& key, bool value) override;
  void setInt(const std::string& key, int32_t value) override;
  void flush() override;
  std::vector<Entry> entries() override { return real_->entries(); }
  bool persistent() const override { return real_->persistent(); }
  const std::string& path() const override { return real_->path(); }

 private:
  std::unique_ptr<engine::SaveStore> real_;
  SaveTrace& trace_;
};

}  // namespace store_test
