/*
 * Runs a save in a forked child, kills it at a drawn moment and tells how far it had come. The
 * child reports readiness through a pipe, then TracingStore counts its writes and flushes in a
 * SaveTrace that both processes map. The test must map the trace before it forks. It draws a point
 * from the timeline of an earlier save, waits for it, kills the child and then reads the stage.
 * The trace has one writer per field, which lets plain loads and stores order the events.
 */
#include "kill_run.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>

#include "tests/support/sanitized.h"

namespace store_test {

unsigned killSeed() {
  const char* given = std::getenv("FRYVALE_CRASH_SEED");
  // Text that is no number gives seed 0, not a random one.
  return given != nullptr ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : std::random_device{}();
}

std::string replayHint(unsigned seed) {
  return "seed " + std::to_string(seed) + " (replay with FRYVALE_CRASH_SEED=" + std::to_string(seed) + ")";
}

using test_support::kSanitized;

int killCount(int inCi) {
  // 100 kills become 20 under the sanitizers; the maximum keeps small counts from reaching 0, as 3
  // / 5 would.
  const int byDefault = kSanitized ? std::max(1, inCi / 5) : inCi;
  const char* given = std::getenv("FRYVALE_KILLS");
  if (given == nullptr) return byDefault;
  int count = std::atoi(given);
  // atoi gives 0 for text without a number, so that, zero and negative counts all fall back to the
  // default.
  return count > 0 ? count : byDefault;
}

Child::Child(const std::function<void(int reportFd)>& body) {
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe failed";
    return;
  }
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    body(fds[1]);
    // _exit, not exit: the child must not run the test's exit handlers or flush its copied stdio
    // buffers.
    _exit(100);  // body broke its promise
  }
  // While the test held this end open, read() would never see the end of the pipe after the
  // child's death.
  close(fds[1]);
  reportFd_ = fds[0];
  if (pid < 0) ADD_FAILURE() << "fork failed";
  pid_ = pid;
}

Child::~Child() {
  if (pid_ > 0) kill();
  if (reportFd_ >= 0) close(reportFd_);
}

bool Child::read(void* out, size_t n) {
  auto* bytes = static_cast<char*>(out);
  size_t got = 0;
  // A pipe may deliver fewer bytes than asked for, so reading goes on until n have come.
  while (got < n) {
    ssize_t r = ::read(reportFd_, bytes + got, n - got);
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

std::string Child::kill() {
  if (pid_ <= 0) return "no child was started";
  ::kill(pid_, SIGKILL);
  int status = 0;
  waitpid(pid_, &status, 0);
  // Keeps a second call, or the destructor, from signalling a process that has since been given
  // the same id.
  pid_ = -1;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "";
  if (WIFEXITED(status)) return "the child exited by itself with status " + std::to_string(WEXITSTATUS(status));
  return "the child died of signal " + std::to_string(WIFSIGNALED(status) ? WTERMSIG(status) : -1);
}

int64_t nowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SaveTrace::noteEvent() {
  int at = events;
  if (at < kMaxEvents) {
    // The time goes in before the count, so whoever sees n events finds n times filled in. Events
    // past the 64th are dropped.
    eventNs[at] = nowNs();
    events = at + 1;
  }
}

SaveTrace::Stage SaveTrace::stage() const {
  if (writes == 0) return Stage::BeforeWrites;
  // Tested before the waiting writes, since during a flush writes also exceeds writesFlushed.
  if (flushesStarted > flushesFinished) return Stage::InFlush;
  if (writes > writesFlushed) return Stage::WritesWaiting;
  return Stage::Flushed;
}

const char* stageName(SaveTrace::Stage stage) {
  switch (stage) {
    case SaveTrace::Stage::BeforeWrites: return "before its first write";
    case SaveTrace::Stage::WritesWaiting: return "with writes not yet flushed";
    case SaveTrace::Stage::InFlush: return "inside the flush";
    case SaveTrace::Stage::Flushed: return "after the flush";
  }
  return "?";
}

std::vector<int64_t> timelineOf(const SaveTrace& trace) {
  std::vector<int64_t> out{0};
  for (int i = 0; i < trace.events; ++i) out.push_back(trace.eventNs[i] - trace.beganNs);
  out.push_back(trace.returnedNs - trace.beganNs);
  return out;
}

KillPoint drawKillPoint(std::mt19937& random, const std::vector<int64_t>& timeline) {
  // A timeline {0, 400, 900, 1000} gives gaps 0 to 3: gap 1 waits for one event and up to 500 ns
  // more, gap 3 lies after the return.
  const size_t gap = std::uniform_int_distribution<size_t>(0, timeline.size() - 1)(random);
  KillPoint point;
  int64_t length = 0;
  if (gap + 1 < timeline.size()) {
    point.afterEvents = static_cast<int>(gap);
    length = timeline[gap + 1] - timeline[gap];
  } else {
    // After the return: a quarter of the save's time, at least 20 us.
    point.afterReturn = true;
    length = std::max<int64_t>(timeline.back() / 4, 20'000);
  }
  point.offsetNs = std::uniform_int_distribution<int64_t>(0, std::max<int64_t>(length, 0))(random);
  return point;
}

void waitForKillPoint(SaveTrace& trace, const KillPoint& point) {
  // A child stuck for this long is killed anyway; the test then sees where.
  const int64_t giveUp = nowNs() + 20'000'000'000;
  trace.go = true;
  int64_t from = 0;
  // Spinning, not sleeping: a sleep overshoots by tens of microseconds.
  while (from == 0 && nowNs() < giveUp) {
    if (trace.beganNs == 0) continue;
    if (trace.returnedNs != 0) {
      from = trace.returnedNs;
    } else if (!point.afterReturn && trace.events >= point.afterEvents) {
      from = point.afterEvents == 0 ? trace.beganNs.load() : trace.eventNs[point.afterEvents - 1].load();
    }
  }
  while (nowNs() < from + point.offsetNs && nowNs() < giveUp) {
  }
}

SharedTrace mapSharedTrace() {
  void* memory = mmap(nullptr, sizeof(SaveTrace), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) {
    ADD_FAILURE() << "mmap failed";
    std::abort();
  }
  // A lock inside an atomic would belong to one process and not guard against the other.
  static_assert(std::atomic<int64_t>::is_always_lock_free, "the trace is shared between processes");
  return SharedTrace(new (memory) SaveTrace, [](SaveTrace* trace) {
    trace->~SaveTrace();
    munmap(trace, sizeof(SaveTrace));
  });
}

void TracingStore::setBool(const std::string& key, bool value) {
  real_->setBool(key, value);
  ++trace_.writes;
  trace_.noteEvent();
}

void TracingStore::setInt(const std::string& key, int32_t value) {
  real_->setInt(key, value);
  ++trace_.writes;
  trace_.noteEvent();
}

void TracingStore::flush() {
  const int writes = trace_.writes;
  trace_.noteEvent();
  ++trace_.flushesStarted;
  real_->flush();
  // Stored before flushesFinished, so a kill between the two still reads as InFlush and not as
  // writes left waiting.
  trace_.writesFlushed = writes;
  ++trace_.flushesFinished;
  trace_.noteEvent();
}

}  // namespace store_test
