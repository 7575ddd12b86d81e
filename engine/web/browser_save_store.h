#pragma once
// The save store of the browser build: the SQLite store on a folder that
// lives in IndexedDB. Every flush is followed by a write-back of the folder
// (the page queues them, one at a time), so what was flushed survives a
// closed tab once that write-back is done.
#include <memory>
#include <string>

#include "engine/save_store.h"

namespace engine::web {

// The folder the page mounts on IndexedDB and fills before the game starts.
inline constexpr const char* kSaveFolder = "/save";

// owner: this tab holds the save lock. A tab without it reads the save so
// the player sees their progress, but plays on in memory and writes nothing.
std::unique_ptr<SaveStore> openBrowserSave(bool owner, const SaveIdentity& identity);

}  // namespace engine::web
