// The file side of the store: when writes reach the file, what the file
// says about itself, and that a full save comes back whole.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/store/save_layout.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;
using store_test::queryText;

// Each test opens a store on a save file in its own temporary directory and compares two views:
// what the store answers, pending writes included, and what a separate SQL query finds in the
// file. The views differ while writes wait, and agree again once the store is flushed or
// destroyed.
class StoreFile : public ::testing::Test {
 protected:
  std::string savedValue(const std::string& key) {
    return queryText(path_, "SELECT value FROM entries WHERE key = ?1", key);
  }

  // Must stay declared before path_, whose initializer calls it.
  store_test::TempDir dir_;
  std::string path_ = dir_.file("save.db");
};

TEST_F(StoreFile, WritesReachTheFileOnlyAtFlush) {
  auto store = SaveStore::open(path_, fryvale::kSaveIdentity);
  store->setInt("globleCoin", 40);
  store->setInt("currentLevel", 7);
  EXPECT_EQ(store->getInt("globleCoin"), 40);
  EXPECT_EQ(savedValue("globleCoin"), "");
  EXPECT_EQ(savedValue("currentLevel"), "");
  store->flush();
  EXPECT_EQ(savedValue("globleCoin"), "40");
  EXPECT_EQ(savedValue("currentLevel"), "7");
}

TEST_F(StoreFile, AnUnflushedWriteShadowsTheSavedValue) {
  auto store = SaveStore::open(path_, fryvale::kSaveIdentity);
  store->setInt("globleCoin", 40);
  store->flush();
  store->setInt("globleCoin", 15);
  EXPECT_EQ(store->getInt("globleCoin"), 15);
  // The pending 15 replaces the saved 40 in the listing, so the key appears once, not twice.
  ASSERT_EQ(store->entries().size(), 1u);
  EXPECT_EQ(store->entries()[0].value, 15);
  EXPECT_EQ(savedValue("globleCoin"), "40");
}

TEST_F(StoreFile, ClosingSavesWritesNotYetFlushed) {
  // The temporary store is destroyed at the end of this statement, so its write is saved before
  // the next line reopens the file.
  SaveStore::open(path_, fryvale::kSaveIdentity)->setBool("isRunMoreThanOnce", true);
  EXPECT_TRUE(SaveStore::open(path_, fryvale::kSaveIdentity)->getBool("isRunMoreThanOnce"));
}

TEST_F(StoreFile, TheFileCarriesItsIdentityAndLogMode) {
  SaveStore::open(path_, fryvale::kSaveIdentity)->setInt("globleCoin", 1);
  EXPECT_EQ(queryText(path_, "PRAGMA application_id"), std::to_string(fryvale::kSaveIdentity.applicationId));
  EXPECT_EQ(queryText(path_, "PRAGMA user_version"), std::to_string(engine::save_layout::kLayoutVersion));
  // SQLite records WAL mode in the file itself, so this separate connection sees it too.
  EXPECT_EQ(queryText(path_, "PRAGMA journal_mode"), "wal");
}

TEST_F(StoreFile, AFullSaveComesBackWholeAndQuietly) {
  store_test::writeLevelSave(path_, 1000);
  store_test::LogCapture log;
  auto store = SaveStore::open(path_, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->path(), path_);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(store->getInt(engine::format("globleStar_%d", i)), i % 4) << i;
    ASSERT_EQ(store->getInt(engine::format("globleLevelScore_%d", i)), 100 + i) << i;
  }
  EXPECT_EQ(store->getInt("globleLevelScore_1000"), 0);
  // Two keys for each of 1000 levels; a level with 0 stars, such as 4, still has its row.
  EXPECT_EQ(store->entries().size(), 2000u);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
