/*
 * Reads, writes and queries save files for the store tests without going through the store, so its
 * results can be checked against plain SQLite. The salvage check works on a copy in memory: the
 * header is adjusted to the file's length, rows are collected from ordered reads and single
 * lookups, and contradictory ones are dropped at the end. The remaining helpers do use the store
 * or the runner, to build a save or list what one holds.
 */
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/utf8.h"
#include "game/app/save_identity.h"
#include "tests/support/quiet_runner.h"

namespace store_test {

namespace fs = std::filesystem;

namespace {

// Whether the type in column `at` and the value after it are a pair the
// store writes.
bool validValue(sqlite3_stmt* st, int at) {
  const char* type = reinterpret_cast<const char*>(sqlite3_column_text(st, at));
  int64_t value = sqlite3_column_int64(st, at + 1);
  if (type == nullptr || sqlite3_column_type(st, at + 1) != SQLITE_INTEGER) return false;
  // The range is tested on the 64-bit value, so 2147483648 under "int" is refused here and the
  // later 32-bit read cannot truncate.
  return (std::string(type) == "int" && value >= INT32_MIN && value <= INT32_MAX) ||
         (std::string(type) == "bool" && (value == 0 || value == 1));
}

}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failure leaves only this helper; the calling test runs on.
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  // The link itself is examined, so a dangling symlink counts as existing, while a path that
  // cannot be examined counts as absent.
  return fs::exists(fs::symlink_status(path, ec));
}

void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK) << path;
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // Not an ASSERT, so the message and the connection are still released after failing SQL.
  EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "") << " in: " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

std::string queryText(const std::string& path, const std::string& sql, const std::string& param) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // Binding is skipped for a statement without parameters, where index 1 would be out of range
    // and the query would yield "".
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        (sqlite3_bind_parameter_count(stmt) == 0 ||
         sqlite3_bind_text(stmt, 1, param.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK) &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      if (text != nullptr) out = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return out;
}

namespace {

// The file as plain SQLite would read it if its header gave the page count
// of the file's own length: a cut-off file otherwise reads as wholly corrupt.
sqlite3* openAsItsLength(const std::string& path) {
  std::string bytes = readFile(path);
  constexpr size_t kHeader = 100;
  if (bytes.size() < kHeader) return nullptr;
  size_t pageSize = (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) return nullptr;
  // Rounds up so a partial last page stays reachable, its lost part zeroed: 10000 bytes at 4096 a
  // page become 3 pages, 12288 bytes.
  size_t pages = (bytes.size() + pageSize - 1) / pageSize;
  bytes.resize(pages * pageSize, '\0');
  // The count is stored high byte first: 300 pages become 0, 0, 1, 44.
  for (int k = 0; k < 4; ++k) bytes[28 + k] = static_cast<char>((pages >> (8 * (3 - k))) & 0xff);
  bytes[18] = bytes[19] = 1;  // no log: an in-memory database keeps none
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  // SQLite's own allocator is required, because FREEONCLOSE hands the buffer over to SQLite to
  // free.
  auto* buffer = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), buffer);
  auto size = static_cast<sqlite3_int64>(bytes.size());
  if (sqlite3_deserialize(db, "main", buffer, size, size,
                          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// A key as the game writes them: printable UTF-8. Damage can make any bytes.
bool gameLikeKey(const unsigned char* text, int bytes) {
  if (text == nullptr || bytes == 0) return false;
  std::string key(reinterpret_cast<const char*>(text), static_cast<size_t>(bytes));
  // Where char is signed, the bytes of non-ASCII letters are negative; without c >= 0 they would
  // pass for control characters.
  return engine::isWellFormedUtf8(key) &&
         std::none_of(key.begin(), key.end(), [](char c) { return c == 0x7f || (c >= 0 && c < 0x20); });
}

}  // namespace

std::map<std::string, int32_t> readableRows(const std::string& path, const std::map<std::string, int32_t>& keys) {
  // Every value seen under each key, and how many rows the ordered read met.
  std::map<std::string, std::set<int32_t>> values;
  std::map<std::string, int> rows;
  sqlite3* db = openAsItsLength(path);
  if (db == nullptr) return {};
  std::set<std::string> foundByKey;
  auto take = [&](sqlite3_stmt* st) {
    if (!gameLikeKey(sqlite3_column_text(st, 0), sqlite3_column_bytes(st, 0))) return;
    // A key with an embedded NUL was refused above, so reading up to the terminator gives the
    // whole key.
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (validValue(st, 1)) values[key].insert(sqlite3_column_int(st, 2));
  };
  // A step that hits a broken page ends its loop, so the descending pass can reach rows beyond the
  // damage.
  for (const char* order : {"ASC", "DESC"}) {
    sqlite3_stmt* st = nullptr;
    std::string sql = std::string("SELECT key, type, value FROM entries ORDER BY key ") + order;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) break;
    while (sqlite3_step(st) == SQLITE_ROW) {
      const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      // Counted in one direction only, or each healthy row would count twice. Rows with invalid
      // values count too, so they still expose a duplicate key.
      if (key != nullptr && std::string(order) == "ASC") ++rows[key];
      take(st);
    }
    sqlite3_finalize(st);
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM entries WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
    for (const auto& [key, original] : keys) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) {
        take(st);
        foundByKey.insert(key);
      }
      sqlite3_reset(st);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  // A key under two rows, read with two values, or one of the given keys
  // that its own lookup misses (damage moved a row out of its place in the
  // order) holds no one value.
  std::map<std::string, int32_t> out;
  for (const auto& [key, seen] : values) {
    bool lookedUp = keys.count(key) == 0 || foundByKey.count(key) != 0;
    // A key read as 3 in order but 1 by lookup has two values and is dropped. One met only
    // descending or by lookup has a row count of 0, hence <= 1.
    if (seen.size() == 1 && rows[key] <= 1 && lookedUp) out[key] = *seen.begin();
  }
  return out;
}

fryvale::sim::Options gameOn(const std::string& path) {
  fryvale::sim::Options options = test_support::quietOptions();
  options.savePath = path;
  options.assetDir = FRYVALE_ASSET_DIR;
  return options;
}

std::map<std::string, int32_t> heldBy(engine::SaveStore& store) {
  std::map<std::string, int32_t> out;
  for (const engine::SaveStore::Entry& e : store.entries()) out[e.key] = e.value;
  return out;
}

size_t linesWith(const std::vector<std::string>& lines, const std::string& text) {
  size_t n = 0;
  // Counts lines, not occurrences: a line holding the text twice adds 1.
  for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
  return n;
}

void writeLevelSave(const std::string& path, int levels) {
  auto store = engine::SaveStore::open(path, fryvale::kSaveIdentity);
  ASSERT_TRUE(store->persistent());
  for (int i = 0; i < levels; ++i) {
    // Values follow from the level number, so tests can predict them: with 10 levels, the last, 9,
    // has 1 star and score 109.
    store->setInt(engine::format("globleStar_%d", i), i % 4);
    store->setInt(engine::format("globleLevelScore_%d", i), 100 + i);
  }
  store->flush();
}

}  // namespace store_test
