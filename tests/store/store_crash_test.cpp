// A kill at any instant keeps every flushed value and never leaves half a
// flush: a child process writes and flushes numbered values in a loop,
// reports each flush that returned through a pipe, and is killed with
// SIGKILL at a random moment (sometimes while it is still opening the file).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "kill_run.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;

// Enough rows of long keys that one flush spans several database pages, so
// a torn commit would show as slots that disagree.
constexpr int kSlots = 120;
constexpr int kRounds = 30;

std::string slotKey(int slot) { return engine::format("slot_%03d_%s", slot, std::string(60, 'x').c_str()); }

[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
  auto store = SaveStore::open(path, store_test::kOwnKeys);
  if (!store->persistent()) _exit(3);
  for (int32_t n = store->getInt("counter") + 1;; ++n) {
    store->setInt("counter", n);
    for (int slot = 0; slot < kSlots; ++slot) store->setInt(slotKey(slot), n);
    store->flush();
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
  }
}

// Starts a writer, kills it after the given pause and returns the last value
// it reported, or -1 when it reported none.
int32_t runWriterAndKill(const std::string& path, bool waitForFirstFlush, std::chrono::microseconds pause) {
  store_test::Child child([&](int fd) { writeUntilKilled(path, fd); });
  int32_t last = -1;
  int32_t value = 0;
  if (waitForFirstFlush && child.read(&value, sizeof value)) last = value;
  std::this_thread::sleep_for(pause);
  EXPECT_EQ(child.kill(), "") << "the writer did not live until the kill";
  while (child.read(&value, sizeof value)) last = std::max(last, value);
  return last;
}

TEST(StoreCrash, KilledWritersLoseNothingFlushedAndTearNothing) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  // A fresh seed each run; FRYVALE_CRASH_SEED replays the one a failure names.
  const unsigned seed = store_test::killSeed();
  SCOPED_TRACE(store_test::replayHint(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pauseMicros(0, 15000);

  int32_t mustHave = 0;  // the highest value any writer saw flushed
  int unchecked = 0;     // writers since the last check, each may have one unreported flush
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    bool waitForFirst = round % 3 == 0;
    int32_t reported = runWriterAndKill(path, waitForFirst, std::chrono::microseconds(pauseMicros(random)));
    mustHave = std::max(mustHave, reported);
    ++unchecked;
    // Every other round the next writer opens what the killed one left, so
    // kills also land in the recovery and checkpoint of a live log.
    if (round % 2 == 0 && round != kRounds - 1) continue;

    store_test::LogCapture log;
    auto store = SaveStore::open(path, store_test::kOwnKeys);
    ASSERT_TRUE(store->persistent());
    int32_t counter = store->getInt("counter");
    EXPECT_GE(counter, mustHave);
    EXPECT_LE(counter, mustHave + unchecked);
    for (int slot = 0; slot < kSlots; ++slot) ASSERT_EQ(store->getInt(slotKey(slot)), counter) << "slot " << slot;
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    mustHave = counter;
    unchecked = 0;
  }
  EXPECT_GT(mustHave, 0) << "no writer ever finished a flush";
  for (const std::string& name : dir.names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
}

}  // namespace
