#pragma once
// Owning handles for SQLite objects, so every early return closes what it
// opened.
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>

namespace engine::sqlite {

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

class Statement {
 public:
  Statement() = default;
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int prepare(sqlite3* db, const char* sql) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when its use ends: a statement left mid-step would
// hold a read snapshot open and keep checkpoints from finishing.
class StatementUse {
 public:
  explicit StatementUse(const Statement& statement) : stmt_(statement.get()) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  sqlite3_stmt* operator*() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_;
};

// Binds text without copying; the string must outlive the step.
inline int bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  return sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// SQLite's own words for a failure, e.g. "database disk image is malformed".
inline std::string describe(sqlite3* db, int rc) {
  std::string text = sqlite3_errstr(rc);
  if (db != nullptr && sqlite3_errcode(db) == rc) {
    const char* detail = sqlite3_errmsg(db);
    if (detail != nullptr && text != detail) text += std::string(": ") + detail;
    // The operating system's reason says what SQLite's cannot, e.g. "File
    // too large". Not for a failed open: SQLite retries read-only there, and
    // the error left is that retry's.
    int systemError = sqlite3_system_errno(db);
    if (systemError != 0 && (rc & 0xff) != SQLITE_CANTOPEN) {
      text += std::string(" (") + std::strerror(systemError) + ")";
    }
  }
  return text;
}

}  // namespace engine::sqlite
