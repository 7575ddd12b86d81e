// Damage that leaves the rows intact or nearly so: a header field the file
// cannot be opened with, a row SQLite reads but the store never wrote, a key
// moved out of its order, a key turned into another. None of it may cost a
// value the file still holds, and none of it passes unsaid.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/first_run.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;
using store_test::readFile;
using store_test::writeFile;

// A save after a first run and some play, closed: every row in the file itself.
std::map<std::string, int32_t> writePlayedSave(const std::string& path) {
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  fryvale::writeFirstRunDefaults(*store);
  for (int i = 0; i < 40; ++i) {
    store->setInt(engine::format("globleStar_%d", i), 1 + i % 3);
    store->setInt(engine::format("globleLevelScore_%d", i), 150 + i);
  }
  store->setInt("globleCoin", 1771);
  store->flush();
  std::map<std::string, int32_t> values;
  for (const SaveStore::Entry& e : store->entries()) values[e.key] = e.value;
  return values;
}

void flipBit(const std::string& path, size_t at, int bit) {
  std::string bytes = readFile(path);
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
  writeFile(path, bytes);
}

void writeBigEndian(const std::string& path, size_t at, size_t width, uint32_t value) {
  std::string bytes = readFile(path);
  for (size_t k = width; k-- > 0;) {
    bytes[at + k] = static_cast<char>(value & 0xff);
    value >>= 8;
  }
  writeFile(path, bytes);
}

// Where the text of an integer key lies in the file: its row holds the key,
// then the type.
size_t offsetOfKey(const std::string& path, const std::string& key) {
  std::string bytes = readFile(path);
  const std::string row = key + "int";
  size_t at = bytes.find(row);
  EXPECT_NE(at, std::string::npos) << key;
  EXPECT_EQ(bytes.find(row, at + 1), std::string::npos) << key << " is in the file twice";
  return at;
}

// The header fields SQLite needs before it reads a row, each damaged as one
// bad byte or a wrong page size would: every row is intact, so every value
// comes back. Bytes as in SQLite's file format: the magic (0..15), the page
// size (16..17), the page count (28..31), the schema format (44..47), the
// application id (68..71).
struct HeaderDamage {
  const char* name;
  void (*damage)(const std::string& path);
};

class DamagedHeader : public ::testing::TestWithParam<HeaderDamage> {};

INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedHeader,
    ::testing::Values(HeaderDamage{"Magic", [](const std::string& p) { flipBit(p, 4, 2); }},
                      HeaderDamage{"PageCount", [](const std::string& p) { flipBit(p, 28, 0); }},
                      HeaderDamage{"PageCountTooSmall", [](const std::string& p) { writeBigEndian(p, 28, 4, 3); }},
                      HeaderDamage{"ApplicationId", [](const std::string& p) { flipBit(p, 69, 5); }},
                      HeaderDamage{"PageSizeNotAllowed", [](const std::string& p) { flipBit(p, 16, 3); }},
                      HeaderDamage{"PageSizeSmaller", [](const std::string& p) { writeBigEndian(p, 16, 2, 1024); }},
                      HeaderDamage{"PageSizeLarger", [](const std::string& p) { writeBigEndian(p, 16, 2, 16384); }},
                      HeaderDamage{"PayloadFraction", [](const std::string& p) { flipBit(p, 21, 1); }},
                      HeaderDamage{"SchemaFormat", [](const std::string& p) { flipBit(p, 47, 6); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedHeader, LosesNoValue) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  const std::map<std::string, int32_t> before = writePlayedSave(path);
  GetParam().damage(path);
  const std::string damaged = readFile(path);

  store_test::LogCapture log;
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store_test::heldBy(*store), before);
  EXPECT_GT(store_test::linesWith(log.lines(), "recovered 2035 of 2035 saved values"), 0u) << ::testing::PrintToString(log.lines());
  // The damaged file stays beside the fresh one exactly as it was.
  int aside = 0;
  for (const std::string& name : dir.names()) {
    if (name.rfind("save.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos) {
      ++aside;
      EXPECT_TRUE(readFile(dir.file(name)) == damaged) << name << " differs from the damaged file";
    }
  }
  EXPECT_EQ(aside, 1) << ::testing::PrintToString(dir.names());
}

// A row SQLite reads but the store can never have written (a boolean of 2)
// is damage: salvage drops it, and the key reads false.
TEST(DamagedRow, ABooleanHoldingTwoSalvagesToFalse) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  std::map<std::string, int32_t> before = writePlayedSave(path);
  store_test::runSql(path, "UPDATE entries SET value = 2 WHERE key = 'globleFlagChips'");
  ASSERT_EQ(store_test::queryText(path, "SELECT value FROM entries WHERE key = ?1", "globleFlagChips"), "2");
  flipBit(path, 4, 2);  // so that the file is salvaged: all its rows read

  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_FALSE(store->getBool("globleFlagChips"));
  std::map<std::string, int32_t> after = store_test::heldBy(*store);
  EXPECT_EQ(after.count("globleFlagChips"), 0u);
  before.erase("globleFlagChips");
  EXPECT_EQ(after, before);
}

// A bit that moves a key out of its order passes a quick check of the file
// but not a full one: the file is salvaged instead of read as it is, and the
// key it became is named in the log.
TEST(DamagedKey, OutOfOrderIsCaughtAtOpen) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  const std::map<std::string, int32_t> before = writePlayedSave(path);
  // "globleStar_36" becomes "globleStar_#6", which sorts before "globleStar_0".
  flipBit(path, offsetOfKey(path, "globleStar_36") + 11, 4);

  store_test::LogCapture log;
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_GT(store_test::linesWith(log.lines(), "integrity check"), 0u) << ::testing::PrintToString(log.lines());
  EXPECT_GT(store_test::linesWith(log.lines(), "unknown key \"globleStar_#6\" ignored"), 0u) << ::testing::PrintToString(log.lines());
  std::map<std::string, int32_t> after = store_test::heldBy(*store);
  for (const auto& [key, value] : before) {
    if (key != "globleStar_36") {
      EXPECT_EQ(after[key], value) << key;
    }
  }
}

// A bit that turns one key into another in its place in the order leaves a
// sound file: the value under the old key reads 0 from now on, and the log
// says why, once.
TEST(DamagedKey, ARenamedKeyIsLoggedOnce) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  writePlayedSave(path);
  flipBit(path, offsetOfKey(path, "globleCoin") + 9, 0);  // "globleCoio"

  store_test::LogCapture log;
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"save store: unknown key \"globleCoio\" ignored"}));
  // Control bytes in a key reach the log escaped.
  store->setInt(std::string("odd\x1b[2J", 7), 1);
  store->flush();
  store.reset();
  log.clear();
  SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_GT(store_test::linesWith(log.lines(), "unknown key \"odd\\x1b[2J\" ignored"), 0u) << ::testing::PrintToString(log.lines());
}

}  // namespace
