// Where the store decides what to run on: the file, a fresh file after a bad
// one was set aside, or memory when the location takes no writes.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/save_store.h"
#include "engine/store/memory_save_store.h"
#include "engine/store/read_only_copy.h"
#include "engine/store/salvage.h"
#include "engine/store/save_owner.h"
#include "engine/store/save_file.h"
#include "engine/store/set_aside.h"
#include "engine/store/sqlite_save_store.h"
#include "engine/store/unknown_keys.h"

namespace engine {
namespace {

std::unique_ptr<SaveStore> tryFile(const std::string& path, const SaveIdentity& identity, SaveFileOpening& opening,
                                   SaveOwnership& owner) {
  opening = openSaveFile(path, identity);
  if (opening.outcome != SaveFileOpening::Outcome::Ready) return nullptr;
  std::unique_ptr<SqliteSaveStore> store = SqliteSaveStore::create(path, std::move(opening.db), opening.reason);
  if (!store) {
    opening.outcome = SaveFileOpening::Outcome::Unwritable;
    return nullptr;
  }
  store->holdOwnership(std::move(owner));
  return store;
}

// A device, a pipe or a socket named as the save: SQLite would open it and
// make its journal beside it. Empty for a file, a folder or nothing there.
std::string notAFile(const std::string& path) {
  struct stat st{};
  if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return "";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "it is a device, not a file";
  if (S_ISFIFO(st.st_mode)) return "it is a pipe, not a file";
  return "it is not a file";
}

// Another running game owns the save and saves to it; this one shows the
// progress as it stands now and keeps its own play in memory.
std::unique_ptr<SaveStore> secondInstance(const std::string& path, const SaveIdentity& identity) {
  auto memory = std::make_unique<MemorySaveStore>();
  std::vector<SaveStore::Entry> saved;
  readSaveReadOnly(path, identity, saved);
  memory->seed(saved);
  log("save store: \"%s\" is in use by another running %s, which saves to it; playing on from its %zu saved values, "
      "but progress will not be saved this session",
      path.c_str(), identity.name, saved.size());
  memory->setStanding({false, format("This save is in use by another running %s: playing without saving.",
                                     identity.name)});
  return memory;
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

// A newer game may keep more in the file than this one knows of; changing it
// could lose that, so the session plays from a copy of its values.
std::unique_ptr<SaveStore> newerSave(const std::string& path, const SaveIdentity& identity, const std::string& reason) {
  auto memory = std::make_unique<MemorySaveStore>();
  std::vector<SaveStore::Entry> saved;
  readSaveReadOnly(path, identity, saved, true);
  memory->seed(saved);
  log("save store: \"%s\" cannot be used as it is (%s); it is left untouched and this session plays from a copy of "
      "its %zu saved values; progress will not be saved this session",
      path.c_str(), reason.c_str(), saved.size());
  memory->setStanding({false, format("This save is from a newer version of %s: playing from a copy, nothing is saved.",
                                     identity.name)});
  return memory;
}

std::unique_ptr<SaveStore> openStore(const std::string& path, const SaveIdentity& identity) {
  if (path.empty()) return memoryFallback(path, identity, "no file name given");
  std::string kind = notAFile(path);
  if (!kind.empty()) {
    log("save store: cannot use \"%s\" (%s); progress will not be saved this session", path.c_str(), kind.c_str());
    return std::make_unique<MemorySaveStore>();
  }
  SaveOwnership owner = SaveOwnership::claim(path);
  if (owner.outcome() == SaveOwnership::Outcome::HeldByAnother) return secondInstance(path, identity);
  SaveFileOpening opening;
  if (auto store = tryFile(path, identity, opening, owner)) return store;
  if (opening.outcome == SaveFileOpening::Outcome::Newer) return newerSave(path, identity, opening.reason);
  if (opening.outcome != SaveFileOpening::Outcome::BadFile) return memoryFallback(path, identity, opening.reason, true);

  // Read before it moves: one bad page must not cost every other value.
  SalvagedSave salvaged = salvageSave(path, identity);
  std::string error;
  std::string aside = setAside(path, error);
  if (aside.empty()) return memoryFallback(path, identity, opening.reason + "; moving it aside failed: " + error);
  if (salvaged.found > 0) {
    log("save store: \"%s\" is damaged (%s): recovered %zu of %d saved values from the damaged save%s; moved it to "
        "\"%s\" and started a fresh save with them",
        path.c_str(), opening.reason.c_str(), salvaged.kept.size(), salvaged.held,
        salvaged.unreadableParts ? " (parts of it could not be read at all)" : "", aside.c_str());
  } else {
    log("save store: \"%s\" is not a usable save (%s); moved it to \"%s\" and started a fresh save", path.c_str(),
        opening.reason.c_str(), aside.c_str());
  }
  // Only one fresh start: a file that is bad again right away is not ours to fight over.
  std::unique_ptr<SaveStore> store = tryFile(path, identity, opening, owner);
  if (!store) store = memoryFallback(path, identity, opening.reason);
  for (const SaveStore::Entry& e : salvaged.kept) {
    if (e.type == SaveStore::Type::Bool) {
      store->setBool(e.key, e.value != 0);
    } else {
      store->setInt(e.key, e.value);
    }
  }
  store->flush();
  if (!salvaged.kept.empty()) store->setStanding({true, ""});
  return store;
}

}  // namespace

std::unique_ptr<SaveStore> SaveStore::open(const std::string& path, const SaveIdentity& identity) {
  std::unique_ptr<SaveStore> store = openStore(path, identity);
  reportUnknownKeys(*store, identity);
  return store;
}

std::unique_ptr<SaveStore> SaveStore::openInMemory() { return std::make_unique<MemorySaveStore>(); }

}  // namespace engine
