#pragma once
// How a save file is laid out on disk. Shared by the store, its tests and
// the benchmark's raw baseline, so all of them speak the same SQL.
#include <cstdint>

namespace engine::save_layout {

// SQLite's user_version. A larger number means a newer game wrote the file.
constexpr int32_t kLayoutVersion = 1;

// One row per key. Booleans are kept as 0 / 1 with type 'bool'.
constexpr const char* kCreateTable =
    "CREATE TABLE entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('bool', 'int')),"
    " value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)"
    ") WITHOUT ROWID";

// How many rows entries holds, as of the last commit. A damaged file may
// have lost the pages of some rows; this says how many there were, so the
// log can tell the player how much came back. Files of older builds lack it
// until they are next opened for writing.
constexpr const char* kCreateTally = "CREATE TABLE tally (entries INTEGER NOT NULL)";
constexpr const char* kAddTally =
    "CREATE TABLE IF NOT EXISTS tally (entries INTEGER NOT NULL);"
    " INSERT INTO tally (rowid, entries) SELECT 1, (SELECT count(*) FROM entries) WHERE NOT EXISTS (SELECT 1 FROM tally)";
constexpr const char* kSetTally = "INSERT OR REPLACE INTO tally (rowid, entries) VALUES (1, ?1)";
constexpr const char* kCountTally = "INSERT OR REPLACE INTO tally (rowid, entries) VALUES (1, (SELECT count(*) FROM entries))";
constexpr const char* kReadTally = "SELECT entries FROM tally WHERE rowid = 1";

constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";
constexpr const char* kSelectOne = "SELECT type, value FROM entries WHERE key = ?1";
constexpr const char* kSelectAll = "SELECT key, type, value FROM entries ORDER BY key";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
// The probe right after opening: fails on a file without our table.
constexpr const char* kProbe = "SELECT key, type, value FROM entries LIMIT 1";

constexpr const char* kTypeBool = "bool";
constexpr const char* kTypeInt = "int";

// Commits in WAL mode with synchronous NORMAL reach the operating system
// before COMMIT returns, so they survive the process being killed.
constexpr const char* kJournalMode = "PRAGMA journal_mode = WAL";
constexpr const char* kSynchronous = "PRAGMA synchronous = NORMAL";
// Checkpoints run when the store opens and closes, where no frame waits for
// them. The automatic one is only a cap for a very long session: the first
// run's 2034 commits stay well below it.
constexpr const char* kAutoCheckpoint = "PRAGMA wal_autocheckpoint = 8192";
constexpr const char* kCheckpoint = "PRAGMA wal_checkpoint(TRUNCATE)";
// After a checkpoint the log file shrinks back to this size.
constexpr const char* kJournalSizeLimit = "PRAGMA journal_size_limit = 1048576";
// Another program holding the file gets this long before we give up. Its
// writes take microseconds, but a second instance starting at the same moment
// on a loaded machine can be kept waiting far longer than that, and giving up
// means playing without saving.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace engine::save_layout
