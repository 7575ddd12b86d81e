#pragma once
// The save store: booleans and 32-bit integers by string key, kept in an
// SQLite database file. Writes since the last flush form one transaction;
// flush commits it. Opening never fails: a damaged file is set aside and a
// fresh store starts with the valid values that could still be read from it;
// an unwritable location falls back to memory.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Whose saves a store opens, given by the program: SQLite's application_id
// written into every new file (a file with another is never read as a save),
// and the program's name, which the log uses for a file that is not its own.
// The program may also list every key it writes: salvage then looks each one
// up by itself (a lookup reaches rows that a read in order cannot get past
// a lost page to), and a key off the list is logged once as ignored.
struct SaveIdentity {
  int32_t applicationId;
  const char* name;
  std::vector<std::string> (*knownKeys)() = nullptr;
};

class SaveStore {
 public:
  enum class Type { Bool, Int };
  struct Entry {
    std::string key;
    Type type;
    int32_t value;  // 0 / 1 for booleans
  };

  // What open() found, for the game and the window to act on.
  struct Standing {
    // Rebuilt from the readable rows of a damaged save: keys that every save
    // holds may be missing.
    bool rebuilt = false;
    // What the player should be told on screen ("" when nothing), e.g. that
    // this session plays without saving.
    std::string notice;
  };

  // Opens (or creates) the store at path, a save of identity. Never returns null.
  static std::unique_ptr<SaveStore> open(const std::string& path, const SaveIdentity& identity);
  // A store that lives in memory only (nothing survives the process).
  static std::unique_ptr<SaveStore> openInMemory();

  virtual ~SaveStore() = default;

  virtual bool getBool(const std::string& key) = 0;     // absent: false
  virtual int32_t getInt(const std::string& key) = 0;   // absent: 0
  virtual void setBool(const std::string& key, bool value) = 0;
  virtual void setInt(const std::string& key, int32_t value) = 0;
  virtual void flush() = 0;

  // Every key held, sorted by key (for the scenario runner's dump).
  virtual std::vector<Entry> entries() = 0;
  // False when the store fell back to memory (progress is not being saved).
  virtual bool persistent() const = 0;
  // The file in use ("" for memory).
  virtual const std::string& path() const = 0;

  virtual Standing standing() const { return standing_; }
  void setStanding(Standing standing) { standing_ = std::move(standing); }

 private:
  Standing standing_;
};

}  // namespace engine
