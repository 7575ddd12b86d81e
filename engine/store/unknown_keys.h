#pragma once
// A key the program never writes comes from damage (one bit turns
// "globleCoin" into "globleCoio") or from another program: nothing reads it,
// and the log says so once, when the save opens.
#include "engine/save_store.h"

namespace engine {

// Logs each key of store that identity does not list; nothing when it lists none.
void reportUnknownKeys(SaveStore& store, const SaveIdentity& identity);

}  // namespace engine
