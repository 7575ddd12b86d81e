// Where the store decides what to run on: the file, a fresh file after a bad
// one was set aside, or memory when the location takes no writes.
#include <unistd.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/store/memory_save_store.h"
#include "engine/store/read_only_copy.h"
#include "engine/store/salvage.h"
#include "engine/store/save_file.h"
#include "engine/store/set_aside.h"
#include "engine/store/sqlite_save_store.h"

namespace engine {
namespace {

std::unique_ptr<SaveStore> tryFile(const std::string& path, const SaveIdentity& identity, SaveFileOpening& opening) {
  opening = openSaveFile(path, identity);
  if (opening.outcome != SaveFileOpening::Outcome::Ready) return nullptr;
  std::unique_ptr<SaveStore> store = SqliteSaveStore::create(path, std::move(opening.db), opening.reason);
  if (!store) opening.outcome = SaveFileOpening::Outcome::Unwritable;
  return store;
}

// What is wrong with the place, in the player's words; SQLite only knows
// that it could not open or write something.
std::string locationProblem(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "it is a folder";
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::exists(folder, ec)) return "its folder does not exist";
  if (!fs::is_directory(folder, ec)) return "a folder on its path is a file";
  if (access(folder.c_str(), W_OK | X_OK) != 0) return "its folder is read-only";
  if (fs::exists(path, ec) && access(path.c_str(), R_OK | W_OK) != 0) return "the file is read-only";
  return "";
}

std::unique_ptr<SaveStore> memoryFallback(const std::string& path, const SaveIdentity& identity, std::string reason,
                                          bool fileIsSound = false) {
  std::string where = path.empty() ? "" : locationProblem(path);
  // SQLite may have found the same thing; it is said once.
  if (!where.empty() && reason.find(where) == std::string::npos) reason = where + "; " + reason;
  auto memory = std::make_unique<MemorySaveStore>();
  // A save we can read but not write still shows the player their progress.
  std::vector<SaveStore::Entry> saved;
  if (fileIsSound && readSaveReadOnly(path, identity, saved) && !saved.empty()) {
    memory->seed(saved);
    log("save store: cannot write to \"%s\" (%s); playing on from its %zu saved values, but progress will not be "
        "saved this session",
        path.c_str(), reason.c_str(), saved.size());
  } else {
    log("save store: cannot use \"%s\" (%s); progress will not be saved this session", path.c_str(), reason.c_str());
  }
  return memory;
}

}  // namespace

std::unique_ptr<SaveStore> SaveStore::open(const std::string& path, const SaveIdentity& identity) {
  if (path.empty()) return memoryFallback(path, identity, "no file name given");
  SaveFileOpening opening;
  if (auto store = tryFile(path, identity, opening)) return store;
  if (opening.outcome != SaveFileOpening::Outcome::BadFile) return memoryFallback(path, identity, opening.reason, true);

  // Read before it moves: one bad page must not cost every other value.
  SalvagedSave salvaged = salvageSave(path, identity);
  std::string error;
  std::string aside = setAside(path, error);
  if (aside.empty()) return memoryFallback(path, identity, opening.reason + "; moving it aside failed: " + error);
  if (salvaged.found > 0) {
    log("save store: \"%s\" is damaged (%s): recovered %zu of %d saved values from the damaged save%s; moved it to "
        "\"%s\" and started a fresh save with them",
        path.c_str(), opening.reason.c_str(), salvaged.kept.size(), salvaged.found,
        salvaged.unreadableParts ? " (parts of it could not be read at all)" : "", aside.c_str());
  } else {
    log("save store: \"%s\" is not a usable save (%s); moved it to \"%s\" and started a fresh save", path.c_str(),
        opening.reason.c_str(), aside.c_str());
  }
  // Only one fresh start: a file that is bad again right away is not ours to fight over.
  std::unique_ptr<SaveStore> store = tryFile(path, identity, opening);
  if (!store) store = memoryFallback(path, identity, opening.reason);
  for (const SaveStore::Entry& e : salvaged.kept) {
    if (e.type == SaveStore::Type::Bool) {
      store->setBool(e.key, e.value != 0);
    } else {
      store->setInt(e.key, e.value);
    }
  }
  store->flush();
  return store;
}

std::unique_ptr<SaveStore> SaveStore::openInMemory() { return std::make_unique<MemorySaveStore>(); }

}  // namespace engine
