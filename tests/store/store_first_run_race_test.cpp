// Two instances of the game started at once on a save file that does not
// exist yet: one of them owns the new file and saves to it, whichever creates
// it; the other, if it came while the first was running, plays without saving
// and says so. Nothing is set aside, nothing the owner saved is lost. Each
// round starts two processes that wait on one pipe, so both open the store
// in the same instant.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;

constexpr int kRounds = 25;
constexpr int kWriters = 2;

// Exit status of a writer: 0 when its store saves to the file.
enum WriterExit { kSaved = 0, kSecond = 2, kNotPersistent = 3, kNotKept = 4 };

[[noreturn]] void openAndWrite(const std::string& path, int startFd, int writer) {
  char go = 0;
  (void)!read(startFd, &go, 1);  // returns when the parent closes the pipe
  int logged = 0;
  bool inUse = false;
  // Echoed, so a failing round shows what the writer met.
  engine::setLogSink(
      [&](const std::string& line) {
        ++logged;
        inUse = inUse || line.find("is in use by another running Fryvale") != std::string::npos;
      },
      true);
  auto store = SaveStore::open(path, store_test::kOwnKeys);
  if (!store->persistent()) _exit(inUse && logged == 1 ? kSecond : kNotPersistent);
  // What a first run does: defaults, each flushed, then the marker.
  for (int i = 0; i < 20; ++i) {
    store->setInt(engine::format("globleStar_%d", i), 0);
    store->flush();
  }
  store->setInt(engine::format("writer_%d", writer), 1);
  store->setBool("isRunMoreThanOnce", true);
  store->flush();
  store.reset();
  _exit(logged == 0 ? kSaved : kNotKept);
}

TEST(StoreFirstRunRace, OneInstanceOwnsTheNewFileAndTheOtherSaysSo) {
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    store_test::TempDir dir;
    const std::string path = dir.file("save.db");
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    pid_t pids[kWriters];
    for (int w = 0; w < kWriters; ++w) {
      pids[w] = fork();
      ASSERT_GE(pids[w], 0);
      if (pids[w] == 0) {
        close(start[1]);
        openAndWrite(path, start[0], w);
      }
    }
    close(start[0]);
    close(start[1]);
    bool saved[kWriters] = {};
    for (int w = 0; w < kWriters; ++w) {
      int status = 0;
      ASSERT_EQ(waitpid(pids[w], &status, 0), pids[w]);
      ASSERT_TRUE(WIFEXITED(status)) << "writer " << w << " crashed";
      int exit = WEXITSTATUS(status);
      EXPECT_TRUE(exit == kSaved || exit == kSecond)
          << "writer " << w << (exit == kNotPersistent ? " played without saving unsaid" : " logged a problem");
      saved[w] = exit == kSaved;
    }
    EXPECT_TRUE(saved[0] || saved[1]) << "neither instance saved";
    store_test::LogCapture log;
    auto store = SaveStore::open(path, store_test::kOwnKeys);
    ASSERT_TRUE(store->persistent());
    for (int w = 0; w < kWriters; ++w) {
      EXPECT_EQ(store->getInt(engine::format("writer_%d", w)), saved[w] ? 1 : 0) << w;
    }
    EXPECT_TRUE(store->getBool("isRunMoreThanOnce"));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    for (const std::string& name : dir.names()) EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
  }
}

}  // namespace
