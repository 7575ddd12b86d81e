/*
 * Reads and writes save files from outside the store, as raw bytes or through a plain SQLite
 * connection opened and closed within each call, so a test can damage a save or check what reached
 * the file. Only writeLevelSave goes through SaveStore itself. The void helpers use gtest
 * assertions, and a fatal one ends just the helper, not the test that called it.
 */
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/save_store.h"
#include "game/app/save_identity.h"

namespace store_test {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << "cannot write " << path;
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling symlink still counts as existing.
  return fs::exists(fs::symlink_status(path, ec));
}

void runSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK) << path;
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "") << " in: " << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

std::string queryText(const std::string& path, const std::string& sql, const std::string& param) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // A statement without parameters skips the bind, which would otherwise fail with SQLITE_RANGE
    // and leave the result empty.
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

void writeLevelSave(const std::string& path, int levels) {
  auto store = engine::SaveStore::open(path, fryvale::kSaveIdentity);
  ASSERT_TRUE(store->persistent());
  for (int i = 0; i < levels; ++i) {
    // Level 9 gets 9 % 4 = 1 star and score 109; levels 0, 4, 8 and so on store an explicit 0
    // star.
    store->setInt(engine::format("globleStar_%d", i), i % 4);
    store->setInt(engine::format("globleLevelScore_%d", i), 100 + i);
  }
  store->flush();
}

}  // namespace store_test
