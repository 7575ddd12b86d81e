#pragma once
// Reads what a save file holds without writing to it, for the session that
// cannot save: the player still sees their progress.
#include <string>
#include <vector>

#include "engine/save_store.h"

namespace engine {

// Every entry of a save of identity at path; false when there is none to read.
// With newerToo, a save in a newer version's layout is read as well, as far
// as its rows still read as ours do.
bool readSaveReadOnly(const std::string& path, const SaveIdentity& identity, std::vector<SaveStore::Entry>& out,
                      bool newerToo = false);

}  // namespace engine
