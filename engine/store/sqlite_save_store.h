#pragma once
// The save store on an SQLite file. Writes wait in memory until flush, which
// applies them all in one transaction; reads look at the waiting writes
// first. A flush that fails keeps its writes and tries again next time.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/save_store.h"
#include "engine/store/save_owner.h"
#include "engine/store/sqlite_handles.h"
#include "engine/store/stored_value.h"

namespace engine {

class SqliteSaveStore final : public SaveStore {
 public:
  // Takes a database that openSaveFile found ready. Null, with the reason,
  // if the statements cannot be prepared.
  static std::unique_ptr<SqliteSaveStore> create(std::string path, sqlite::Database db, std::string& error);

  // Keeps the save owned for as long as the store is open.
  void holdOwnership(SaveOwnership owner) { owner_ = std::move(owner); }

  // Closing saves writes not yet flushed.
  ~SqliteSaveStore() override;

  bool getBool(const std::string& key) override;
  int32_t getInt(const std::string& key) override;
  void setBool(const std::string& key, bool value) override;
  void setInt(const std::string& key, int32_t value) override;
  void flush() override;
  std::vector<Entry> entries() override;
  bool persistent() const override { return true; }
  const std::string& path() const override { return path_; }

 private:
  SqliteSaveStore(std::string path, sqlite::Database db);
  int prepareStatements();
  bool lookup(const std::string& key, StoredValue& out);
  int writePending();
  int writeTally();
  void readFailed(int rc);
  // Reads every saved row once, so that later reads need no query.
  void loadSaved();

  std::string path_;
  // Declared first, so it is let go last: once the file is closed.
  SaveOwnership owner_;
  // Declared before the statements: they are finalized first.
  sqlite::Database db_;
  sqlite::Statement begin_, commit_, rollback_, selectOne_, selectAll_, upsert_, setTally_, countTally_;
  // Written since the last successful flush.
  std::map<std::string, StoredValue> pending_;
  // What the file holds, read at open and kept up to date by each flush.
  // The level select reads about two thousand keys while it is built; from
  // memory that costs microseconds instead of a query each.
  std::unordered_map<std::string, StoredValue> saved_;
  bool savedLoaded_ = false;
  // Each run of failures is logged once.
  bool writeFailing_ = false;
  bool readFailing_ = false;
};

}  // namespace engine
