#pragma once
// Reads what can still be read out of a damaged save before it is set aside,
// so that one bad page does not cost the player everything else.
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace engine {

struct SalvagedSave {
  bool ours = false;                   // a Fryvale save of a layout we know
  std::vector<SaveStore::Entry> kept;  // rows whose key, type and value are valid
  int found = 0;                       // rows read, valid or not
  int held = 0;                        // rows the file held, as far as it still says (at least found)
  int tallied = 0;                     // rows the file's own count gives (0: no count read)
  bool unreadableParts = false;        // some part of the table could not be read at all
};

// Reads the file at path without touching it (nor anything beside it).
SalvagedSave salvageSave(const std::string& path, const SaveIdentity& identity);

}  // namespace engine
