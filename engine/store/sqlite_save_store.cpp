/*
 * Serves a key-value save from two maps over one SQLite file: setters change only the map of
 * waiting writes, and reads look there first, then in the copy of the rows loaded at open, and
 * query the file only when that copy could not be read in full. A flush writes the waiting map in
 * one transaction and moves it into the copy only after the commit succeeded. Statements are
 * prepared once, before the first load, and reused through scoped guards that reset them.
 */
#include "engine/store/sqlite_save_store.h"

#include "engine/log.h"
#include "engine/store/save_layout.h"

namespace engine {

// A failed prepare returns null, and the half-built store closes the database on the way out. A
// failed first load does not: the store still opens and reads by query.
std::unique_ptr<SqliteSaveStore> SqliteSaveStore::create(std::string path, sqlite::Database db, std::string& error) {
  std::unique_ptr<SqliteSaveStore> store(new SqliteSaveStore(std::move(path), std::move(db)));
  int rc = store->prepareStatements();
  if (rc != SQLITE_OK) {
    error = "preparing its statements: " + sqlite::describe(store->db_.get(), rc);
    return nullptr;
  }
  store->loadSaved();
  return store;
}

SqliteSaveStore::SqliteSaveStore(std::string path, sqlite::Database db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqliteSaveStore::~SqliteSaveStore() {
  flush();
  if (!pending_.empty()) {
    log("save store: closing \"%s\" with %zu values that could not be saved", path_.c_str(), pending_.size());
  }
  // The last connection to close checkpoints the log and removes it.
}

int SqliteSaveStore::prepareStatements() {
  const std::pair<sqlite::Statement*, const char*> all[] = {
      {&begin_, save_layout::kBegin},           {&commit_, save_layout::kCommit},
      {&rollback_, save_layout::kRollback},     {&selectOne_, save_layout::kSelectOne},
      {&selectAll_, save_layout::kSelectAll},   {&upsert_, save_layout::kUpsert},
      {&setTally_, save_layout::kSetTally},     {&countTally_, save_layout::kCountTally},
  };
  for (const auto& [statement, sql] : all) {
    int rc = statement->prepare(db_.get(), sql);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

void SqliteSaveStore::loadSaved() {
  saved_.clear();
  sqlite::StatementUse use(selectAll_);
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(*use)) == SQLITE_ROW) {
    // The text is fetched before its byte count, since fetching may convert the column and change
    // its length.
    const unsigned char* key = sqlite3_column_text(*use, 0);
    int keyBytes = sqlite3_column_bytes(*use, 0);
    std::string name;
    if (key != nullptr) name.assign(reinterpret_cast<const char*>(key), static_cast<size_t>(keyBytes));
    saved_[name] = {typeFromName(reinterpret_cast<const char*>(sqlite3_column_text(*use, 1))),
                    sqlite3_column_int(*use, 2)};
  }
  // Without a complete copy, reads fall back to one query each.
  savedLoaded_ = rc == SQLITE_DONE;
  if (!savedLoaded_) {
    saved_.clear();
    readFailed(rc);
  }
}

// Returns false both for a key that is absent and for a read that failed; the getters turn either
// into false or 0.
bool SqliteSaveStore::lookup(const std::string& key, StoredValue& out) {
  auto it = pending_.find(key);
  if (it != pending_.end()) {
    out = it->second;
    return true;
  }
  if (savedLoaded_) {
    auto found = saved_.find(key);
    // The copy is complete, so a key missing from it is missing from the file and needs no query.
    if (found == saved_.end()) return false;
    out = found->second;
    return true;
  }
  sqlite::StatementUse use(selectOne_);
  sqlite::bindText(*use, 1, key);
  int rc = sqlite3_step(*use);
  if (rc == SQLITE_ROW) {
    out.type = typeFromName(reinterpret_cast<const char*>(sqlite3_column_text(*use, 0)));
    out.value = sqlite3_column_int(*use, 1);
    return true;
  }
  if (rc != SQLITE_DONE) readFailed(rc);
  return false;
}

void SqliteSaveStore::readFailed(int rc) {
  if (readFailing_) return;
  readFailing_ = true;
  log("save store: reading \"%s\" failed (%s); missing values read as false or 0", path_.c_str(),
      sqlite::describe(db_.get(), rc).c_str());
}

bool SqliteSaveStore::getBool(const std::string& key) {
  StoredValue stored{};
  return lookup(key, stored) && stored.asBool();
}

int32_t SqliteSaveStore::getInt(const std::string& key) {
  StoredValue stored{};
  return lookup(key, stored) ? stored.asInt() : 0;
}

void SqliteSaveStore::setBool(const std::string& key, bool value) {
  // A later write to the same key replaces the waiting one, type included, so a flush writes one
  // row per key.
  pending_.insert_or_assign(key, StoredValue::ofBool(value));
}

void SqliteSaveStore::setInt(const std::string& key, int32_t value) {
  pending_.insert_or_assign(key, StoredValue::ofInt(value));
}

// Returns SQLITE_OK only once the commit went through, otherwise the first failing code. It leaves
// pending_ alone, which is what lets flush retry.
int SqliteSaveStore::writePending() {
  sqlite3* db = db_.get();
  int rc = SQLITE_DONE;
  {
    sqlite::StatementUse use(begin_);
    rc = sqlite3_step(*use);
  }
  // The write lock is taken by BEGIN IMMEDIATE, so a busy file fails here, before any row is
  // touched and with nothing to roll back.
  if (rc != SQLITE_DONE) return rc;
  for (const auto& [key, stored] : pending_) {
    // Scoped to one pass: SQLite refuses new bindings on a statement that was stepped and not
    // reset.
    sqlite::StatementUse use(upsert_);
    sqlite::bindText(*use, 1, key);
    sqlite3_bind_text(*use, 2, typeName(stored.type), -1, SQLITE_STATIC);
    sqlite3_bind_int(*use, 3, stored.value);
    rc = sqlite3_step(*use);
    if (rc != SQLITE_DONE) break;
  }
  if (rc == SQLITE_DONE) rc = writeTally();
  if (rc == SQLITE_DONE) {
    sqlite::StatementUse use(commit_);
    rc = sqlite3_step(*use);
  }
  if (rc == SQLITE_DONE) return SQLITE_OK;
  // A failed statement or commit may leave the transaction open; the writes
  // are still in pending_, so nothing of it is needed.
  if (sqlite3_get_autocommit(db) == 0) {
    sqlite::StatementUse use(rollback_);
    sqlite3_step(*use);
  }
  return rc;
}

// Inside the flush's transaction, so the count always matches the rows.
int SqliteSaveStore::writeTally() {
  if (!savedLoaded_) {
    sqlite::StatementUse use(countTally_);
    return sqlite3_step(*use);
  }
  size_t rows = saved_.size();
  // Only keys the file lacks add a row. With a, b and c saved and b and d waiting, the count is 3
  // + 0 + 1 = 4.
  for (const auto& entry : pending_) rows += saved_.count(entry.first) == 0 ? 1 : 0;
  sqlite::StatementUse use(setTally_);
  sqlite3_bind_int64(*use, 1, static_cast<sqlite3_int64>(rows));
  return sqlite3_step(*use);
}

void SqliteSaveStore::flush() {
  if (pending_.empty()) return;
  int rc = writePending();
  if (rc == SQLITE_OK) {
    if (writeFailing_) {
      log("save store: saving to \"%s\" works again; %zu waiting values saved", path_.c_str(), pending_.size());
      writeFailing_ = false;
    }
    if (savedLoaded_) {
      // Must come before pending_ is cleared, or reads would return the old values.
      for (const auto& [key, stored] : pending_) saved_.insert_or_assign(key, stored);
    }
    pending_.clear();
    return;
  }
  if (!writeFailing_) {
    writeFailing_ = true;
    log("save store: saving to \"%s\" failed (%s); the values stay in memory and are saved at the next flush",
        path_.c_str(), sqlite::describe(db_.get(), rc).c_str());
  }
}

std::vector<SaveStore::Entry> SqliteSaveStore::entries() {
  // Without the copy made at open (its reading failed), try once more.
  if (!savedLoaded_) loadSaved();
  // Waiting writes override saved ones, and the ordered map sorts the result by key: saved a=1,
  // b=2 with b=5 waiting gives a=1, b=5.
  std::map<std::string, StoredValue> all(saved_.begin(), saved_.end());
  for (const auto& [key, stored] : pending_) all.insert_or_assign(key, stored);
  std::vector<Entry> out;
  out.reserve(all.size());
  for (const auto& [key, stored] : all) out.push_back({key, stored.type, stored.value});
  return out;
}

}  // namespace engine
