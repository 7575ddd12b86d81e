// A slightly damaged save (its tail cut off, one bit flipped) still holds
// rows SQLite can read. Opening it keeps every valid one in the fresh save,
// says how many were recovered, and sets the damaged file aside unchanged.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <regex>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"
#include "engine/utf8.h"
#include "game/app/first_run.h"
#include "store_test_support.h"

namespace {

using engine::SaveStore;
using store_test::readFile;
using store_test::writeFile;

// A played save as the game leaves it: the first run's 2035 values, then
// stars and scores of the levels played.
class PlayedSave {
 public:
  PlayedSave() {
    const std::string path = dir_.file("played.db");
    {
      auto store = SaveStore::open(path, fryvale::kSaveIdentity);
      fryvale::writeFirstRunDefaults(*store);
      for (int i = 0; i < 300; ++i) {
        store->setInt(engine::format("globleStar_%d", i), 1 + i % 3);
        store->setInt(engine::format("globleLevelScore_%d", i), 150 + i);
        store->flush();
      }
      store->setInt("globleCoin", 4321);
      store->flush();
      for (const SaveStore::Entry& e : store->entries()) values_[e.key] = e.value;
    }
    bytes_ = readFile(path);
  }
  const std::string& bytes() const { return bytes_; }
  const std::map<std::string, int32_t>& values() const { return values_; }

 private:
  store_test::TempDir dir_;
  std::string bytes_;
  std::map<std::string, int32_t> values_;
};

const PlayedSave& playedSave() {
  static const PlayedSave save;
  return save;
}

struct Damage {
  const char* what;
  size_t at;  // bytes kept, or the byte whose bit flips
  int bit;    // -1: cut the file at `at`
};

std::string describe(const Damage& d) {
  return std::string(d.what) + " " + std::to_string(d.at) + (d.bit < 0 ? "" : " bit " + std::to_string(d.bit));
}

std::vector<Damage> damages(size_t size) {
  std::vector<Damage> out;
  for (size_t cut : {size_t{1}, size_t{17}, size_t{4096}, size_t{4096 * 3 + 7}, size / 4, size / 3}) {
    out.push_back({"cut to", size - cut, -1});
  }
  out.push_back({"cut to", size / 2, -1});
  // Flips over the whole file, the header and the first pages included.
  for (size_t at = 20; at < size; at += size / 37) out.push_back({"flip", at, static_cast<int>(at % 8)});
  return out;
}

TEST(StoreSalvage, KeepsEveryReadableValidRowOfADamagedSave) {
  const PlayedSave& save = playedSave();
  ASSERT_EQ(save.values().size(), 2035u);
  int salvaged = 0;
  for (const Damage& damage : damages(save.bytes().size())) {
    SCOPED_TRACE(describe(damage));
    store_test::TempDir dir;
    const std::string path = dir.file("save.db");
    std::string bytes = save.bytes();
    if (damage.bit < 0) {
      bytes.resize(damage.at);
    } else {
      bytes[damage.at] = static_cast<char>(bytes[damage.at] ^ (1 << damage.bit));
    }
    writeFile(path, bytes);
    // Every row SQLite can read, in order or by its key.
    const std::map<std::string, int32_t> readable = store_test::readableRows(path, save.values());

    store_test::LogCapture log;
    auto store = SaveStore::open(path, fryvale::kSaveIdentity);
    ASSERT_TRUE(store->persistent()) << ::testing::PrintToString(log.lines());
    const std::vector<SaveStore::Entry> entries = store->entries();
    for (const SaveStore::Entry& e : entries) {
      EXPECT_FALSE(e.key.empty());
      EXPECT_TRUE(engine::isWellFormedUtf8(e.key)) << e.key;
      if (e.type == SaveStore::Type::Bool) {
        EXPECT_TRUE(e.value == 0 || e.value == 1) << e.key;
      }
    }
    std::map<std::string, int32_t> kept;
    for (const SaveStore::Entry& e : entries) kept[e.key] = e.value;

    std::string aside;
    for (const std::string& name : dir.names()) {
      if (name.find("save.db.corrupt-") == 0 && name.find("-wal") == std::string::npos) aside = dir.file(name);
    }
    // Besides the one line about the file, a key that damage renamed is named.
    std::vector<std::string> lines;
    for (const std::string& l : log.lines()) {
      if (l.find("save store: unknown key \"") != 0) lines.push_back(l);
    }
    if (aside.empty()) {
      // Damage SQLite does not notice (a flipped bit inside a value): the
      // file is used as it is.
      EXPECT_TRUE(lines.empty()) << lines.front();
      continue;
    }
    EXPECT_TRUE(readFile(aside) == bytes) << "the damaged file set aside differs from it";
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(log.lines());
    std::smatch m;
    const std::string line = lines[0];
    if (!std::regex_search(line, m, std::regex(R"(recovered (\d+) of (\d+) saved values from the damaged save)"))) {
      // Nothing of the table could be read.
      EXPECT_TRUE(entries.empty()) << line;
      EXPECT_TRUE(readable.empty()) << line;
      continue;
    }
    ++salvaged;
    EXPECT_EQ(std::stoul(m[1]), entries.size()) << line;
    EXPECT_GE(std::stoul(m[2]), entries.size()) << line;
    // Never fewer than reading in order from both ends gives, and a damaged
    // tail costs no more than what it held.
    EXPECT_GE(entries.size(), readable.size()) << line;
    for (const auto& [key, value] : readable) {
      auto found = kept.find(key);
      EXPECT_TRUE(found != kept.end() && found->second == value)
          << key << " was readable as " << value << " but is "
          << (found == kept.end() ? std::string("not kept") : "kept as " + std::to_string(found->second)) << "; "
          << line;
    }
    // The fresh save holds them for good.
    store.reset();
    EXPECT_EQ(SaveStore::open(path, fryvale::kSaveIdentity)->entries().size(), entries.size());
  }
  EXPECT_GT(salvaged, 5) << "the damage should mostly call for salvage";
}

// The last byte of the file missing: one value is lost, and the line in the
// log says so in the player's numbers.
TEST(StoreSalvage, SaysHowManyValuesCameBack) {
  const PlayedSave& save = playedSave();
  store_test::TempDir dir;
  const std::string path = dir.file("save.db");
  writeFile(path, save.bytes().substr(0, save.bytes().size() - 1));
  store_test::LogCapture log;
  auto store = SaveStore::open(path, fryvale::kSaveIdentity);
  ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
  EXPECT_NE(log.lines()[0].find("recovered 2034 of 2035 saved values from the damaged save; moved it to"),
            std::string::npos)
      << log.lines()[0];
  EXPECT_EQ(store->entries().size(), 2034u);
  EXPECT_EQ(store->getInt("globleCoin"), 4321);
  EXPECT_TRUE(store->getBool("isRunMoreThanOnce"));
}

}  // namespace
