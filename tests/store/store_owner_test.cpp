// One running game owns a save. A second one started on it shows the saved
// progress and plays without saving, and says so; the owner's results all
// reach the file. A game that dies never keeps the next launch out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/director.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"
#include "tools/sim/runner.h"

namespace {

using engine::SaveStore;

constexpr const char* kInUse = "is in use by another running Fryvale";

// The lost update of two games on one save: the first finishes a level
// (+210 coins, 3 stars), the second buys an upgrade (-1000) meanwhile.
TEST(SaveOwner, ASecondGamePlaysWithoutSavingAndTheFirstKeepsItsResults) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  auto first = SaveStore::open(path, fryvale::kSaveIdentity);
  ASSERT_TRUE(first->persistent());
  first->setInt("globleCoin", 1500);
  first->flush();

  store_test::LogCapture log;
  auto second = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_FALSE(second->persistent());
  EXPECT_EQ(second->getInt("globleCoin"), 1500) << "the second game shows the saved progress";
  EXPECT_NE(second->standing().notice.find("playing without saving"), std::string::npos)
      << second->standing().notice;
  ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(store_test::linesWith(log.lines(), kInUse), 1u) << log.lines()[0];
  EXPECT_EQ(store_test::linesWith(log.lines(), path), 1u) << log.lines()[0];

  first->setInt("globleCoin", 1710);
  first->setInt("globleStar_0", 3);
  first->setInt("globleLevelScore_0", 210);
  first->flush();
  second->setInt("globleCoin", 500);
  second->setInt("globleBurgerLock", 2);
  second->flush();
  EXPECT_EQ(second->getInt("globleCoin"), 500) << "the second game plays on in memory";
  second.reset();
  first.reset();

  auto reopened = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_TRUE(reopened->persistent());
  EXPECT_EQ(reopened->getInt("globleCoin"), 1710);
  EXPECT_EQ(reopened->getInt("globleStar_0"), 3);
  EXPECT_EQ(reopened->getInt("globleLevelScore_0"), 210);
  EXPECT_EQ(reopened->getInt("globleBurgerLock"), 0);
  reopened.reset();
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"save.db"}));
}

// The owner is killed with the save open: the next launch owns it at once.
TEST(SaveOwner, AKilledOwnerNeverBlocksTheNextLaunch) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = SaveStore::open(path, fryvale::kSaveIdentity);
    store->setInt("globleCoin", 77);
    store->flush();
    char done = store->persistent() ? 1 : 0;
    (void)!write(ready[1], &done, 1);
    for (;;) pause();
  }
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  EXPECT_EQ(done, 1);
  {
    // While it lives, it owns the save.
    store_test::LogCapture log;
    EXPECT_FALSE(SaveStore::open(path, fryvale::kSaveIdentity)->persistent());
    EXPECT_EQ(store_test::linesWith(log.lines(), kInUse), 1u) << ::testing::PrintToString(log.lines());
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  store_test::LogCapture log;
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->getInt("globleCoin"), 77);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// The runner on a save another game owns logs it once, and its dumps show
// the values saved when it started.
TEST(SaveOwner, TheRunnerSaysOnceThatItPlaysWithoutSaving) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  auto owner = SaveStore::open(path, fryvale::kSaveIdentity);
  owner->setInt("globleCoin", 1234);
  owner->setBool("isRunMoreThanOnce", true);
  owner->flush();

  std::vector<std::string> dumps;
  fryvale::sim::Options options;
  options.savePath = path;
  options.assetDir = FRYVALE_ASSET_DIR;
  options.output = [&dumps](const std::string& line) { dumps.push_back(line); };
  fryvale::sim::Runner runner(std::move(options));
  ASSERT_EQ(runner.runScript("launch\ndump\nwait 1\ndump\n"), "");
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_NE(dumps[0].find("\"globleCoin\":1234"), std::string::npos) << dumps[0];
  EXPECT_EQ(store_test::linesWith({dumps[0]}, kInUse), 1u) << dumps[0];
  EXPECT_EQ(store_test::linesWith({dumps[1]}, kInUse), 0u) << dumps[1];
  EXPECT_FALSE(engine::Director::instance().store().persistent());
}

}  // namespace
