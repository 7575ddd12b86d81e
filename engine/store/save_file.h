#pragma once
// Opens a save file and decides whether it can be used: identity, layout,
// integrity, and that the location takes writes.
#include <string>

#include "engine/save_store.h"
#include "engine/store/sqlite_handles.h"

namespace engine {

struct SaveFileOpening {
  enum class Outcome {
    Ready,       // db is open in WAL mode with our table in place
    BadFile,     // the file is not a save of ours, or is damaged
    Unwritable,  // the location cannot be used (no access, full disk, locked)
    Newer,       // a save of ours in a layout of a newer version: not ours to change
  };
  Outcome outcome = Outcome::Unwritable;
  sqlite::Database db;
  std::string reason;  // why not, in words for the log
};

SaveFileOpening openSaveFile(const std::string& path, const SaveIdentity& identity);

}  // namespace engine
