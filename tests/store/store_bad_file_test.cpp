// Files that are not a usable save and hold nothing to salvage: each is
// renamed aside, said so in one log line, and the game goes on with a fresh
// store in its place. Damaged saves with readable rows: store_salvage_test.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/store/save_layout.h"
#include "game/app/save_identity.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;
using store_test::readFile;
using store_test::writeFile;

void garbage(const std::string& path) {
  std::string bytes;
  for (int i = 0; i < 2000; ++i) bytes += "not a save file " + std::to_string(i) + "\n";
  writeFile(path, bytes);
}

// The header survives, the pages behind it do not.
void damagedPages(const std::string& path) {
  store_test::writeLevelSave(path, 1000);
  std::string bytes = readFile(path);
  for (size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
  writeFile(path, bytes);
}

void otherProgram(const std::string& path) {
  store_test::runSql(path, "CREATE TABLE prefs (name TEXT, value TEXT); INSERT INTO prefs VALUES ('volume', 'high')");
}

void foreignApplicationId(const std::string& path) {
  store_test::runSql(path, std::string(engine::save_layout::kCreateTable) +
                               "; INSERT INTO entries VALUES ('globleCoin', 'int', 5); PRAGMA application_id = 1234");
}

void newerLayout(const std::string& path) {
  store_test::runSql(path, std::string(engine::save_layout::kCreateTable) +
                               "; INSERT INTO entries VALUES ('globleCoin', 'int', 5)" +
                               "; PRAGMA application_id = " + std::to_string(fryvale::kSaveIdentity.applicationId) +
                               "; PRAGMA user_version = " + std::to_string(engine::save_layout::kLayoutVersion + 1));
}

void ourIdWithoutTheTable(const std::string& path) {
  store_test::runSql(path, "CREATE TABLE entries (k TEXT, v INTEGER)"
                           "; PRAGMA application_id = " + std::to_string(fryvale::kSaveIdentity.applicationId) +
                           "; PRAGMA user_version = " + std::to_string(engine::save_layout::kLayoutVersion));
}

struct BadFileCase {
  const char* name;
  void (*make)(const std::string& path);
  const char* reason;  // words the log line must contain
};

class BadSaveFile : public ::testing::TestWithParam<BadFileCase> {
 protected:
  store_test::TempDir dir_;
  std::string path_ = dir_.file("save.db");
};

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSaveFile,
    ::testing::Values(BadFileCase{"Garbage", garbage, "file is not a database"},
                      BadFileCase{"DamagedPages", damagedPages, "integrity check"},
                      BadFileCase{"OtherProgram", otherProgram, "not a Fryvale save"},
                      BadFileCase{"ForeignApplicationId", foreignApplicationId, "not a Fryvale save"},
                      BadFileCase{"OurIdWithoutTheTable", ourIdWithoutTheTable, "table layout"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(BadSaveFile, IsMovedAsideAndAFreshSaveStarts) {
  GetParam().make(path_);
  const std::string original = readFile(path_);
  ASSERT_FALSE(original.empty());

  store_test::LogCapture log;
  auto store = SaveStore::open(path_, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_EQ(store->path(), path_);
  EXPECT_TRUE(store->entries().empty());
  EXPECT_EQ(store->getInt("globleCoin"), 0);

  std::vector<std::string> aside;
  for (const std::string& name : dir_.names()) {
    if (std::regex_match(name, std::regex(R"(save\.db\.corrupt-\d{8}T\d{6}Z)"))) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u) << "files: " << ::testing::PrintToString(dir_.names());
  EXPECT_TRUE(readFile(dir_.file(aside[0])) == original) << "the file set aside differs from the bad one";

  ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
  const std::string& line = log.lines()[0];
  EXPECT_NE(line.find(path_), std::string::npos) << line;
  EXPECT_NE(line.find(dir_.file(aside[0])), std::string::npos) << line;
  EXPECT_NE(line.find(GetParam().reason), std::string::npos) << line;

  // The fresh save is a real one: it keeps what is written, and opens
  // quietly next time.
  store->setInt("globleCoin", 70);
  store->flush();
  store.reset();
  log.clear();
  EXPECT_EQ(SaveStore::open(path_, fryvale::kSaveIdentity)->getInt("globleCoin"), 70);
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// A log left beside a bad file belongs to it. Left in place, it would be
// replayed into the fresh file.
TEST(BadSaveFileLog, GoesAsideWithTheFile) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  {
    auto store = SaveStore::open(path, fryvale::kSaveIdentity);
    for (int i = 0; i < 50; ++i) {
      store->setInt(engine::format("globleStar_%d", i), 3);
      store->flush();
    }
    // Copied while open, as a killed game would leave it.
    std::filesystem::copy_file(path + "-wal", dir.file("left-behind-wal"));
  }
  garbage(path);
  const std::string badFile = readFile(path);
  const std::string leftLog = readFile(dir.file("left-behind-wal"));
  std::filesystem::rename(dir.file("left-behind-wal"), path + "-wal");

  store_test::LogCapture log;
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->entries().empty());
  EXPECT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
  // Both go aside exactly as they were: nothing folded one into the other.
  std::vector<std::string> aside;
  for (const std::string& name : dir.names()) {
    if (std::regex_match(name, std::regex(R"(save\.db\.corrupt-\d{8}T\d{6}Z)"))) aside.push_back(dir.file(name));
  }
  ASSERT_EQ(aside.size(), 1u) << ::testing::PrintToString(dir.names());
  EXPECT_TRUE(readFile(aside[0]) == badFile) << "the file set aside differs from the bad one";
  EXPECT_TRUE(readFile(aside[0] + "-wal") == leftLog) << "the log set aside differs from the one left behind";
}

// A newer game may keep more in its save than this one knows of: the file is
// left exactly as it is, and the session plays from a copy of its values,
// saying so once in the log and on screen.
TEST(NewerSave, IsLeftUntouchedAndPlayedFromACopy) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  newerLayout(path);
  const std::string original = readFile(path);
  {
    store_test::LogCapture log;
    auto store = SaveStore::open(path, fryvale::kSaveIdentity);
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(store->getInt("globleCoin"), 5);
    EXPECT_NE(store->standing().notice.find("newer version"), std::string::npos) << store->standing().notice;
    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_NE(log.lines()[0].find("newer version"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("left untouched"), std::string::npos) << log.lines()[0];
    // Play goes on in memory.
    store->setInt("globleCoin", 900);
    store->flush();
    EXPECT_EQ(store->getInt("globleCoin"), 900);
  }
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"save.db"}));
  EXPECT_TRUE(readFile(path) == original) << "the newer save was changed";
  // The next session finds it just the same.
  EXPECT_EQ(SaveStore::open(path, fryvale::kSaveIdentity)->getInt("globleCoin"), 5);
  EXPECT_TRUE(readFile(path) == original) << "the newer save was changed";
}

// A second bad file within the same second must not overwrite the first.
TEST(BadSaveFileName, TwoBadFilesKeepBothCopies) {
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  store_test::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    writeFile(path, "broken save number " + std::to_string(i) + std::string(600, '#'));
    EXPECT_TRUE(SaveStore::open(path, fryvale::kSaveIdentity)->persistent());
  }
  int copies = 0;
  for (const std::string& name : dir.names()) copies += name.find("save.db.corrupt-") == 0 ? 1 : 0;
  EXPECT_EQ(copies, 2) << ::testing::PrintToString(dir.names());
  EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
