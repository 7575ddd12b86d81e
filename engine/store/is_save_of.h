#pragma once
// Whether an open database is a save of a given program, in a layout we know.
// Shared by the readers that open a save without the store: the read-only
// copy and the salvage of a damaged file.
#include <sqlite3.h>

#include "engine/save_store.h"

namespace engine {

// False too when either mark cannot be read. With newerToo, a layout of a
// newer version counts as well (to read, never to write).
bool isSaveOf(sqlite3* db, const SaveIdentity& identity, bool newerToo = false);

}  // namespace engine
