// What a value written to the store reads back as, for the file store at
// each point of its life (written, flushed, reopened) and for the memory
// store, which must follow the same rules.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;

// How far a write has got when it is read back: Written is set but not flushed, Reopened is read
// by a second store on the same file.
enum class Stage { Memory, Written, Flushed, Reopened };

// Each test below runs once per stage: it writes, calls settle(), then reads, so one set of
// expectations holds the memory and the file store to the same rules.
class StoreValues : public ::testing::TestWithParam<Stage> {
 protected:
  void SetUp() override {
    store_ = GetParam() == Stage::Memory ? SaveStore::openInMemory() : SaveStore::open(dir_.file("save.db"), fryvale::kSaveIdentity);
  }

  // Brings the writes to the stage under test.
  void settle() {
    // Reopened flushes as well, so its result does not depend on what destroying a store does with
    // pending writes.
    if (GetParam() == Stage::Flushed || GetParam() == Stage::Reopened) store_->flush();
    if (GetParam() == Stage::Reopened) {
      // The old store has to go first: a plain assignment would open the file again while the
      // first store still held it.
      store_.reset();
      store_ = SaveStore::open(dir_.file("save.db"), fryvale::kSaveIdentity);
      // A store that fell back to memory would otherwise show up only as missing values.
      ASSERT_TRUE(store_->persistent());
    }
  }

  // Declared before store_ and so destroyed after it: the store is gone before its folder is
  // removed.
  store_test::TempDir dir_;
  std::unique_ptr<SaveStore> store_;
};

std::string stageName(const ::testing::TestParamInfo<Stage>& info) {
  switch (info.param) {
    case Stage::Memory: return "Memory";
    case Stage::Written: return "Written";
    case Stage::Flushed: return "Flushed";
    case Stage::Reopened: return "Reopened";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Stages, StoreValues,
                         ::testing::Values(Stage::Memory, Stage::Written, Stage::Flushed, Stage::Reopened),
                         stageName);

TEST_P(StoreValues, IntegersKeepTheirFullRange) {
  // The two extremes catch a value that is narrowed or loses its sign on the way through the file.
  const int32_t values[] = {INT32_MIN, -1, 0, 1, 999, INT32_MAX};
  for (int32_t v : values) store_->setInt("int_" + std::to_string(v), v);
  settle();
  for (int32_t v : values) EXPECT_EQ(store_->getInt("int_" + std::to_string(v)), v);
}

TEST_P(StoreValues, BooleansRoundTrip) {
  store_->setBool("yes", true);
  store_->setBool("no", false);
  settle();
  EXPECT_TRUE(store_->getBool("yes"));
  EXPECT_FALSE(store_->getBool("no"));
}

TEST_P(StoreValues, AbsentKeysReadFalseAndZero) {
  store_->setInt("globleStar_999", 3);
  store_->setBool("isRunMoreThanOnce", true);
  settle();
  EXPECT_EQ(store_->getInt("globleStar_1000"), 0);
  EXPECT_FALSE(store_->getBool("globleStar_1000"));
  EXPECT_EQ(store_->getInt(""), 0);
  // Key lookups are exact, not by prefix or case.
  EXPECT_EQ(store_->getInt("globleStar_99"), 0);
  EXPECT_FALSE(store_->getBool("isrunmorethanonce"));
}

TEST_P(StoreValues, ReadsAcrossTypes) {
  struct Case {
    const char* key;
    bool isBool;
    int32_t written;
    bool asBool;
    int32_t asInt;
  };
  // A bool reads as 0 or 1 through getInt, and an int reads as true through getBool unless it is
  // 0: 7 and -1 are both true, yet keep their value as ints.
  const Case cases[] = {
      {"bool_true", true, 1, true, 1},   {"bool_false", true, 0, false, 0}, {"int_zero", false, 0, false, 0},
      {"int_seven", false, 7, true, 7},  {"int_minus", false, -1, true, -1},
  };
  for (const Case& c : cases) {
    if (c.isBool) store_->setBool(c.key, c.written != 0);
    else store_->setInt(c.key, c.written);
  }
  settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store_->getBool(c.key), c.asBool);
    EXPECT_EQ(store_->getInt(c.key), c.asInt);
  }
}

TEST_P(StoreValues, LastWriteWinsIncludingItsType) {
  store_->setInt("globleCoin", 500);
  store_->setBool("globleCoin", false);
  store_->setBool("globleFlagSos", true);
  store_->setInt("globleFlagSos", 2);
  settle();
  EXPECT_EQ(store_->getInt("globleCoin"), 0);
  EXPECT_EQ(store_->getInt("globleFlagSos"), 2);
  auto entries = store_->entries();
  // Four writes leave two entries, because a key has one value whatever its type: false replaces
  // 500, so globleCoin reads as 0.
  ASSERT_EQ(entries.size(), 2u);
  // Entries come sorted by key, so index 0 is globleCoin and index 1 is globleFlagSos.
  EXPECT_EQ(entries[0].type, SaveStore::Type::Bool);
  EXPECT_EQ(entries[1].type, SaveStore::Type::Int);
}

TEST_P(StoreValues, EntriesAreSortedByKeyWithTypes) {
  store_->setInt("globleStar_10", 2);
  store_->setBool("globleFlagTogal", true);
  store_->setInt("globleStar_9", 3);
  settle();
  auto entries = store_->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "globleFlagTogal");
  EXPECT_EQ(entries[0].type, SaveStore::Type::Bool);
  EXPECT_EQ(entries[0].value, 1);
  // Keys compare as text, not by number: '1' sorts before '9', so level 10 comes ahead of level 9.
  EXPECT_EQ(entries[1].key, "globleStar_10");
  EXPECT_EQ(entries[2].key, "globleStar_9");
  EXPECT_EQ(entries[2].type, SaveStore::Type::Int);
  EXPECT_EQ(entries[2].value, 3);
}

// Keys reach SQLite only as bound parameters; these would break pasted SQL.
TEST_P(StoreValues, KeysWithSqlInThemAreOrdinaryKeys) {
  const std::string keys[] = {
      "it's",
      "say \"cheese\"",
      "a;b;c",
      "'); DROP TABLE entries; --",
      "\"; DELETE FROM entries; SELECT \"",
      "SELECT * FROM entries WHERE 1=1",
      "% _ \\ ?1 :name @x $y",
      "k\xC3\xA4se \xE2\x82\xAC",
  };
  int32_t value = 1;
  for (const std::string& key : keys) store_->setInt(key, value++);
  settle();
  // Counting restarts at 1, so each key must give back its own number, 1 to 8; one shared value
  // would hide keys that got mixed up.
  value = 1;
  for (const std::string& key : keys) EXPECT_EQ(store_->getInt(key), value++) << key;
  EXPECT_EQ(store_->getInt("it"), 0);
  // The count shows that no two keys merged and no key's text removed a row.
  EXPECT_EQ(store_->entries().size(), std::size(keys));
}

}  // namespace
