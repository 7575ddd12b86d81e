#include "engine/store/save_file.h"

#include <cinttypes>

#include "engine/log.h"
#include "engine/store/save_layout.h"

namespace engine {
namespace {

using Outcome = SaveFileOpening::Outcome;
using sqlite::describe;

SaveFileOpening bad(std::string reason) { return {Outcome::BadFile, nullptr, std::move(reason)}; }
SaveFileOpening unwritable(std::string reason) { return {Outcome::Unwritable, nullptr, std::move(reason)}; }
SaveFileOpening newer(std::string reason) { return {Outcome::Newer, nullptr, std::move(reason)}; }

// Only a file SQLite cannot make sense of is set aside; any other failure
// (no access, full disk, another program holding it) says nothing about the
// file and must never cost the player a good save.
SaveFileOpening failure(sqlite3* db, int rc, const char* doing) {
  std::string reason = std::string(doing) + ": " + describe(db, rc);
  int primary = rc & 0xff;
  bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
  return damaged ? bad(std::move(reason)) : unwritable(std::move(reason));
}

// First column of the first row, as integer or text; a query without rows
// leaves out untouched.
int queryFirst(sqlite3* db, const char* sql, int64_t* asInt, std::string* asText) {
  sqlite::Statement statement;
  int rc = statement.prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  sqlite::StatementUse use(statement);
  rc = sqlite3_step(*use);
  if (rc == SQLITE_ROW) {
    if (asInt != nullptr) *asInt = sqlite3_column_int64(*use, 0);
    if (asText != nullptr) {
      const unsigned char* text = sqlite3_column_text(*use, 0);
      *asText = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

void rollbackIfOpen(sqlite3* db) {
  if (sqlite3_get_autocommit(db) == 0) exec(db, save_layout::kRollback);
}

struct Identity {
  int64_t applicationId = 0;
  int64_t layoutVersion = 0;
  int64_t schemaObjects = 0;
};

int readIdentityParts(sqlite3* db, Identity& id) {
  int rc = queryFirst(db, "PRAGMA application_id", &id.applicationId, nullptr);
  if (rc == SQLITE_OK) rc = queryFirst(db, "PRAGMA user_version", &id.layoutVersion, nullptr);
  if (rc == SQLITE_OK) rc = queryFirst(db, "SELECT count(*) FROM sqlite_schema", &id.schemaObjects, nullptr);
  return rc;
}

// All three from one snapshot: read one by one, another instance creating
// the file in between would leave a table without our id, which reads as
// someone else's file.
int readIdentity(sqlite3* db, Identity& id) {
  if (sqlite3_get_autocommit(db) == 0) return readIdentityParts(db, id);
  int rc = exec(db, "BEGIN");
  if (rc == SQLITE_OK) rc = readIdentityParts(db, id);
  rollbackIfOpen(db);
  return rc;
}

// Switching to the log needs the file to itself for a moment, and SQLite
// does not wait for that; another instance opening it at the same instant
// is waited for as long as any writer.
int switchToWal(sqlite3* db, std::string& mode) {
  constexpr int kPauseMs = 5;
  for (int waited = 0;; waited += kPauseMs) {
    int rc = queryFirst(db, save_layout::kJournalMode, nullptr, &mode);
    if ((rc & 0xff) != SQLITE_BUSY || waited >= save_layout::kBusyTimeoutMs) return rc;
    sqlite3_sleep(kPauseMs);
  }
}

// Checks a file that already holds something. Ready here means only "ours
// and sound".
SaveFileOpening checkExisting(sqlite3* db, const Identity& id, const SaveIdentity& ours) {
  if (id.applicationId != ours.applicationId) {
    return bad(format("it is not a %s save (application id 0x%08" PRIx32 ")", ours.name,
                      static_cast<uint32_t>(id.applicationId)));
  }
  if (id.layoutVersion > save_layout::kLayoutVersion) {
    return newer(format("it was written by a newer version of the game (layout %" PRId64 ")",
                      id.layoutVersion));
  }
  if (id.layoutVersion != save_layout::kLayoutVersion) {
    return bad(format("its layout version %" PRId64 " is unknown", id.layoutVersion));
  }
  // Ordinary reads can pass over a damaged page; the check walks them all.
  std::string verdict;
  int rc = queryFirst(db, "PRAGMA integrity_check(1)", nullptr, &verdict);
  if (rc != SQLITE_OK) return failure(db, rc, "checking it");
  if (verdict != "ok") {
    for (char& c : verdict) c = c == '\n' ? ' ' : c;  // one log line
    return bad("it failed the integrity check: " + verdict);
  }

  sqlite::Statement probe;
  rc = probe.prepare(db, save_layout::kProbe);
  if ((rc & 0xff) == SQLITE_ERROR) return bad("its table layout is unknown: " + describe(db, rc));
  if (rc != SQLITE_OK) return failure(db, rc, "reading it");
  sqlite::StatementUse use(probe);
  rc = sqlite3_step(*use);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failure(db, rc, "reading it");
  return {Outcome::Ready, nullptr, ""};
}

int createLayout(sqlite3* db, const SaveIdentity& ours) {
  std::string sql = format("%s; %s; INSERT INTO tally (rowid, entries) VALUES (1, 0); PRAGMA application_id = %" PRId32
                           "; PRAGMA user_version = %" PRId32,
                           save_layout::kCreateTable, save_layout::kCreateTally, ours.applicationId,
                           save_layout::kLayoutVersion);
  return exec(db, sql.c_str());
}

// A real write, so a read-only medium or a full disk shows now, while the
// game can still fall back to memory, rather than at the first flush.
int proveWritable(sqlite3* db) {
  std::string sql = format("PRAGMA user_version = %" PRId32, save_layout::kLayoutVersion);
  return exec(db, sql.c_str());
}

// Under the write lock: makes the layout in a file still empty, or proves a
// save writable. Another instance starting at the same moment may have made
// the layout since the file was first judged empty; it is judged again here,
// where nobody else can write, and then opened as the save it now is.
SaveFileOpening writeUnderLock(sqlite3* db, bool judgedEmpty, const SaveIdentity& ours) {
  int rc = exec(db, save_layout::kBegin);
  if (rc != SQLITE_OK) return failure(db, rc, "writing it");
  Identity id;
  rc = readIdentity(db, id);
  bool empty = id.applicationId == 0 && id.layoutVersion == 0 && id.schemaObjects == 0;
  SaveFileOpening verdict{Outcome::Ready, nullptr, ""};
  if (rc != SQLITE_OK) {
    verdict = failure(db, rc, "reading it");
  } else if (empty) {
    rc = createLayout(db, ours);
  } else {
    if (judgedEmpty) verdict = checkExisting(db, id, ours);
    if (verdict.outcome == Outcome::Ready) rc = proveWritable(db);
    if (verdict.outcome == Outcome::Ready && rc == SQLITE_OK) rc = exec(db, save_layout::kAddTally);
  }
  if (verdict.outcome == Outcome::Ready && rc == SQLITE_OK) rc = exec(db, save_layout::kCommit);
  if (verdict.outcome == Outcome::Ready && rc != SQLITE_OK) verdict = failure(db, rc, "writing it");
  rollbackIfOpen(db);
  return verdict;
}

}  // namespace

SaveFileOpening openSaveFile(const std::string& path, const SaveIdentity& identity) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return unwritable("cannot open it: " + describe(raw, rc));
  sqlite3_extended_result_codes(raw, 1);
  // Closing the last connection folds the log into the file. A file about to
  // be set aside, or one we may not write, must leave here as it came.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // SQLite quietly opens a file it may not write read-only.
  if (sqlite3_db_readonly(raw, "main") == 1) return unwritable("the file is read-only");
  sqlite3_busy_timeout(raw, save_layout::kBusyTimeoutMs);

  // A garbage file opens fine and fails only at its first statement.
  Identity id;
  rc = readIdentity(raw, id);
  // The header's own fields fail this first read too: a schema format no
  // SQLite knows reads as a plain error, and is damage all the same.
  if ((rc & 0xff) == SQLITE_ERROR) return bad("reading it: " + describe(raw, rc));
  if (rc != SQLITE_OK) return failure(raw, rc, "reading it");
  bool empty = id.applicationId == 0 && id.layoutVersion == 0 && id.schemaObjects == 0;
  if (!empty) {
    SaveFileOpening verdict = checkExisting(raw, id, identity);
    if (verdict.outcome != Outcome::Ready) return verdict;
  }

  std::string mode;
  rc = switchToWal(raw, mode);
  if (rc != SQLITE_OK) return failure(raw, rc, "switching to write-ahead logging");
  if (mode != "wal") return unwritable("cannot keep a write-ahead log (journal mode " + mode + ")");
  for (const char* pragma : {save_layout::kSynchronous, save_layout::kAutoCheckpoint, save_layout::kJournalSizeLimit}) {
    rc = exec(raw, pragma);
    if (rc != SQLITE_OK) return failure(raw, rc, "setting it up");
  }

  SaveFileOpening written = writeUnderLock(raw, empty, identity);
  if (written.outcome != Outcome::Ready) return written;
  // Fold in what the last session left in the log. A failure only leaves
  // the log longer; the store works the same.
  exec(raw, save_layout::kCheckpoint);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {Outcome::Ready, std::move(db), ""};
}

}  // namespace engine
